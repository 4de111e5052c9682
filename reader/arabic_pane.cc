/*
 * Divides the main window's text area between the Arabic box and the verse box, from two pieces of
 * state: the current view and whether the pane is on. The Show methods record the view, fill the
 * Arabic box where the view needs it, and end in LayOut, which alone sizes, shows and hides both
 * boxes. The Arabic box is made on first need by EnsureBox, so other methods test box_ before
 * using it. The verse box is fetched through a callback each time, and while that gives null
 * LayOut does nothing.
 */
#include "reader/arabic_pane.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRawFont>
#include <algorithm>

#include "platform/gui/font_settings.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_box.h"
#include "platform/gui/palette.h"
#include "platform/gui/qt_text.h"
#include "platform/profile.h"
#include "reader/mushaf_place.h"
#include "reader/pane_box.h"
#include "reader/resources/commands.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"
#include "reader/window_layout.h"

namespace reader {
namespace {

// Alef, lam, heh, fatha and the end-of-verse mark: a face with these shows
// the Arabic text.
constexpr char16_t kArabicProbe[] = u"\u0627\u0644\u0647\u064E\u06DD";

// Font merging is off because Qt would otherwise borrow missing glyphs from another face;
// comparing the raw font's family rejects a face substituted for the one asked for.
bool ShowsArabic(const QString& family) {
  if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return false;
  QFont font(family);
  font.setStyleStrategy(QFont::NoFontMerging);
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0) return false;
  // The view stops before the array's terminating zero, so U+0000 is not probed.
  for (const char16_t unit : std::u16string_view(kArabicProbe)) {
    if (!raw.supportsCharacter(QChar(unit))) return false;
  }
  return true;
}

// The chooser offers the faces that show Arabic, and starts from the stored
// face, or from Amiri Quran when the stored one shows none.
platform::FontChooserOptions ArabicChooserOptions() {
  return {.face_filter = ShowsArabic,
          .shown_face =
              [](const std::string& face) {
                if (ShowsArabic(platform::ToQString(face))) return face;
                return std::string(platform::kArabicFontFace);
              },
          .sample = QString::fromUtf16(platform::kArabicFontSample)};
}

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// What opening the Arabic shows: the main window's busy picture and
// messages; the repaint after a rebuild, but not the enabling of the
// navigation commands, which belongs to the translation.
class ArabicPane::Host : public store::IndexHost {
 public:
  // Both references are kept, so the window and the busy host must outlive the pane.
  Host(platform::Window& window, store::IndexHost& busy) : window_(window), busy_(busy) {}
  void BeginBusy() override { busy_.BeginBusy(); }
  void EndBusy() override { busy_.EndBusy(); }
  void IndexRebuilt() override { window_.Invalidate(false); }
  void ShowError(int message_id) override { busy_.ShowError(message_id); }
  void ReportLayoutProblem(const store::LayoutProblem&) override {}

 private:
  platform::Window& window_;
  store::IndexHost& busy_;
};

// text_ is built from the member settings_path_, since the parameter has been moved from by then;
// this relies on settings_path_ being declared before text_.
ArabicPane::ArabicPane(platform::Window& window, store::IndexHost& busy,
                       std::function<platform::EditBox*()> verse_box, std::string settings_path)
    : window_(window),
      verse_box_(std::move(verse_box)),
      settings_path_(std::move(settings_path)),
      text_(settings_path_),
      host_(std::make_unique<Host>(window, busy)) {}

// The QPointer turns null if the box was destroyed elsewhere first, and deleting null does
// nothing.
ArabicPane::~ArabicPane() { delete box_.data(); }

void ArabicPane::Start() {
  // The text is opened only when the setting is non-zero. A failed open leaves the pane off but
  // the setting as it was, so the next start tries again.
  on_ = platform::GetPrivateProfileInt(kDataSection, kArabicPaneKey, 0, settings_path_) != 0 &&
        OpenText();
  Check();
}

bool ArabicPane::OpenText() {
  if (text_.is_open()) return true;
  return text_.Open(*host_);
}

void ArabicPane::Toggle() {
  if (on_) {
    on_ = false;
  } else if (OpenText()) {
    on_ = true;
  } else {
    if (!ArabicText::Present())
      platform::MessageBox(window_.Widget(), FormatMessage(kMsgNoArabicFile), kCaptionNotice,
                           platform::MB_ICONINFORMATION);
    // Leaves before Store, so a failed open changes neither the setting nor the layout.
    return;
  }
  Store();
  Check();
  LayOut();
}

bool ArabicPane::TurnOn() {
  if (!on_) Toggle();
  return on_;
}

// Converts byte offsets to the UTF-16 units Qt selects by, decoding the text up to each offset and
// counting. Three Arabic letters and a blank are 7 bytes but 4 units. Offsets refer to shown_, so
// ShowVerse must have filled it with that verse.
void ArabicPane::SelectInVerse(int start, int end) {
  if (!box_ || view_ != View::kVerse) return;
  const auto units = [this](int bytes) {
    const auto n = static_cast<size_t>(std::clamp(bytes, 0, static_cast<int>(shown_.size())));
    return static_cast<int>(QString::fromUtf8(shown_.data(), static_cast<qsizetype>(n)).size());
  };
  box_->SetSelection(units(start), units(end));
}

void ArabicPane::ChooseFont() {
  platform::FontFromSettings(font_, true,
                             {settings_path_, platform::kArabicFontSuffix,
                              platform::kArabicFontHeight, platform::kArabicFontFace},
                             window_.Widget(), kDlgFont, ArabicChooserOptions());
  if (box_) box_->SetFont(font_);
}

void ArabicPane::ShowVerse(int surah, int verse) {
  // Recorded even while the pane is off, so that a later Toggle lays out for the verse.
  view_ = View::kVerse;
  if (on_ && verse_box_() != nullptr) {
    shown_ = WithSajdahMark(text_.Verse(surah, verse),
                            {static_cast<uint16_t>(surah), static_cast<uint16_t>(verse)});
    EnsureBox().SetText(Utf8(shown_));
  }
  LayOut();
}

void ArabicPane::ShowVerseBoxAlone() {
  view_ = View::kVerseBoxAlone;
  LayOut();
}

QString ArabicPane::ShownVerse() const {
  if (view_ != View::kVerse || !on_ || !box_ || !box_->isVisible()) return {};
  return box_->Text();
}

void ArabicPane::ShowArabicRecitation(const std::string& text) {
  view_ = View::kArabicRecitation;
  // Works whether or not the pane is on, and leaves shown_ alone: it holds a verse, not a
  // recitation.
  EnsureBox().SetText(Utf8(text));
  LayOut();
}

void ArabicPane::ShowLatinRecitation() {
  view_ = View::kLatinRecitation;
  LayOut();
}

void ArabicPane::LayOut() {
  platform::EditBox* verse_box = verse_box_();
  if (verse_box == nullptr) return;
  const int top = kTextAreaTop;
  const int height = TextAreaHeight(window_.GetClientRect().bottom + kFrameExtra);
  const int width = window_.GetClientRect().right;
  const bool pane = view_ == View::kArabicRecitation || (view_ == View::kVerse && on_);
  const bool verses = view_ != View::kArabicRecitation && view_ != View::kLatinRecitation;
  const int pane_height = !pane ? 0 : verses ? PaneHeight(height, *verse_box) : height;
  if (pane) {
    EnsureBox().setGeometry(0, top, width, pane_height);
    box_->show();
  } else if (box_) {
    box_->hide();
  }
  // The verse box takes what the pane leaves: everything at pane height 0, nothing when the pane
  // fills the area.
  verse_box->SetGeometry(0, top + pane_height, width, height - pane_height);
  // Keys typed in a box that goes away are the window's again.
  QWidget* focused = QApplication::focusWidget();
  if (!verses && focused != nullptr &&
      (focused == verse_box->Widget() || verse_box->Widget()->isAncestorOf(focused)))
    window_.Client()->setFocus();
  // Hidden only after the focus has moved, because Qt hands the focus of a widget being hidden to
  // another in the focus chain.
  verse_box->Widget()->setVisible(verses);
  if (laid_out_) laid_out_();
}

// The Arabic, in the larger face, takes about three fifths beside the verse,
// in whole lines: as many as come nearest, two at least while the verse box
// keeps two of its lines.
int ArabicPane::PaneHeight(int area, platform::EditBox& verse_box) {
  platform::TextView& box = EnsureBox();
  // The difference of two heights cancels the box's fixed extra; at least 1, as it is divided by
  // below.
  const int line = std::max(1, box.HeightForLines(2) - box.HeightForLines(1));
  const int chrome = box.HeightForLines(0);
  const int lines = std::max(2, (area * 3 / 5 - chrome + line / 2) / line);
  // An edit box keeps 4 pixels of margin and a 1-pixel border on each side.
  const int verse_lines = 2 * verse_box.Widget()->fontMetrics().lineSpacing() + 2 * (4 + 1);
  // In a low window the verse box's two lines win over the pane's two, and the pane may shrink to
  // 0.
  return std::max(0, std::min(box.HeightForLines(lines), area - verse_lines));
}

platform::TextView& ArabicPane::EnsureBox() {
  if (box_) return *box_;
  box_ = MakePaneBox(window_,
                     {settings_path_, platform::kArabicFontSuffix, platform::kArabicFontHeight,
                      platform::kArabicFontFace},
                     font_, night_, true);
  return *box_;
}

void ArabicPane::SetNight(bool on) {
  // Kept even without a box, since EnsureBox passes it on when making one.
  night_ = on;
  if (box_) platform::ShowNightColours(box_, on);
}

void ArabicPane::Check() {
  if (platform::MenuBar* menu = window_.Menu())
    menu->CheckMenuItem(kCmdArabicPane, on_ ? platform::MF_CHECKED : platform::MF_UNCHECKED);
}

void ArabicPane::Store() {
  platform::WritePrivateProfileString(kDataSection, kArabicPaneKey, on_ ? "1" : "0",
                                      settings_path_);
}

}  // namespace reader
