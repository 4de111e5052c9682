#pragma once
// The Arabic pane of the main window: a read-only view above the verse box
// that shows the current verse in Arabic from ARAB.DAT (arabic_text.h), right
// to left, with its end-of-verse mark, in a font of its own (the record
// "_ArabFont" in kalimo.ini, Amiri Quran at 18 points until the user picks
// another). The recitation view in Arabic fills the verse box's place with it
// until the next verse is shown.
//
//   Start()                    ⇒ the pane on when TeksArab says so and
//                                ARAB.DAT can be read
//   command 26 (F11, "Teks &Arab") ⇒ Toggle(): on and off, stored in TeksArab
//                                and ticked in the menu; without ARAB.DAT a
//                                message, and the pane stays off
//   command 40                 ⇒ ChooseFont()
//   every ShowVerse            ⇒ ShowVerse(): that verse's Arabic
//   command 27, the whole verse ⇒ ShownVerse() goes before the translation
//                                on the clipboard
//
// Views of the text area (the verse box's place, window_layout.h):
//   kVerse             the pane, when on, over the upper three fifths, the
//                      verse box below it; else the verse box alone
//   kVerseBoxAlone     the verse box alone, holding a recitation or a list
//   kArabicRecitation  the pane alone
//   kLatinRecitation   the Latin pane alone (latin_pane.h)
//
// Nothing of the pane exists, and nothing of it is written to kalimo.ini,
// until the Arabic is first wanted: without ARAB.DAT the reader looks and
// behaves as it always has.

#include <QFont>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/edit_box.h"
#include "platform/gui/text_view.h"
#include "platform/gui/window.h"
#include "reader/arabic_text.h"
#include "store/scripture.h"

namespace reader {

class ArabicPane {
 public:
  enum class View { kVerse, kVerseBoxAlone, kArabicRecitation, kLatinRecitation };

  // A pane of `window` beside the verse box that `verse_box` gives (null
  // until it is made); opening the Arabic shows `busy`'s busy picture and
  // messages.
  ArabicPane(platform::Window& window, store::IndexHost& busy,
             std::function<platform::EditBox*()> verse_box, std::string settings_path);
  ~ArabicPane();

  void Start();
  // Turns the pane on or off and shows the current verse in it.
  void Toggle();
  // Turns the pane on when it is off (as Toggle does); false when the
  // Arabic cannot be shown.
  bool TurnOn();
  void ChooseFont();
  // Night mode: the pane light on dark.
  void SetNight(bool on);

  // After a verse was shown: its Arabic, when the pane is on.
  void ShowVerse(int surah, int verse);
  // Bytes [start, end) of the verse's line in ARAB.DAT (UTF-8) selected in
  // the pane, as a search's hit.
  void SelectInVerse(int start, int end);
  // The verse box holds a text of its own (the translation's recitation
  // view, a search's list): the pane goes until the next verse.
  void ShowVerseBoxAlone();
  // `text` from text().Recitation() as the recitation view.
  void ShowArabicRecitation(const std::string& text);
  // The Latin pane's recitation view: the pane and the verse box go.
  void ShowLatinRecitation();
  // Places the pane and the verse box for the view and the window's height,
  // then runs what SetLaidOut gave (the Latin pane takes its place).
  void LayOut();
  void SetLaidOut(std::function<void()> then) { laid_out_ = std::move(then); }

  // Opens the Arabic text if it is not open, telling the user what fails.
  bool OpenText();

  bool on() const { return on_; }
  // The Arabic of the verse on screen, when the pane shows one; else empty.
  QString ShownVerse() const;
  View view() const { return view_; }
  ArabicText& text() { return text_; }
  // Null until the pane is first shown.
  platform::TextView* box() { return box_.data(); }
  const QFont& font() const { return font_; }

 private:
  class Host;
  platform::TextView& EnsureBox();
  int PaneHeight(int area, platform::EditBox& verse_box);
  void Check();
  void Store();

  platform::Window& window_;
  std::function<platform::EditBox*()> verse_box_;
  std::string settings_path_;
  ArabicText text_;
  std::unique_ptr<Host> host_;
  QPointer<platform::TextView> box_;
  QFont font_;
  bool on_ = false;
  View view_ = View::kVerse;
  bool night_ = false;
  std::string shown_;  // the verse's Arabic in the pane, UTF-8
  std::function<void()> laid_out_;
};

}  // namespace reader
