#pragma once
// The keyboard's window "Zudalin 1.0": the Arabic box (control 10, read
// only, in the chosen font) above the typing box (control 11, the focus),
// and the button picture BMP_BOARD at (354, 2) beside them.
//
// One procedure, OnMessage, dispatches everything:
//   WM_CREATE       ⇒ the two boxes, the font from zudpad.ini (written back)
//   WM_PAINT        ⇒ BMP_BOARD
//   WM_LBUTTONDOWN  ⇒ the first hot-spot that holds the point (hot_spots.h),
//                     inverted, as its command: 14 copy, 15 clear, 13 font,
//                     12 close
//   WM_COMMAND 11   ⇒ EN_CHANGE, EN_SETFOCUS: the first 1023 typed bytes
//                     shaped into the Arabic box; other codes, and all of
//                     control 10, are ignored
//   WM_COMMAND 13   ⇒ the font chooser from DLG_FONT; a confirmed font goes
//                     to the Arabic box and into zudpad.ini
//   WM_DESTROY      ⇒ PostQuitMessage(0)
//
// The Arabic box holds the glyph codes as Unicode presentation forms in a
// left-to-right override, drawn in the order the box holds them. Copying
// (the button, or the copy key in the Arabic box) puts the letters behind
// the copied glyphs on the clipboard as plain text, in typing order, and the
// presentation forms as they are shown under kPresentationFormsMime.
//
// Keys of the main block type what the German layout puts on them, whatever
// the desktop's layout (the key right of P gives "ü"), when key events carry
// X keyboard codes; otherwise the typed character is kept. The key map shows
// as the window's tool tip.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "keyboard/hot_spots.h"
#include "keyboard/keyboard_font.h"
#include "platform/gui/edit_box.h"
#include "platform/gui/window.h"
#include "platform/messages.h"

class QObject;

namespace keyboard {

inline constexpr int kArabicBoxId = 10;
inline constexpr int kTypingBoxId = 11;
// The window is 420 × 139 with its caption and one-pixel border.
inline constexpr int kClientWidth = 418;
inline constexpr int kClientHeight = 118;
inline constexpr int kWindowLeft = 100;
inline constexpr int kWindowTop = 300;
inline constexpr int kBoardLeft = 354;
inline constexpr int kBoardTop = 2;
inline constexpr char kPresentationFormsMime[] = "text/x-zukel-presentation-forms";

struct KeyboardOptions {
  // Key events carry X keyboard codes (the xcb and wayland platforms).
  bool xkb_key_codes = false;
};

class KeyboardWindow : public platform::Procedure {
 public:
  explicit KeyboardWindow(KeyboardOptions options = {});
  ~KeyboardWindow() override;

  platform::Window& window() { return *window_; }
  platform::EditBox* arabic_box() { return arabic_box_.get(); }
  platform::EditBox* typing_box() { return typing_box_.get(); }
  const ArabicBoxFont& font() const { return font_; }
  // The glyph codes the Arabic box shows, as the box holds them.
  const std::string& glyphs() const { return glyphs_; }

  bool OnMessage(const platform::Message& message) override;

  // The selection of the Arabic box (all of it when nothing is selected) to
  // the clipboard; the selection stays as set.
  void CopyArabicText();

 private:
  class KeyFilter;
  class CopyKeyFilter;

  void OnCreate();
  void OnPaint();
  void OnClick(platform::Point point);
  void OnCommand(int id, int code);
  void ShapeTypedText();
  void ShowArabicText();
  void ChooseFont(bool ask);

  KeyboardOptions options_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::EditBox> arabic_box_;
  std::unique_ptr<platform::EditBox> typing_box_;
  std::unique_ptr<KeyFilter> key_filter_;
  std::unique_ptr<CopyKeyFilter> copy_key_filter_;
  ArabicBoxFont font_;
  std::string typed_;              // the typed bytes last shaped (at most 1023)
  std::string glyphs_;             // their shaping
  std::vector<int> glyph_starts_;  // of each glyph in the Arabic box's text
};

// The key map as rich text: each key of the main block with the Arabic it
// types, row by row as on the keyboard.
QString KeyMapToolTip();

}  // namespace keyboard
