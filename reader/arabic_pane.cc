/*
 * Runs the pane for Arabic text that shares the main window with the box of the translated verse.
 * The calls that show something set `view_`, fill the pane if needed and end in LayOut, which
 * derives the place and visibility of both boxes from `view_` and `on_`. The pane's widget is made
 * when first needed, by EnsureBox. Start takes the on/off state from the settings file, and Toggle
 * changes and stores it.
 */
#include "reader/arabic_pane.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRawFont>

#include "platform/gui/font_settings.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_box.h"
#include "platform/gui/qt_text.h"
#include "platform/profile.h"
#include "reader/main_window.h"
#include "reader/resources/commands.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/strings.h"

namespace reader {
namespace {

constexpr char kData[] = "Data";

// Alef, lam, heh, fatha and the end-of-verse mark: a face with these shows
// the Arabic text.
constexpr char16_t kArabicProbe[] = u"\u0627\u0644\u0647\u064E\u06DD";

bool ShowsArabic(const QString& family) {
  // An unknown family must be turned away first, because Qt would quietly give another font for
  // it.
  if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return false;
  QFont font(family);
  // Without this Qt may fill in missing characters from other fonts, and the probe is to judge
  // this face alone.
  font.setStyleStrategy(QFont::NoFontMerging);
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0) return false;
  // The view ends before the array's closing zero, which would otherwise be probed as a character.
  for (const char16_t unit : std::u16string_view(kArabicProbe)) {
    if (!raw.supportsCharacter(QChar(unit))) return false;
  }
  return true;
}

// The chooser offers the faces that show Arabic, and starts from the stored
// face, or from Amiri Quran when the stored one shows none.
platform::FontChooserOptions ArabicChooserOptions() {
  return {.face_filter = ShowsArabic, .shown_face = [](const std::string& face) {
            if (ShowsArabic(platform::ToQString(face))) return face;
            return std::string(platform::kArabicFontFace);
          }};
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
  explicit Host(MainWindow& main) : main_(main) {}
  void BeginBusy() override { main_.BeginBusy(); }
  void EndBusy() override { main_.EndBusy(); }
  void IndexRebuilt() override { main_.window().Invalidate(false); }
  void ShowError(int message_id) override { main_.ShowError(message_id); }
  void ReportLayoutProblem(const store::LayoutProblem&) override {}

 private:
  MainWindow& main_;
};

// `text_` is built from the member, because the parameter has been moved from by then. This needs
// `settings_path_` to be declared before `text_` in the class.
ArabicPane::ArabicPane(MainWindow& main, std::string settings_path)
    : main_(main),
      settings_path_(std::move(settings_path)),
      text_(settings_path_),
      host_(std::make_unique<Host>(main)) {}

// Deleting a child widget also takes it off its parent, so the window does not delete it again.
ArabicPane::~ArabicPane() { delete box_.data(); }

void ArabicPane::Start() {
  // The text is opened only when the setting asks for it. If that fails the pane is off for this
  // run, but the stored setting stays, so the next start tries again.
  on_ = platform::GetPrivateProfileInt(kData, kArabicPaneKey, 0, settings_path_) != 0 && OpenText();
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
      main_.ShowMessage(kMsgNoArabicFile, kCaptionNotice, platform::MB_ICONINFORMATION);
    // A failed opening leaves the state, the stored setting and the menu mark as they were.
    return;
  }
  Store();
  Check();
  LayOut();
}

void ArabicPane::ChooseFont() {
  platform::FontFromSettings(font_, true,
                             {settings_path_, platform::kArabicFontSuffix,
                              platform::kArabicFontHeight, platform::kArabicFontFace},
                             main_.window().Widget(), kDlgFont, ArabicChooserOptions());
  // With no box yet there is nothing to update, as EnsureBox loads the font from the same settings
  // when it makes one.
  if (box_) box_->SetFont(font_);
}

void ArabicPane::ShowVerse(int surah, int verse) {
  view_ = View::kVerse;
  // `view_` is set even when no text is fetched, so a later LayOut still knows that a verse is the
  // current view.
  if (on_ && main_.verse_box() != nullptr) EnsureBox().SetText(Utf8(text_.Verse(surah, verse)));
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

// The recitation is shown whether or not the pane is switched on; `on_` matters only for the verse
// view.
void ArabicPane::ShowArabicRecitation(const std::string& text) {
  view_ = View::kArabicRecitation;
  EnsureBox().SetText(Utf8(text));
  LayOut();
}

void ArabicPane::LayOut() {
  platform::EditBox* verse_box = main_.verse_box();
  if (verse_box == nullptr) return;
  const int top = 33;
  const int height = main_.H() - 111;
  const bool pane = view_ == View::kArabicRecitation || (view_ == View::kVerse && on_);
  const bool verses = view_ != View::kArabicRecitation;
  // The Arabic, in the larger face, takes three fifths beside the verse.
  const int pane_height = !pane ? 0 : verses ? height * 3 / 5 : height;
  if (pane) {
    EnsureBox().setGeometry(0, top, kClientWidth, pane_height);
    box_->show();
  } else if (box_) {
    box_->hide();
  }
  // The verse box takes what is left, so rounding loses no row: a height of 501 is split into 300
  // and 201.
  verse_box->SetGeometry(0, top + pane_height, kClientWidth, height - pane_height);
  // Keys typed in a box that goes away are the window's again.
  QWidget* focused = QApplication::focusWidget();
  // This comes before the hiding below, since Qt moves the focus away from a widget it hides and
  // the test would then miss it. isAncestorOf does not count the widget itself, hence the separate
  // comparison.
  if (!verses && focused != nullptr &&
      (focused == verse_box->Widget() || verse_box->Widget()->isAncestorOf(focused)))
    main_.window().Client()->setFocus();
  verse_box->Widget()->setVisible(verses);
}

platform::TextView& ArabicPane::EnsureBox() {
  if (box_) return *box_;
  // A child added to a window already on screen stays hidden until LayOut calls show().
  box_ = new platform::TextView(main_.window().Client());
  box_->SetRightToLeft(true);
  // These settings must match the ones in ChooseFont, or a chosen font would not be found again
  // here.
  platform::FontFromSettings(font_, false,
                             {settings_path_, platform::kArabicFontSuffix,
                              platform::kArabicFontHeight, platform::kArabicFontFace},
                             main_.window().Widget(), kDlgFont);
  box_->SetFont(font_);
  return *box_;
}

void ArabicPane::Check() {
  if (platform::MenuBar* menu = main_.window().Menu())
    menu->CheckMenuItem(kCmdArabicPane, on_ ? platform::MF_CHECKED : platform::MF_UNCHECKED);
}

void ArabicPane::Store() {
  platform::WritePrivateProfileString(kData, kArabicPaneKey, on_ ? "1" : "0", settings_path_);
}

}  // namespace reader
