#pragma once
// The message vocabulary shared by windows, dialogs and controls: message
// kinds, notification codes, scroll codes, virtual keys and dialog result
// ids, with the numbers the programs use, and `Procedure`, the one
// dispatcher class of each window or dialog.
//
// A program's window or dialog has one `Procedure`; the platform turns mouse,
// key, scroll bar, menu, accelerator and control events into `Message`s and
// hands them to it, one at a time, on the one thread:
//
//   click at (30, 10) in the client area ⇒ {WM_LBUTTONDOWN, point (30, 10)}
//   menu item 21 chosen                  ⇒ {WM_COMMAND, id 21, code 0}
//   accelerator F2 for command 21        ⇒ {WM_COMMAND, id 21, code 1}
//   text of edit control 11 changed      ⇒ {WM_COMMAND, id 11, code EN_CHANGE}
//   combo box 10 selection changed       ⇒ {WM_COMMAND, id 10, code CBN_SELCHANGE}
//   right arrow of scroll bar 11 clicked ⇒ {WM_HSCROLL, id 11, code SB_LINEDOWN}
//   thumb of scroll bar 11 dragged to 7  ⇒ {WM_HSCROLL, id 11, code SB_THUMBTRACK, position 7}
//   Left key while the window has focus  ⇒ {WM_KEYDOWN, code VK_LEFT}
//
// Controls send their notifications with `Message::Command` to the procedure
// of the window or dialog they belong to; the call returns when the procedure
// has handled it (as a sent, not a posted, message).

#include "platform/geometry.h"

namespace platform {

// Message kinds.
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_MOVE = 0x0003;
inline constexpr unsigned WM_SIZE = 0x0005;
inline constexpr unsigned WM_SETFOCUS = 0x0007;
inline constexpr unsigned WM_KILLFOCUS = 0x0008;
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_CHAR = 0x0102;
inline constexpr unsigned WM_INITDIALOG = 0x0110;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_HSCROLL = 0x0114;
inline constexpr unsigned WM_VSCROLL = 0x0115;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;

// Where a WM_COMMAND came from, when not from a control.
inline constexpr int kFromMenu = 0;
inline constexpr int kFromAccelerator = 1;

// Button notifications.
inline constexpr int BN_CLICKED = 0;
inline constexpr int BN_DOUBLECLICKED = 5;

// Edit control notifications.
inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_UPDATE = 0x0400;
inline constexpr int EN_ERRSPACE = 0x0500;
inline constexpr int EN_MAXTEXT = 0x0501;
inline constexpr int EN_HSCROLL = 0x0601;
inline constexpr int EN_VSCROLL = 0x0602;

// Combo box notifications.
inline constexpr int CBN_ERRSPACE = -1;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_DBLCLK = 2;
inline constexpr int CBN_SETFOCUS = 3;
inline constexpr int CBN_KILLFOCUS = 4;
inline constexpr int CBN_EDITCHANGE = 5;
inline constexpr int CBN_EDITUPDATE = 6;
inline constexpr int CBN_DROPDOWN = 7;
inline constexpr int CBN_CLOSEUP = 8;
inline constexpr int CBN_SELENDOK = 9;
inline constexpr int CBN_SELENDCANCEL = 10;

// List box notifications.
inline constexpr int LBN_ERRSPACE = -2;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int LBN_SELCANCEL = 3;
inline constexpr int LBN_SETFOCUS = 4;
inline constexpr int LBN_KILLFOCUS = 5;

// Scroll codes of WM_HSCROLL and WM_VSCROLL.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_PAGERIGHT = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_LEFT = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_RIGHT = 7;
inline constexpr int SB_ENDSCROLL = 8;

// Dialog results and the ids of the standard buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Virtual keys. Letters and digits are their upper-case ASCII codes
// ('A' = 65 … 'Z' = 90, '0' = 48 … '9' = 57).
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;
inline constexpr int VK_NEXT = 0x22;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_INSERT = 0x2D;
inline constexpr int VK_DELETE = 0x2E;
inline constexpr int VK_F1 = 0x70;
inline constexpr int VK_F2 = 0x71;
inline constexpr int VK_F3 = 0x72;
inline constexpr int VK_F4 = 0x73;
inline constexpr int VK_F5 = 0x74;
inline constexpr int VK_F6 = 0x75;
inline constexpr int VK_F7 = 0x76;
inline constexpr int VK_F8 = 0x77;
inline constexpr int VK_F9 = 0x78;
inline constexpr int VK_F10 = 0x79;
inline constexpr int VK_F11 = 0x7A;
inline constexpr int VK_F12 = 0x7B;

struct Message {
  unsigned message = 0;
  // WM_COMMAND: the command or control id. WM_HSCROLL, WM_VSCROLL: the scroll
  // bar's control id.
  int id = 0;
  // WM_COMMAND: kFromMenu, kFromAccelerator or the control's notification.
  // WM_HSCROLL, WM_VSCROLL: the SB_ code. WM_KEYDOWN, WM_KEYUP: the virtual
  // key. WM_CHAR: the character, a Windows-1252 code 0..255.
  int code = 0;
  // WM_HSCROLL, WM_VSCROLL: the thumb position (SB_THUMBTRACK,
  // SB_THUMBPOSITION).
  int position = 0;
  // Mouse messages: client coordinates. WM_SIZE: the new client width and
  // height as x and y.
  Point point;

  static Message Command(int id, int code) { return {WM_COMMAND, id, code, 0, {}}; }
  static Message Scroll(unsigned message, int id, int code, int position) {
    return {message, id, code, position, {}};
  }
  static Message Mouse(unsigned message, Point point) { return {message, 0, 0, 0, point}; }
  static Message Key(unsigned message, int code) { return {message, 0, code, 0, {}}; }
  static Message Plain(unsigned message) { return {message, 0, 0, 0, {}}; }
};

// The one dispatcher of a window or dialog. Returns true when it handled the
// message. For a window, the only default processing is that an unhandled
// WM_CLOSE destroys the window.
class Procedure {
 public:
  virtual ~Procedure() = default;
  virtual bool OnMessage(const Message& message) = 0;
};

}  // namespace platform
