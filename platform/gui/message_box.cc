/*
 * Shows modal message boxes and sounds the beep, or hands both to a recorder when one is alive.
 * The flags are split into icon, button list and default button, and the same button list serves
 * the real box and the recorded answer. A real box blocks in its own event loop, then the pressed
 * button is mapped back to its id. Recorders are reached through two globals and form a stack,
 * each restoring the one before it.
 */
#include "platform/gui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <map>

#include "platform/gui/qt_text.h"
#include "platform/gui/window.h"

namespace platform {
namespace {

// The innermost live recorder, not owned; null means that real boxes are shown.
MessageBoxRecorder* g_box_recorder = nullptr;
BeepRecorder* g_beep_recorder = nullptr;

QString ButtonText(int id) {
  switch (id) {
    case IDOK: return QStringLiteral("OK");
    case IDCANCEL: return QStringLiteral("Cancel");
    case IDYES: return QStringLiteral("&Yes");
    case IDNO: return QStringLiteral("&No");
    case IDRETRY: return QStringLiteral("&Retry");
    case IDABORT: return QStringLiteral("&Abort");
    default: return QStringLiteral("&Ignore");
  }
}

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int DefaultAnswer(unsigned flags) {
  const std::vector<int> buttons = MessageBoxButtons(flags);
  // The default button is a zero-based index: MB_YESNO | MB_DEFBUTTON2 gives 0x0100 >> 8 = 1,
  // hence IDNO. MB_DEFBUTTON3 on the same box gives 2, which is past the end, and falls back to
  // IDYES.
  const std::size_t index = (flags & MB_DEFMASK) >> 8;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

}  // namespace

std::vector<int> MessageBoxButtons(unsigned flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    // Unknown types get a lone OK, so the list is never empty and callers may use front().
    default: return {IDOK};
  }
}

int MessageBox(QWidget* owner, std::string_view text, std::string_view caption, unsigned flags) {
  // This comes before any widget is made, so a recorded call opens no window and never blocks.
  if (g_box_recorder != nullptr) {
    return g_box_recorder->Answer(
        MessageBoxCall{std::string(text), std::string(caption), flags, owner != nullptr, 0});
  }
  const QPointer<QWidget> owner_alive(owner);
  QMessageBox box(owner);
  box.setIcon(IconOf(flags));
  box.setWindowTitle(ToQString(caption));
  // Otherwise Qt could take text that looks like markup for rich text.
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(text));
  const std::vector<int> ids = MessageBoxButtons(flags);
  // Qt reports the button object that was clicked, so each one is remembered with its id.
  std::map<QAbstractButton*, int> answers;
  QPushButton* default_button = nullptr;
  const int default_id = DefaultAnswer(flags);
  for (int id : ids) {
    // Only a Cancel button (or the one OK of a plain box) answers Escape and
    // the frame's close button; the others must be pressed.
    const auto role = id == IDCANCEL ? QMessageBox::RejectRole : QMessageBox::ActionRole;
    QPushButton* button = box.addButton(ButtonText(id), role);
    answers[button] = id;
    if (id == default_id) default_button = button;
  }
  if (ids.size() == 1) box.setEscapeButton(default_button);
  box.setDefaultButton(default_button);
  // Over the owner's window, or the middle of the screen without one or while
  // it is not on the screen yet (a message during start-up), whatever the
  // window manager would choose.
  box.adjustSize();
  const QWidget* over =
      owner != nullptr && owner->window()->isVisible() ? owner->window() : nullptr;
  const QRect area = over != nullptr           ? over->frameGeometry()
                     : box.screen() != nullptr ? box.screen()->availableGeometry()
                                               : QRect();
  // An owner frame centred at (500, 400) and a box of 300 by 120 put the corner at (350, 340).
  // With no area known the box isn't moved.
  if (!area.isNull()) box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
  box.exec();
  RepaintAfterModal(owner_alive);
  const auto found = answers.find(box.clickedButton());
  if (found != answers.end()) return found->second;
  // Reached when the box ended without one of its buttons being clicked.
  return ids.size() == 1 ? ids.front() : IDCANCEL;
}

// Recorders must be destroyed in the reverse order of their creation, as scoped locals are, or the
// global would point at the wrong one.
MessageBoxRecorder::MessageBoxRecorder() : previous_(g_box_recorder) { g_box_recorder = this; }
MessageBoxRecorder::~MessageBoxRecorder() { g_box_recorder = previous_; }

int MessageBoxRecorder::Answer(MessageBoxCall call) {
  if (!answers_.empty()) {
    // A queued answer is used as it is, without checking that the box has such a button.
    call.answer = answers_.front();
    answers_.pop_front();
  } else {
    call.answer = DefaultAnswer(call.flags);
  }
  calls_.push_back(call);
  return call.answer;
}

void MessageBeep(int type) {
  if (g_beep_recorder != nullptr) {
    // Recorded beeps make no sound.
    g_beep_recorder->beeps_.push_back(type);
    return;
  }
  QApplication::beep();
}

// Nests like MessageBoxRecorder, with its own global, so either can be used without the other.
BeepRecorder::BeepRecorder() : previous_(g_beep_recorder) { g_beep_recorder = this; }
BeepRecorder::~BeepRecorder() { g_beep_recorder = previous_; }

}  // namespace platform
