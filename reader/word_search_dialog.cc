/*
 * Asks for a pattern, a range and options, and passes them on through the settings file; the
 * caller gets just the closing button. The controls are filled from that file on opening, kept in
 * step with each other while the user works, and written back right before the dialog ends with OK
 * or Tabel. Translation and Arabic each have a stored pattern, and a search of one keeps the
 * other's. A key filter on the pattern box turns key presses into Arabic letters while its check
 * is ticked.
 */
#include "reader/word_search_dialog.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <cstdlib>

#include "keyboard/arabic_letters.h"
#include "keyboard/key_map.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/arabic_search.h"
#include "reader/arabic_text.h"
#include "reader/combo_lists.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"
#include "reader/settings_keys.h"
#include "reader/word_search.h"
#include "store/tables.h"

namespace reader {

// Line breaks are replaced before the cut, so a CR LF uses one byte of the limit instead of two.
std::string StoredPattern(std::string_view text) {
  std::string pattern;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // Steps over the LF of a pair, so that "a\r\nb" gives one blank. Two breaks in a row, as in
      // "a\n\nb", give two.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      pattern += ' ';
    } else {
      pattern += text[i];
    }
  }
  if (pattern.size() > kStoredPatternBytes) pattern.resize(kStoredPatternBytes);
  return pattern;
}

namespace {

QPlainTextEdit* PatternBox(const platform::DialogItems& items) {
  return qobject_cast<QPlainTextEdit*>(items.Item(kSearchPatternBox));
}

// The German character of the key pressed: by its place (the scan code),
// or, where the window system gives none, by the US label of its text.
char16_t GermanCharacterOf(const QKeyEvent& key) {
  const bool shifted = (key.modifiers() & Qt::ShiftModifier) != 0;
  // The scan code goes first because it names the key's place whatever layout is active; 0 means
  // that the place gave no character.
  if (const char16_t german =
          keyboard::GermanCharacterFor(static_cast<int>(key.nativeScanCode()), shifted);
      german != 0)
    return german;
  const QString text = key.text();
  if (text.size() != 1) return 0;
  for (const keyboard::KeyCap& cap : keyboard::kMainBlock) {
    // Here Shift is read from the text itself: a match with us_shifted picks german_shifted,
    // without a look at `shifted`.
    if (cap.us == text[0].unicode()) return cap.german;
    if (cap.us_shifted == text[0].unicode()) return cap.german_shifted;
  }
  return 0;
}

}  // namespace

// Typing in the pattern box while 56 is ticked: each key gives the Arabic
// letters zukel puts on it; keys without a letter (the blank, Backspace,
// the arrows) do what they always do.
class WordSearchDialog::ArabicKeys : public QObject {
 public:
  explicit ArabicKeys(WordSearchDialog& dialog) : dialog_(dialog) {}

  // Returning true swallows the key, false leaves it to the box. The check is asked at every key
  // press, so ticking or clearing it works from the next key on.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress ||
        dialog_.IsChecked(kSearchArabicKeys) != platform::BST_CHECKED)
      return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Shortcuts such as Ctrl+V and keys that carry no text go through to the box, so pasting and
    // moving the cursor still work.
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0 ||
        key.text().isEmpty())
      return false;
    const char16_t german = GermanCharacterOf(key);
    // The character is handed on as a single byte. A larger one would be cut to a different
    // character by the cast: U+20AC would become 0xAC.
    if (german == 0 || german > 0xFF) return false;
    const std::u16string letters =
        keyboard::TypedArabicLetters(std::string(1, static_cast<char>(german)));
    if (letters.empty() || letters == u" ") return false;
    if (QPlainTextEdit* box = PatternBox(dialog_))
      box->insertPlainText(QString::fromStdU16String(letters));
    return true;
  }

 private:
  WordSearchDialog& dialog_;
};

WordSearchDialog::WordSearchDialog(std::string settings_path, const QFont& desk_font,
                                   int current_surah)
    : settings_path_(std::move(settings_path)),
      desk_font_(desk_font),
      current_surah_(current_surah) {}

// Defined here because unique_ptr needs the whole ArabicKeys class to delete it, and the header
// merely declares that class.
WordSearchDialog::~WordSearchDialog() = default;

// The box shows the stored pattern whole and the radio any stored surah,
// where the search itself takes at most its own length and 1..114 only.
bool WordSearchDialog::OnInitDialog() {
  for (int id : {kSearchPatternBox, kSearchWholeText, kSearchOneSurah, kSearchFoldCase,
                 kSearchWholeWords, kSearchSurahList, kSearchArabic, kSearchArabicKeys})
    SetItemFont(id, desk_font_);
  if (platform::GetPrivateProfileInt(kDataSection, kWholeWordsKey, 0, settings_path_) != 0)
    CheckButton(kSearchWholeWords, platform::BST_CHECKED);
  if (platform::GetPrivateProfileInt(kDataSection, kFoldCaseKey, 0, settings_path_) != 0)
    CheckButton(kSearchFoldCase, platform::BST_CHECKED);
  // The stored number decides the radio alone. With 5 stored while surah 2 is being read, the
  // dialog opens on one surah with 2 in the list, and OK then stores 2.
  const bool one_surah =
      platform::GetPrivateProfileInt(kDataSection, kSearchSurahKey, 0, settings_path_) != 0;
  CheckRadio(kSearchWholeText, kSearchOneSurah, one_surah ? kSearchOneSurah : kSearchWholeText);
  FillNumberCombo(*ItemList(kSearchSurahList), store::kSurahCount, current_surah_);
  const bool arabic = ArabicText::Present();
  Enable(kSearchArabic, arabic);
  // Without the Arabic text a stored Arabic choice is passed over and the translation's pattern is
  // shown.
  if (arabic && ArabicSearchChosen(settings_path_)) {
    CheckButton(kSearchArabic, platform::BST_CHECKED);
    const std::string pattern = platform::GetPrivateProfileString(
        kDataSection, kArabicPatternKey, "", kMaxArabicPatternBytes + 1, settings_path_);
    // The state of this check has no settings key of its own, so it is derived from the pattern:
    // one typed in Latin letters opens with it clear.
    if (HasArabicLetter(pattern)) CheckButton(kSearchArabicKeys, platform::BST_CHECKED);
    if (QPlainTextEdit* box = PatternBox(*this))
      box->setPlainText(QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size())));
  } else {
    SetItemText(kSearchPatternBox, platform::GetPrivateProfileString(
                                       kDataSection, kSearchPatternKey, "", 201, settings_path_));
  }
  FollowArabic();
  if (QWidget* box = Item(kSearchPatternBox)) {
    // installEventFilter does not take ownership, so the member keeps the filter alive along with
    // the dialog it refers to.
    arabic_keys_ = std::make_unique<ArabicKeys>(*this);
    box->installEventFilter(arabic_keys_.get());
  }
  return true;
}

// Has to run after whatever changes the Arabic check: the opening, a click on it, or Arabic found
// in the box. It enables or grays the key check and leaves its tick alone.
void WordSearchDialog::FollowArabic() {
  Enable(kSearchArabicKeys, IsChecked(kSearchArabic) == platform::BST_CHECKED);
}

bool WordSearchDialog::OnCommand(int id, int notification) {
  switch (id) {
    case kSearchPatternBox:
      // The tick goes one way: deleting the Arabic letters again does not clear it. The enabled
      // test keeps it off where there is no Arabic text to search.
      if (notification == platform::EN_CHANGE && IsEnabled(kSearchArabic) &&
          IsChecked(kSearchArabic) != platform::BST_CHECKED) {
        const QPlainTextEdit* box = PatternBox(*this);
        if (box != nullptr && HasArabicLetter(box->toPlainText().toStdString())) {
          CheckButton(kSearchArabic, platform::BST_CHECKED);
          FollowArabic();
        }
      }
      return true;
    case kSearchArabic: FollowArabic(); return true;
    case kSearchSurahList:
      CheckRadio(kSearchWholeText, kSearchOneSurah, kSearchOneSurah);
      return true;
    case kButtonInfo:
      platform::ShowHelp(
          Window(), kHelpFile, platform::HELP_CONTEXT,
          IsChecked(kSearchArabic) == platform::BST_CHECKED ? kHelpArabicSearch : kHelpWordSearch);
      return true;
    case kButtonBatal:
    case platform::IDCANCEL: EndDialog(kButtonBatal); return true;
    case kButtonOk:
    case kButtonTabel:
      // Storing comes before the end because it reads the controls, and the caller reads the
      // settings as soon as the dialog has returned.
      Store();
      EndDialog(id);
      return true;
    default: return false;
  }
}

void WordSearchDialog::Store() {
  SearchOptions options;
  // With the whole text chosen, or no entry selected in the list, options.surah keeps its initial
  // value.
  if (IsChecked(kSearchWholeText) != platform::BST_CHECKED) {
    std::string selected;
    if (GetComboSelText(*ItemList(kSearchSurahList), selected))
      options.surah = std::atoi(selected.c_str());
  }
  options.whole_words = IsChecked(kSearchWholeWords) == platform::BST_CHECKED;
  options.fold_case = IsChecked(kSearchFoldCase) == platform::BST_CHECKED;
  const bool arabic = IsChecked(kSearchArabic) == platform::BST_CHECKED;
  if (!arabic) {
    options.pattern = StoredPattern(ItemText(kSearchPatternBox));
    // CariTeksArab is written only where the Arabic was searched before.
    platform::ProfileValues more;
    // The empty default tells a missing key from a stored one: "1" or "0" becomes "0", while a
    // missing key stays missing.
    if (platform::GetPrivateProfileString(kDataSection, kArabicSearchKey, "", 4, settings_path_) !=
        "")
      more.push_back({kArabicSearchKey, "0"});
    WriteSearchOptions(options, settings_path_, more);
    return;
  }
  // The translation's pattern stays as it was.
  options.pattern =
      platform::GetPrivateProfileString(kDataSection, kSearchPatternKey, "", 201, settings_path_);
  const QPlainTextEdit* box = PatternBox(*this);
  std::string pattern = box != nullptr ? box->toPlainText().toStdString() : std::string();
  // Replacing single bytes cannot damage a letter, since in UTF-8 the bytes of a multi-byte
  // character are all 0x80 or above.
  for (char& c : pattern) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  // The limit counts bytes, and an Arabic letter of the basic block takes two in UTF-8, so about
  // half as many letters fit.
  WriteSearchOptions(
      options, settings_path_,
      {{kArabicPatternKey, CutUtf8(pattern, kMaxArabicPatternBytes)}, {kArabicSearchKey, "1"}});
}

int RunWordSearchDialog(QWidget* owner, const std::string& settings_path, const QFont& desk_font,
                        int current_surah) {
  WordSearchDialog dialog(settings_path, desk_font, current_surah);
  return platform::RunModalDialog(kDlgCariKata, owner, dialog);
}

}  // namespace reader
