/*
 * Lets the user edit, show, print and export the themes of the theme file. Two combo boxes hold
 * the theme names and the references of one theme, and loaded_theme_ records which theme that is.
 * The theme field can be typed into, so adding or removing a reference first goes through
 * LoadThemeOfField to bring the reference list in line with it. Changes to references are written
 * to the file straight away, and the list is put back when the write fails. Printing and exporting
 * read the file, not the lists.
 */
#include "reader/theme_dialog.h"

#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/case_blind.h"
#include "platform/gui/file_chooser.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/message_box.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/shell.h"
#include "reader/combo_lists.h"
#include "reader/correction_history.h"
#include "reader/delete_theme_dialog.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"
#include "reader/resources/strings.h"
#include "reader/theme_print.h"
#include "store/tables.h"

namespace reader {
namespace {

using platform::CB_ERR;

// The limits of the fields: a new theme name, a typed reference, a reference
// read for removal or for showing.
constexpr std::size_t kNewThemeChars = 80;
constexpr std::size_t kTypedReferenceChars = 39;
constexpr std::size_t kReferenceChars = 200;

constexpr char kTitle[] = "Kumpulan tema ayat: ";

}  // namespace

// files_ is made from state_, which works because the header declares host_, state_ and files_ in
// that order. The theme files are looked for in the directory of the settings file. The dialog
// keeps references to `host` and its state, so both must outlive it.
ThemeDialog::ThemeDialog(ReaderHost& host)
    : host_(host),
      state_(host.state()),
      files_{state_.settings_path,
             std::filesystem::path(state_.settings_path).parent_path().string()} {}

bool ThemeDialog::OnInitDialog() {
  SetItemFont(kThemeListId, host_.desk_font());
  SetItemFont(kReferenceListId, host_.desk_font());
  // Set before any reference is added, since ComboAddString places each one by this order.
  ItemList(kReferenceListId)->SetCollation(CompareReferencesInTextOrder);
  for (const auto& [id, tip] : {std::pair{kAddThemeId, kStrTipAddTheme},
                                {kDeleteThemeId, kStrTipDeleteTheme},
                                {kAddReferenceId, kStrTipAddReference},
                                {kRemoveReferenceId, kStrTipRemoveReference}}) {
    Item(id)->setToolTip(platform::ToQString(FormatMessage(tip)));
  }
  for (const std::string& name : ReadThemeNames(files_, *this)) {
    ComboAddString(kThemeListId, name);
  }
  // The position lives in the reader's state, so a dialog opened later starts on the same place in
  // the list. The references are filled afterwards because they are those of the theme this puts
  // in the field.
  ComboSetCurSel(kThemeListId, state_.theme_position);
  FillReferences(ThemeField());
  const std::string path = ThemeFilePath(files_);
  // Shows the file name alone. Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
  // whole path is shown.
  SetCaption(kTitle + path.substr(path.rfind('/') + 1));
  return true;
}

bool ThemeDialog::OnCommand(int id, int notification) {
  switch (id) {
    // The two lists report with codes of their own, so they are served before the test below that
    // lets only clicks through.
    case kThemeListId:
      if (notification == platform::CBN_SELCHANGE) ThemeChosen();
      return true;
    case kReferenceListId:
      if (notification == platform::CBN_DBLCLK) ShowReference();
      return true;
    default: break;
  }
  if (notification != platform::BN_CLICKED) return false;
  switch (id) {
    case kAddThemeId: AddTheme(); return true;
    case kDeleteThemeId: DeleteTheme(); return true;
    case kAddReferenceId:
      AddReference(std::string(TrimBlanks(ItemText(kReferenceListId, kTypedReferenceChars))));
      return true;
    case kCopyVerseId: {
      const store::VerseRef current = host_.scripture().current();
      AddReference(std::to_string(current.surah) + ":" + std::to_string(current.verse));
      return true;
    }
    case kRemoveReferenceId: RemoveReference(); return true;
    case kButtonLihat: ShowReference(); return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpThemes);
      return true;
    case kPrintThemesId: PrintThemes(); return true;
    case kExportThemesId: ExportThemes(); return true;
    case kButtonSelesai:
    case platform::IDCANCEL: EndDialog(0); return true;
    default: return false;
  }
}

// The theme file functions are handed this dialog as their ThemeHost, and their messages come out
// here over the dialog's window.
void ThemeDialog::ShowThemeMessage(int message_id, const std::string& argument) {
  Tell(message_id, argument);
}

void ThemeDialog::Tell(int message_id, const std::string& argument,
                       const std::string& second_argument) {
  platform::MessageBox(Window(), FormatMessage(message_id, argument, second_argument),
                       kCaptionNotice, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

std::string ThemeDialog::ThemeField() const {
  return std::string(TrimBlanks(ItemText(kThemeListId)));
}

// Sets the list and loaded_theme_ together. LoadThemeOfField trusts loaded_theme_ to say what the
// list holds, so code that refills the list by another way must set it too.
void ThemeDialog::FillReferences(const std::string& theme) {
  ComboResetContent(kReferenceListId);
  for (const std::string& reference : ReadThemeReferences(files_, theme)) {
    ComboAddString(kReferenceListId, reference);
  }
  ComboSetCurSel(kReferenceListId, 0);
  loaded_theme_ = theme;
}

// Makes the reference list that of the theme in the field. A name that is
// not in the theme list is added to it (when `add_when_new`, after the same
// checks as a new theme). False, after a message, when there is no theme to
// write to.
bool ThemeDialog::LoadThemeOfField(bool add_when_new) {
  const std::string theme = ThemeField();
  if (add_when_new && theme.empty()) {
    Tell(kStrNoThemeChosen);
    return false;
  }
  // The list already belongs to this theme, and reading it again would only lose the text typed in
  // the reference field. Case is ignored, so "sabar" and "Sabar" count as one theme.
  if (platform::SameIgnoringAsciiCase(theme, loaded_theme_)) return true;
  int index = ComboFindStringExact(kThemeListId, -1, theme);
  if (index == CB_ERR && add_when_new) {
    if (!IsAcceptableThemeName(theme)) {
      Tell(kStrThemeNameRefused);
      return false;
    }
    index = ComboAddString(kThemeListId, theme);
  }
  if (index != CB_ERR) {
    state_.theme_position = index;
    ComboSetCurSel(kThemeListId, index);
  }
  // Selecting the entry puts the list's own spelling in the field, so the field is read again. A
  // name not in the list is used as typed.
  FillReferences(index != CB_ERR ? ThemeField() : theme);
  return true;
}

// Adds the name to the list only. Nothing is written until the first reference is added, so a
// theme left without references is gone when the dialog is next filled from the file.
void ThemeDialog::AddTheme() {
  const std::string name(TrimBlanks(ItemText(kThemeListId, kNewThemeChars)));
  const int found = ComboFindStringExact(kThemeListId, -1, name);
  if (found != CB_ERR) {
    Tell(kStrThemeExists, name);
    return;
  }
  if (name.empty()) return;
  if (!IsAcceptableThemeName(name)) {
    Tell(kStrThemeNameRefused);
    return;
  }
  const int index = ComboAddString(kThemeListId, name);
  state_.theme_position = index;
  ComboSetCurSel(kThemeListId, index);
  // A new theme has no references yet. The list is emptied and loaded_theme_ set by hand, so the
  // next AddReference finds the theme loaded already.
  ComboResetContent(kReferenceListId);
  loaded_theme_ = name;
}

void ThemeDialog::DeleteTheme() {
  if (!RunDeleteThemeDialog(Window())) return;
  // The list changes only when the file did: on any result but kDone the theme stays in it.
  if (RewriteThemeSection(files_, *this, ThemeField(), true, {}) == Rewrite::kDone) {
    TakeOutGoneTheme();
  }
}

void ThemeDialog::AddReference(std::string reference) {
  if (reference.empty() && ComboFindStringExact(kReferenceListId, -1, reference) == CB_ERR) {
    return;
  }
  // Has to come before the search for a duplicate, because it may replace the whole reference list
  // with that of another theme.
  if (!LoadThemeOfField(true)) return;
  if (ComboFindStringExact(kReferenceListId, -1, reference) != CB_ERR) {
    Tell(kStrReferenceExists, reference);
    return;
  }
  const int index = ComboAddString(kReferenceListId, reference);
  ComboSetCurSel(kReferenceListId, index);
  // Counted after the new entry went in: with three references there already, the new one gets key
  // 4. This relies on the keys in the file running from 1 without gaps, which is why a removal
  // rewrites the whole section.
  const int key = ComboGetCount(kReferenceListId);
  if (!WriteThemeReference(files_, ThemeField(), key, reference)) {
    // The write failed, so the entry comes out again and the list keeps matching the file.
    ComboDeleteString(kReferenceListId, index);
    ComboSetCurSel(kReferenceListId, 0);
    Tell(kStrReferenceNotWritten, reference, ThemeFilePath(files_));
  }
}

void ThemeDialog::RemoveReference() {
  // Read before the theme is loaded, since loading refills the list and selects its first entry,
  // which would overwrite the reference to be removed.
  const std::string reference = ItemText(kReferenceListId, kReferenceChars);
  // With false an unknown theme is neither added nor reported; its list comes up empty unless the
  // file has references for it, and the search below then ends the removal.
  LoadThemeOfField(false);
  const int found = ComboFindStringExact(kReferenceListId, -1, reference);
  if (found == CB_ERR) return;
  // Taken out of the list first, so that what remains there is just what the section should hold.
  ComboDeleteString(kReferenceListId, found);
  ComboSetCurSel(kReferenceListId, 0);
  std::vector<std::string> kept;
  for (int i = 0; i < ComboGetCount(kReferenceListId); ++i) {
    std::string item;
    ComboGetLBText(kReferenceListId, i, item);
    kept.push_back(std::move(item));
  }
  // The list shows the references in the order of the text; the file keeps
  // them in the order of their letters, as it always had them.
  std::stable_sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
    return CompareReferenceText(a, b) < 0;
  });
  if (RewriteThemeSection(files_, *this, ThemeField(), false, kept) != Rewrite::kDone) {
    // The file keeps the reference: so does the list.
    FillReferences(loaded_theme_);
    return;
  }
  // A theme whose last reference went leaves the theme list too.
  if (kept.empty()) {
    TakeOutGoneTheme();
  } else {
    ComboSetCurSel(kReferenceListId, 0);
  }
}

// Expects the field to still name the theme that went. The first remaining theme is selected
// before the references are filled, as they are read for whatever the field then shows.
void ThemeDialog::TakeOutGoneTheme() {
  const int index = ComboFindStringExact(kThemeListId, -1, ThemeField());
  state_.theme_position = index;
  if (index == CB_ERR) return;
  ComboDeleteString(kThemeListId, index);
  ComboSetCurSel(kThemeListId, 0);
  FillReferences(ThemeField());
}

void ThemeDialog::ThemeChosen() {
  std::string name;
  // Takes the name from the list's selection, not from the field: in Win32 the field still holds
  // the old text when CBN_SELCHANGE arrives.
  if (!GetComboSelText(*ItemList(kThemeListId), name)) return;
  state_.theme_position = ComboFindStringExact(kThemeListId, -1, name);
  FillReferences(name);
}

void ThemeDialog::ShowReference() {
  const std::string text = ItemText(kReferenceListId, kReferenceChars);
  if (text.empty()) return;
  // The surah is checked before VerseCount is asked, so VerseCount only sees 1 to 114. A reference
  // to 2:287 is dropped here, as surah 2 has 286 verses.
  const ReferenceNumbers numbers = ParseThemeReference(text);
  // A pair that names no verse changes nothing: the current verse stays the
  // one on screen.
  if (numbers.surah < 1 || numbers.surah > store::kSurahCount || numbers.verse < 1 ||
      numbers.verse > store::VerseCount(numbers.surah)) {
    return;
  }
  host_.ShowVerse(numbers.surah, numbers.verse);
}

// The theme in the field, or every theme of the file in file order when
// "Semua tema" is ticked; none, after a message, when there is nothing to
// print.
std::vector<std::string> ThemeDialog::ChosenThemes() {
  if (IsChecked(kAllThemesId) == platform::BST_CHECKED) {
    std::vector<std::string> names = ReadThemeNames(files_, *this);
    if (names.empty()) Tell(kStrNoThemeChosen);
    return names;
  }
  const std::string theme = ThemeField();
  // Asks the file, so a theme that was added to the list but has no reference yet counts as
  // nothing to print.
  if (theme.empty() || ReadThemeReferences(files_, theme).empty()) {
    Tell(kStrNoThemeChosen);
    return {};
  }
  return {theme};
}

void ThemeDialog::PrintThemes() {
  const std::vector<std::string> names = ChosenThemes();
  if (names.empty()) return;
  // The qualifier is needed: inside the class the plain name means this member function, not the
  // free one that prints.
  reader::PrintThemes(Window(), ThemeSectionsOf(host_.scripture(), files_, names));
}

void ThemeDialog::ExportThemes() {
  const std::vector<std::string> names = ChosenThemes();
  if (names.empty()) return;
  platform::OpenFileRequest request;
  request.title = "Ekspor tema";
  request.types = {{"PDF dan HTML (*.pdf)", "*.pdf"}};
  request.default_extension = "pdf";
  request.name_label = "&Nama Data:";
  request.directory_label = "Di&rectory:";
  request.types_label = "&Format Data:";
  request.ok_text = "&OK";
  request.cancel_text = "&Batal";
  request.missing_path_text = "Path tidak ada.\nPeriksa nama path yang ditulis.";
  const std::optional<std::string> chosen = platform::GetOpenFileName(Window(), request);
  // No value means the chooser was left without a name, and nothing is written.
  if (!chosen.has_value()) return;
  const ExportResult result =
      ExportThemeFiles(*chosen, ThemeSectionsOf(host_.scripture(), files_, names));
  // An empty `failed` means that both files were written; otherwise it names what could not be.
  // The failure calls MessageBox itself because Tell has a fixed icon, and an error wants the stop
  // sign.
  if (result.failed.empty()) {
    Tell(kMsgExportWritten, result.pdf + "\n" + result.html);
  } else {
    platform::MessageBox(Window(), FormatMessage(kMsgExportFailed, result.failed, result.reason),
                         kCaptionNotice, platform::MB_OK | platform::MB_ICONHAND);
  }
}

std::unique_ptr<platform::Dialog> OpenThemeDialog(ReaderHost& host) {
  std::unique_ptr<platform::Dialog> dialog =
      platform::CreateModelessDialog(kDlgTema, host.owner(), std::make_unique<ThemeDialog>(host));
  dialog->show();
  return dialog;
}

}  // namespace reader
