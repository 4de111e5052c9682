/*
 * Opens ARAB.DAT once, bringing its index up to date, and then reads single verses or runs of
 * them. Open has to succeed first: until then Verse gives empty strings, and Recitation, which is
 * built on it, gives bare verse marks. A rebuild reports through LayoutCheck, which lets Open turn
 * a layout fault into a refusal of the whole file.
 */
#include "reader/arabic_text.h"

#include <optional>
#include <utility>

#include "platform/file_names.h"
#include "platform/profile.h"
#include "reader/settings_keys.h"

namespace reader {
namespace {

// Passes a rebuild's screen work on, and keeps the layout problem for the
// caller instead of reporting it.
class LayoutCheck : public store::IndexHost {
 public:
  explicit LayoutCheck(store::IndexHost& host) : host_(host) {}
  void BeginBusy() override { host_.BeginBusy(); }
  void EndBusy() override { host_.EndBusy(); }
  void IndexRebuilt() override { host_.IndexRebuilt(); }
  void ShowError(int message_id) override { host_.ShowError(message_id); }
  // RebuildIndex can report a problem and still return true, so Open has to ask broken() after it.
  void ReportLayoutProblem(const store::LayoutProblem& problem) override { problem_ = problem; }
  bool broken() const { return problem_.has_value(); }

 private:
  store::IndexHost& host_;
  std::optional<store::LayoutProblem> problem_;
};

// The result points into `line` and lasts no longer than its bytes do.
std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

ArabicText::ArabicText(std::string settings_path)
    : store_(std::move(settings_path), store::kArabicFiles) {}

bool ArabicText::Present() { return platform::FileExists(store::kArabicFiles.data_name); }

bool ArabicText::Open(store::IndexHost& host) {
  if (open_) return true;
  if (!Present()) return false;
  if (!store_.OpenDataFile()) {
    host.ShowError(store::kArabicFiles.data_missing_message);
    return false;
  }
  // The order matters: the index is opened only when the first two checks pass, and a failed open
  // counts as stale too. When none applies, the index is left open for reading.
  const bool stale = store_.IndexIsStale(*store_.data_file()) || store_.IndexLacksVerses() ||
                     !store_.OpenIndexFile("r");
  if (stale) {
    LayoutCheck check(host);
    if (!store_.RebuildIndex(check)) {
      store_.CloseDataFile();
      store_.CloseIndexFile();
      return false;
    }
    if (check.broken()) {
      // Rebuilt and refused again at the next start, until the file is mended.
      store_.CloseDataFile();
      store_.CloseIndexFile();
      platform::WritePrivateProfileString(kDataSection, store::kArabicFiles.stamp_key, "",
                                          store_.settings_path());
      host.ShowError(kMsgArabicLayout);
      return false;
    }
  }
  open_ = true;
  return true;
}

std::string ArabicText::Verse(int surah, int verse) {
  if (!open_ || !store_.ReadVerse(surah, verse, line_)) return {};
  // A copy, because the next read overwrites line_.
  return std::string(WithoutLineEnd(line_));
}

std::string ArabicText::Recitation(int surah, int first, int last,
                                   const std::function<void(int verse)>& progress) {
  std::string text;
  for (int verse = first; verse <= last; ++verse) {
    if (progress) progress(verse);
    if (!text.empty()) text += ' ';
    const std::string line = Verse(surah, verse);
    // The mark keeps an unreadable verse's place in the sequence. With first greater than last the
    // text stays empty.
    text += line.empty() ? store::EndOfVerseMark(verse) : line;
  }
  return text;
}

}  // namespace reader
