/*
 * Shows Latin verses in a text box that is made on first need and placed between the Arabic pane
 * and the verse box. OpenText is the gate: it opens the data file and its index, rebuilding the
 * index when needed, and Start, Toggle and ShowRecitation go through it before any verse is read.
 * ShowVerse and ShowRecitation fill the box, and LayOut decides from on_ and the Arabic pane's
 * view whether the box is visible and how the text area is divided.
 */
#include "reader/latin_pane.h"

#include <optional>
#include <utility>

#include "platform/file_names.h"
#include "platform/gui/font_settings.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_box.h"
#include "platform/gui/palette.h"
#include "platform/profile.h"
#include "reader/arabic_pane.h"
#include "reader/pane_box.h"
#include "reader/resources/commands.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"
#include "reader/window_layout.h"

namespace reader {
namespace {

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

platform::FontKeys LatinFontKeys(const std::string& settings_path) {
  return {settings_path, kLatinFontSuffix, kLatinFontHeight, kLatinFontFace};
}

}  // namespace

// What opening the Latin shows: the main window's busy picture and messages;
// a layout problem is kept to be told once, as the Arabic's is.
class LatinPane::Host : public store::IndexHost {
 public:
  Host(platform::Window& window, store::IndexHost& busy) : window_(window), busy_(busy) {}
  void BeginBusy() override { busy_.BeginBusy(); }
  void EndBusy() override { busy_.EndBusy(); }
  void IndexRebuilt() override { window_.Invalidate(false); }
  void ShowError(int message_id) override { busy_.ShowError(message_id); }
  void ReportLayoutProblem(const store::LayoutProblem& problem) override { problem_ = problem; }
  std::optional<store::LayoutProblem> problem_;

 private:
  platform::Window& window_;
  store::IndexHost& busy_;
};

// settings_path_ has to stay declared before store_, because store_ is built from the member; the
// parameter has already been moved from by then.
LatinPane::LatinPane(platform::Window& window, store::IndexHost& busy, ArabicPane& arabic,
                     std::function<platform::EditBox*()> verse_box, std::string settings_path)
    : window_(window),
      arabic_(arabic),
      verse_box_(std::move(verse_box)),
      settings_path_(std::move(settings_path)),
      store_(settings_path_, store::kLatinFiles),
      host_(std::make_unique<Host>(window, busy)) {}

// The QPointer is null if Qt has already destroyed the box along with its parent, and deleting
// null does nothing.
LatinPane::~LatinPane() { delete box_.data(); }

bool LatinPane::Present() { return platform::FileExists(store::kLatinFiles.data_name); }

bool LatinPane::OpenText() {
  // Only success is remembered; after a failure the next call tries the files again.
  if (open_) return true;
  if (!Present()) return false;
  if (!store_.OpenDataFile()) {
    host_->ShowError(store::kLatinFiles.data_missing_message);
    return false;
  }
  // The index file is opened only when neither earlier test asks for a rebuild, and failing to
  // open it is itself a reason to rebuild.
  const bool stale = store_.IndexIsStale(*store_.data_file()) || store_.IndexLacksVerses() ||
                     !store_.OpenIndexFile("r");
  if (stale) {
    // A problem kept from an earlier attempt would otherwise make a good rebuild look refused.
    host_->problem_.reset();
    const bool rebuilt = store_.RebuildIndex(*host_);
    // A rebuild can succeed and still report a layout problem. Both outcomes close the files, so
    // the next attempt starts from the beginning.
    if (!rebuilt || host_->problem_) {
      store_.CloseDataFile();
      store_.CloseIndexFile();
      if (rebuilt) {
        // Rebuilt and refused again at the next start, until the file is
        // made anew: a verse behind the fault would stand under another's
        // number.
        platform::WritePrivateProfileString(kDataSection, store::kLatinFiles.stamp_key, "",
                                            settings_path_);
        host_->ShowError(kMsgLatinLayout);
      }
      return false;
    }
  }
  open_ = true;
  return true;
}

void LatinPane::Start() {
  // With the setting at 0 the files are not touched. A failed open leaves the stored setting
  // alone, so a later start tries again.
  on_ = platform::GetPrivateProfileInt(kDataSection, kLatinPaneKey, 0, settings_path_) != 0 &&
        OpenText();
  Check();
}

void LatinPane::Toggle() {
  if (on_) {
    on_ = false;
  } else if (OpenText()) {
    on_ = true;
  } else {
    // OpenText returns without a message when the file is absent, so that case is told here.
    // Returning now keeps the stored setting and the menu tick as they were.
    if (!Present())
      platform::MessageBox(window_.Widget(), FormatMessage(kMsgNoLatinFile), kCaptionNotice,
                           platform::MB_ICONINFORMATION);
    return;
  }
  platform::WritePrivateProfileString(kDataSection, kLatinPaneKey, on_ ? "1" : "0", settings_path_);
  Check();
  LayOut();
}

void LatinPane::ChooseFont() {
  platform::FontFromSettings(font_, true, LatinFontKeys(settings_path_), window_.Widget(),
                             kDlgFont);
  if (box_) box_->SetFont(font_);
}

std::string LatinPane::Verse(int surah, int verse) {
  // Empty stands both for a text that is not open and for a verse that cannot be read;
  // ShowRecitation skips such verses.
  if (!open_ || !store_.ReadVerse(surah, verse, line_)) return {};
  std::string_view line = line_;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return std::string(line);
}

bool LatinPane::reciting() const { return arabic_.view() == ArabicPane::View::kLatinRecitation; }

void LatinPane::ShowVerse(int surah, int verse) {
  if (on_ && verse_box_() != nullptr) {
    EnsureBox().SetText(Utf8(Verse(surah, verse)));
    LayOut();
  } else if (box_) {
    box_->hide();
  }
}

bool LatinPane::ShowRecitation(int surah, int first, int last,
                               const std::function<void(int verse)>& progress) {
  // Only the text is needed, not on_, so a recitation also works while the pane is switched off.
  if (!OpenText()) return false;
  std::string text;
  for (int verse = first; verse <= last; ++verse) {
    // Called before the verse is read, so verses that turn out empty are reported as well.
    if (progress) progress(verse);
    const std::string line = Verse(surah, verse);
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  // The text goes in before the view changes, because the LayOut that follows makes the box
  // visible.
  EnsureBox().SetText(Utf8(text));
  // The Arabic pane and the verse box go; this pane takes the text area
  // (LayOut, called back).
  arabic_.ShowLatinRecitation();
  return true;
}

QString LatinPane::ShownVerse() const {
  if (reciting() || !on_ || !box_ || !box_->isVisible()) return {};
  return box_->Text();
}

void LatinPane::LayOut() {
  platform::EditBox* verse_box = verse_box_();
  if (verse_box == nullptr) return;
  const int top = kTextAreaTop;
  // TextAreaHeight takes the outer height, so the frame's share is added back to the client
  // height.
  const int height = TextAreaHeight(window_.GetClientRect().bottom + kFrameExtra);
  // The panes take the width the user gave the window.
  const int width = window_.GetClientRect().right;
  // Tested before on_, since a recitation fills the whole text area even with the pane off.
  if (reciting()) {
    EnsureBox().setGeometry(0, top, width, height);
    box_->show();
    return;
  }
  if (!on_ || arabic_.view() != ArabicPane::View::kVerse) {
    if (box_) box_->hide();
    return;
  }
  platform::TextView* arabic = arabic_.on() ? arabic_.box() : nullptr;
  // A height of 203 gives 81, 50 and 72 with the Arabic on, and 0, 81 and 122 without it. The
  // verse box takes the remainder, so rounding down leaves no gap at the bottom.
  const int arabic_height = arabic != nullptr ? height * 2 / 5 : 0;
  const int latin_height = arabic != nullptr ? height / 4 : height * 2 / 5;
  if (arabic != nullptr) arabic->setGeometry(0, top, width, arabic_height);
  EnsureBox().setGeometry(0, top + arabic_height, width, latin_height);
  box_->show();
  verse_box->SetGeometry(0, top + arabic_height + latin_height, width,
                         height - arabic_height - latin_height);
}

platform::TextView& LatinPane::EnsureBox() {
  if (box_) return *box_;
  box_ = MakePaneBox(window_, LatinFontKeys(settings_path_), font_, night_, false);
  return *box_;
}

void LatinPane::SetNight(bool on) {
  night_ = on;
  // Before the box exists only night_ is kept, and EnsureBox passes it on when it makes the box.
  if (box_) platform::ShowNightColours(box_, on);
}

void LatinPane::Check() {
  if (platform::MenuBar* menu = window_.Menu())
    menu->CheckMenuItem(kCmdLatinPane, on_ ? platform::MF_CHECKED : platform::MF_UNCHECKED);
}

}  // namespace reader
