#include "reader/start_up.h"

#include <QApplication>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/file_names.h"
#include "platform/gui/gdi.h"
#include "platform/gui/message_box.h"
#include "platform/gui/window.h"
#include "platform/profile.h"
#include "platform/replace_file.h"
#include "platform/streams.h"
#include "reader/arabic_pane.h"
#include "reader/arabic_search.h"
#include "reader/hit_files.h"
#include "reader/last_verse.h"
#include "reader/latin_pane.h"
#include "reader/leftovers.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"

namespace reader {
namespace {

// The error_code form does not throw. If the directory cannot be determined, "." still leads to
// the same files.
std::filesystem::path WorkingDirectory() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return error ? std::filesystem::path(".") : here;
}

std::string SettingsPath() { return WorkingDirectory() / "kalimo.ini"; }

// A start-up failure names the working directory in full.
int Fail(int message_id, int exit_code) {
  platform::MessageBox(nullptr, FormatMessage(message_id, WorkingDirectory().string()),
                       kCaptionError, platform::MB_OK | platform::MB_ICONHAND);
  return exit_code;
}

}  // namespace

// scripture_ reads the path from state_, because the parameter has been moved from by then. This
// relies on state_ being declared before scripture_ in the class.
Reader::Reader(ReaderState state) : state_(std::move(state)), scripture_(state_.settings_path) {}

Reader::~Reader() { ShutDown(); }

std::variant<std::unique_ptr<Reader>, int> Reader::Start() {
  platform::ClearPostedQuit();
  // The pictures of the first paint (the window's icon, the verse box's
  // place, the tool and status bars) are rendered while the files are read
  // and the window is made: the verse box's, the longest, on a thread of its
  // own.
  const qreal ratio = qApp->devicePixelRatio();
  std::vector<std::unique_ptr<platform::BitmapsAhead>> bitmaps_ahead;
  bitmaps_ahead.push_back(platform::RenderBitmapsAhead({{"BMP_AYAT", ratio}}));
  bitmaps_ahead.push_back(platform::RenderBitmapsAhead({{"ICON_0", 2.0},
                                                        {"BMP_BUT", ratio},
                                                        {"BMP_BALK", ratio},
                                                        {"BMP_EDOF", ratio},
                                                        {"BMP_CKATA", ratio},
                                                        {"BMP_BLACK", ratio}}));
  ReaderState state;
  state.settings_path = SettingsPath();
  // Told once here; the settings of this run are then not written at shutdown.
  if (platform::ProfileTooLarge(state.settings_path)) {
    platform::MessageBox(nullptr, FormatMessage(kStrSettingsTooLarge, WorkingDirectory().string()),
                         kCaptionNotice, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  }
  state.hit_total = ParseHitTotal(
      platform::GetPrivateProfileString(kDataSection, kHitTotalKey, "0", 201, state.settings_path));
  RemoveLeftovers(state.settings_path);
  // Browsing reads the hit file: a total that a kill kept from its file is
  // taken from the file.
  const HitFilesFound hit_files = FindHitFiles();
  if (hit_files.hits) state.hit_total = hit_files.records;
  // The search of the Arabic keeps files and a total of its own.
  state.arabic_search = ArabicSearchChosen(state.settings_path);
  state.arabic_hit_total = ParseHitTotal(platform::GetPrivateProfileString(
      kDataSection, kArabicHitTotalKey, "0", 201, state.settings_path));
  if (const HitFilesFound arabic = FindHitFiles(kArabicHitFiles); arabic.hits)
    state.arabic_hit_total = arabic.records;
  state.resume_verse = ParseLastVerse(
      platform::GetPrivateProfileString(kDataSection, kLastVerseKey, "", 201, state.settings_path));

  if (platform::OpenStream("kalimo.hlp", "r") == nullptr) return Fail(kStrHelpFileMissing, -2);
  std::unique_ptr<Reader> reader(new Reader(std::move(state)));
  reader->bitmaps_ahead_ = std::move(bitmaps_ahead);
  store::Scripture& scripture = reader->scripture_;
  if (!scripture.OpenDataFile()) {
    reader->shut_down_ = true;
    // There but not writable is not missing: say which.
    const bool readable = platform::OpenStream("quran.dat", "rb") != nullptr;
    return Fail(readable ? kStrDataFileReadOnly : kStrDataFileMissingAtStart, -3);
  }
  reader->main_window_ = std::make_unique<MainWindow>(scripture, reader->state_);
  MainWindow& window = *reader->main_window_;

  // An index cut short by a kill or a full disk counts as stale.
  if ((scripture.IndexIsStale(*scripture.data_file()) || scripture.IndexLacksVerses()) &&
      !scripture.RebuildIndex(window)) {
    reader->shut_down_ = true;
    return -5;
  }
  if (!scripture.OpenIndexFile("r+")) {
    if (!scripture.RebuildIndex(window)) {
      reader->shut_down_ = true;
      return -6;
    }
    scripture.OpenIndexFile("r+");
  }

  window.arabic_pane().Start();
  window.latin_pane().Start();
  window.window().Show();
  if (hit_files.hits && hit_files.list && !hit_files.list_matches)
    window.ShowMessage(kStrHitFilesOfTwoSearches, kCaptionNotice, platform::MB_ICONEXCLAMATION);
  platform::Surface& dc = window.window().Dc();
  dc.SelectStockObject(platform::ANSI_VAR_FONT);
  dc.SetTextColor(platform::RGB(0, 255, 0));
  dc.SetBkColor(platform::RGB(0, 0, 0));
  return reader;
}

int Reader::Run() {
  // A window closed before the loop started has left its code already.
  const std::optional<int> posted = platform::PostedQuitCode();
  const int code = posted ? *posted : QApplication::exec();
  ShutDown();
  return code;
}

void Reader::ShutDown() {
  if (shut_down_) return;
  shut_down_ = true;
  bool stored = StoreHitPosition(state_.settings_path, state_.hit_total, state_.current_hit);
  if (main_window_ != nullptr) {
    if (const std::optional<store::VerseRef> shown = main_window_->LastShown())
      stored = platform::WritePrivateProfileString(kDataSection, kLastVerseKey,
                                                   LastVerseText(*shown), state_.settings_path) &&
               stored;
    stored = main_window_->StoreWidth() && stored;
  }
  // A settings file too large to write was told of at the start.
  if (!stored && !platform::ProfileTooLarge(state_.settings_path)) {
    platform::MessageBox(nullptr,
                         FormatMessage(kStrSettingsNotWritten, WorkingDirectory().string()),
                         kCaptionError, platform::MB_OK | platform::MB_ICONHAND);
  }
  scripture_.CloseIndexFile();
  scripture_.CloseDataFile();
}

}  // namespace reader
