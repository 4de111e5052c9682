#pragma once
// Message boxes and the beep, each with a seam for tests.
//
//   MessageBox(w.Widget(), "Edit Tilawah tidak boleh", "Informasi", MB_OK | MB_ICONSTOP)
//       ⇒ IDOK once the user pressed OK
//
// Texts are Windows-1252; "\n" breaks lines. The answer is the id of the
// button pressed: IDOK, IDCANCEL, IDYES, IDNO, IDRETRY, IDABORT, IDIGNORE.
// Escape answers IDCANCEL where there is a Cancel button, IDOK in a box with
// only OK, and nothing otherwise.
//
// In a test:
//   MessageBoxRecorder boxes;            // from here on nothing is shown
//   boxes.SetNextAnswer(IDNO);           // answers in order; then the default button
//   RunTheCode();
//   EXPECT_EQ(boxes.Calls()[0].text, "…");
//   EXPECT_EQ(boxes.Calls()[0].Icon(), MB_ICONSTOP);
//
//   BeepRecorder beeps;  MessageBeep(-1);  ⇒ beeps.Beeps() == std::vector{-1}

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"

class QWidget;

namespace platform {

// Buttons.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_RETRYCANCEL = 0x0005;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
// Icons.
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONERROR = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr unsigned MB_ICONMASK = 0x00F0;
// Default button.
inline constexpr unsigned MB_DEFBUTTON1 = 0x0000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x0200;
inline constexpr unsigned MB_DEFMASK = 0x0F00;
// Modality (all boxes are modal to their owner, or to the program without one).
inline constexpr unsigned MB_APPLMODAL = 0x0000;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;
inline constexpr unsigned MB_TASKMODAL = 0x2000;

// Shows the box, modal, owned by `owner` (nullptr: no owner) and returns the
// button pressed.
int MessageBox(QWidget* owner, std::string_view text, std::string_view caption, unsigned flags);

// The ids of a box's buttons, in order, for MB_OK … MB_RETRYCANCEL.
std::vector<int> MessageBoxButtons(unsigned flags);

struct MessageBoxCall {
  std::string text;     // Windows-1252, as passed
  std::string caption;  // Windows-1252, as passed
  unsigned flags = 0;
  bool owned = false;  // an owner was given
  int answer = 0;

  unsigned Icon() const { return flags & MB_ICONMASK; }
  unsigned Buttons() const { return flags & MB_TYPEMASK; }
};

// While one exists, MessageBox shows nothing: it records the call and answers
// with the next queued answer, or else the box's default button.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  void SetNextAnswer(int id) { answers_.push_back(id); }
  const std::vector<MessageBoxCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  friend int MessageBox(QWidget*, std::string_view, std::string_view, unsigned);
  int Answer(MessageBoxCall call);

  MessageBoxRecorder* previous_;
  std::deque<int> answers_;
  std::vector<MessageBoxCall> calls_;
};

// The desktop's beep. The type (-1, MB_OK or an MB_ICON value) is recorded
// only; this desktop has one sound.
void MessageBeep(int type);

class BeepRecorder {
 public:
  BeepRecorder();
  ~BeepRecorder();
  BeepRecorder(const BeepRecorder&) = delete;
  BeepRecorder& operator=(const BeepRecorder&) = delete;

  const std::vector<int>& Beeps() const { return beeps_; }
  void Clear() { beeps_.clear(); }

 private:
  friend void MessageBeep(int);
  BeepRecorder* previous_;
  std::vector<int> beeps_;
};

}  // namespace platform
