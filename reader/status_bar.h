#pragma once
// The main window's status bar: the picture BMP_BALK along the bottom, at
// H - 63 of the outer height H (window_layout.h), with its fields drawn
// over it through the window's surface:
//
//   (368, H-59)  the current verse "s:v", centred, green on black
//   (157, H-56)  the edit lamp, BMP_EDON or BMP_EDOF
//   (261, H-59)  "No.n" centred while hits are browsed; else the picture
//                BMP_CKATA at (237, H-59)
//   (84, H-60)   the progress picture of a search or a recitation
//   recitation   BMP_BLACK over the hit field (238) and the position (345)
//   (54, H-59)   "Sajdah" centred on BMP_BLACK at (30, H-59), over the
//                program's name, while a verse of prostration is shown;
//                before the first verse is shown, "Hal. n" there names the
//                page of the verse the reader left off at (AyatTerakhir)
//
// The status bar's hot-spots are in hot_spots.h.

#include <optional>

#include "platform/gui/window.h"
#include "reader/reader_state.h"
#include "store/scripture.h"

namespace reader {

class StatusBar {
 public:
  StatusBar(platform::Window& window, store::Scripture& scripture, const ReaderState& state);

  // The whole bar as the state and the current verse say, reaching the
  // screen at once.
  void Draw();
  // The progress picture `bitmap` in its place.
  void ShowProgress(const char* bitmap);
  // A recitation is on screen: its hit and position fields blanked.
  void BlankForRecitation();
  // Until the first verse is shown, the page of the verse the reader left
  // off at, where the program's name stands.
  void SetWaitingPlace(std::optional<store::VerseRef> verse) { waiting_ = verse; }

 private:
  int OuterHeight() const;

  platform::Window& window_;
  store::Scripture& scripture_;
  const ReaderState& state_;
  std::optional<store::VerseRef> waiting_;
};

}  // namespace reader
