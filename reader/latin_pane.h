#pragma once
// The Latin pane of the main window: a read-only view between the Arabic
// pane and the verse box that shows the current verse's Latin reading from
// LATIN.DAT (made by kalimora-import from the Arabic), left to right, in a
// font of its own (the record "_LatinFont" in kalimo.ini, DejaVu Sans, which
// has ā ī ū ḥ ṣ ṭ ẓ ḍ ż ṡ, until the user picks another).
//
//   Start()                    ⇒ the pane on when TeksLatin says so and
//                                LATIN.DAT can be read
//   command 41 (F12, "Teks &Latin") ⇒ Toggle(): on and off, stored in
//                                TeksLatin and ticked in the menu; without
//                                LATIN.DAT a message says where it comes
//                                from, and the pane stays off
//   command 42                 ⇒ ChooseFont()
//   every ShowVerse            ⇒ ShowVerse(): that verse's Latin
//   command 27, the whole verse ⇒ ShownVerse() goes between the Arabic and
//                                the translation on the clipboard
//   the recitation in Latin    ⇒ ShowRecitation(): the pane alone in the
//                                text area until the next verse
//
// The pane takes its place after the Arabic pane laid out the text area
// (ArabicPane::SetLaidOut): with the Arabic on, the Arabic two fifths, the
// Latin a quarter and the verse box the rest; without it, the Latin two
// fifths above the verse box. Nothing of the pane exists, and nothing of it
// is written to kalimo.ini, until the Latin is first wanted.

#include <QFont>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/edit_box.h"
#include "platform/gui/text_view.h"
#include "platform/gui/window.h"
#include "store/scripture.h"

namespace reader {

class ArabicPane;

// Messages beside those of the store (1310, 1311).
inline constexpr int kMsgLatinLayout = 1312;
inline constexpr int kMsgNoLatinFile = 1313;

class LatinPane {
 public:
  LatinPane(platform::Window& window, store::IndexHost& busy, ArabicPane& arabic,
            std::function<platform::EditBox*()> verse_box, std::string settings_path);
  ~LatinPane();

  // LATIN.DAT is in the working directory (in any case of its name).
  static bool Present();

  void Start();
  void Toggle();
  void ChooseFont();

  // After a verse was shown: its Latin, when the pane is on.
  void ShowVerse(int surah, int verse);
  // Verses first..last of `surah` in Latin as the recitation view; false
  // when LATIN.DAT cannot be read.
  bool ShowRecitation(int surah, int first, int last,
                      const std::function<void(int verse)>& progress);
  // Places the pane in the text area the Arabic pane laid out.
  void LayOut();

  bool OpenText();
  bool on() const { return on_; }
  bool reciting() const;
  // The Latin of the verse on screen, when the pane shows one; else empty.
  QString ShownVerse() const;
  // Null until the pane is first shown.
  platform::TextView* box() { return box_.data(); }
  const QFont& font() const { return font_; }

 private:
  class Host;
  platform::TextView& EnsureBox();
  std::string Verse(int surah, int verse);
  void Check();

  platform::Window& window_;
  ArabicPane& arabic_;
  std::function<platform::EditBox*()> verse_box_;
  std::string settings_path_;
  store::Scripture store_;
  bool open_ = false;
  std::string line_;
  std::unique_ptr<Host> host_;
  QPointer<platform::TextView> box_;
  QFont font_;
  bool on_ = false;
};

}  // namespace reader
