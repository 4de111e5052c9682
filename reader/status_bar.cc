/*
 * Paints the status bar from the reader's state and the scripture's current verse, both read
 * afresh at each Draw. The background picture goes down first and the fields over it, so the order
 * of the calls is the order of the layers. The only thing remembered here between draws is the
 * verse waiting to be named.
 */
#include "reader/status_bar.h"

#include <string>

#include "reader/resources/strings.h"
#include "reader/window_layout.h"
#include "store/mushaf.h"

namespace reader {

StatusBar::StatusBar(platform::Window& window, store::Scripture& scripture,
                     const ReaderState& state)
    : window_(window), scripture_(scripture), state_(state) {}

// The bar's fields are placed from the outer height, as its picture is.
int StatusBar::OuterHeight() const { return window_.GetClientRect().bottom + kFrameExtra; }

void StatusBar::Draw() {
  const platform::Window::DrawingBatch batch(window_);
  platform::Surface& dc = window_.Dc();
  const int h = OuterHeight();
  dc.BlitBitmap(0, h - 63, "BMP_BALK");
  const store::VerseRef current = scripture_.current();
  dc.CentredText(368, h - 59, std::to_string(current.surah) + ":" + std::to_string(current.verse));
  dc.BlitBitmap(157, h - 56, state_.edit_mode ? "BMP_EDON" : "BMP_EDOF");
  if (state_.hit_browsing) {
    dc.CentredText(261, h - 59, "No." + std::to_string(state_.current_hit));
  } else {
    dc.BlitBitmap(237, h - 59, "BMP_CKATA");
  }
  // One note at a time: a recitation goes before the waiting page, and that before the sajdah
  // note. Draw never clears waiting_, so the page stays until SetWaitingPlace is given an empty
  // value.
  if (state_.recitation_mode) {
    BlankForRecitation();
  } else if (waiting_) {
    dc.BlitBitmap(30, h - 59, "BMP_BLACK");
    dc.CentredText(54, h - 59, FormatMessage(kStrWaitingPage, store::PageOf(*waiting_)));
  } else if (store::IsSajdah(current)) {
    // Over the program's name: the verse calls for the prostration of
    // recitation.
    dc.BlitBitmap(30, h - 59, "BMP_BLACK");
    dc.CentredText(54, h - 59, FormatMessage(kStrSajdah));
  }
}

// Draws at once, without the batch that Draw opens.
void StatusBar::ShowProgress(const char* bitmap) {
  window_.Dc().BlitBitmap(84, OuterHeight() - 60, bitmap);
}

void StatusBar::BlankForRecitation() {
  platform::Surface& dc = window_.Dc();
  const int h = OuterHeight();
  dc.BlitBitmap(238, h - 59, "BMP_BLACK");
  dc.BlitBitmap(345, h - 59, "BMP_BLACK");
}

}  // namespace reader
