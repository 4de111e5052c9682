#pragma once
// The command ids of the keyboard's window: the hot-spots on its button
// picture give them, and KeyboardWindow::OnCommand dispatches them beside
// the typing box's notifications (control 11).
//
//   the keyboard with the hand on BMP_BOARD ⇒ kCommandCopy (14)

namespace keyboard {

inline constexpr int kCommandClose = 12;
inline constexpr int kCommandFont = 13;
inline constexpr int kCommandCopy = 14;
inline constexpr int kCommandClear = 15;

}  // namespace keyboard
