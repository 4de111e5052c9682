#pragma once
// An index host that records what a rebuild would show on screen.

#include <string>
#include <vector>

#include "store/scripture.h"

namespace testing_support {

class RecordingHost : public store::IndexHost {
 public:
  void BeginBusy() override { events.push_back("busy"); }
  void EndBusy() override { events.push_back("idle"); }
  void IndexRebuilt() override { events.push_back("rebuilt"); }
  void ShowError(int message_id) override { events.push_back(std::to_string(message_id)); }
  void ReportLayoutProblem(const store::LayoutProblem& problem) override {
    events.push_back("layout");
    problems.push_back(problem);
  }

  std::vector<std::string> events;
  std::vector<store::LayoutProblem> problems;
};

}  // namespace testing_support
