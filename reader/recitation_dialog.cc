/*
 * Asks for a surah, a verse range and a script, and starts the recitation view from them.
 * OnInitDialog fills the fields from the current verse and the settings file, and OnCommand keeps
 * range and ticks consistent while the user chooses. OK leads to Build, which stores the ticks,
 * checks the range and either leaves the dialog open after a message or closes it and shows the
 * view through the host.
 */
#include "reader/recitation_dialog.h"

#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "platform/profile.h"
#include "reader/arabic_text.h"
#include "reader/latin_pane.h"
#include "reader/recitation.h"
#include "reader/recitation_command.h"
#include "reader/resources/buttons.h"
#include "reader/resources/dialogs.h"
#include "reader/resources/help_topics.h"
#include "reader/resources/strings.h"
#include "reader/settings_keys.h"
#include "store/tables.h"

namespace reader {
namespace {

// Room for the longest surah-name text, "83. Al-Muthaffifiin", and its end.
constexpr int kNameLimit = 20;

}  // namespace

bool RecitationDialog::OnInitDialog() {
  const std::string& settings = host_.state().settings_path;
  for (int id : {kRecitationSurahList, kRecitationFirstBox, kRecitationLastBox})
    SetItemFont(id, host_.desk_font());
  // Surah n goes in at index n - 1, which the selection of the current surah below relies on.
  for (int n = 1; n <= store::kSurahCount; ++n)
    ComboInsertString(kRecitationSurahList, n - 1,
                      platform::LoadString(ReaderStrings(), 1000 + n, kNameLimit));
  const int surah = host_.scripture().current().surah;
  ComboSetCurSel(kRecitationSurahList, surah - 1);
  SetItemInt(kRecitationFirstBox, 1);
  SetItemInt(kRecitationLastBox, store::VerseCount(surah));
  if (platform::GetPrivateProfileInt(kDataSection, kWideRecitationKey, 1, settings) != 0)
    CheckButton(kRecitationWideCheck, platform::BST_CHECKED);
  if (platform::GetPrivateProfileInt(kDataSection, kArabicRecitationKey, 0, settings) != 0)
    CheckButton(kRecitationArabicCheck, platform::BST_CHECKED);
  Enable(kRecitationArabicCheck, ArabicText::Present());
  // The Latin tick is restored last and clears the Arabic one, so Latin wins when both settings
  // are 1.
  if (LatinPane::Present() &&
      platform::GetPrivateProfileInt(kDataSection, kLatinRecitationKey, 0, settings) != 0) {
    CheckButton(kRecitationLatinCheck, platform::BST_CHECKED);
    CheckButton(kRecitationArabicCheck, platform::BST_UNCHECKED);
  }
  return true;
}

bool RecitationDialog::OnCommand(int id, int /*notification*/) {
  switch (id) {
    case kRecitationSurahList:
      SetItemInt(kRecitationFirstBox, 1);
      SetItemInt(kRecitationLastBox,
                 store::VerseCount(SurahOfListText(ItemText(kRecitationSurahList))));
      return true;
    // Clearing a tick leaves the other box alone, so both may be off, and the view then shows the
    // translation.
    case kRecitationArabicCheck:
    case kRecitationLatinCheck:
      // One script at a time: ticking one view unticks the other.
      if (LatinPane::Present() && IsChecked(id))
        CheckButton(id == kRecitationArabicCheck ? kRecitationLatinCheck : kRecitationArabicCheck,
                    platform::BST_UNCHECKED);
      return true;
    case kButtonOk: Build(); return true;
    case kButtonBatal:
    case platform::IDCANCEL: EndDialog(0); return true;
    case kButtonInfo:
      platform::ShowHelp(Window(), kHelpFile, platform::HELP_CONTEXT, kHelpRecitation);
      return true;
    default: return false;
  }
}

void RecitationDialog::Refuse(const std::string& text) {
  platform::MessageBox(Window(), text, kCaptionNotice, platform::MB_ICONHAND);
}

void RecitationDialog::Build() {
  const std::string& settings = host_.state().settings_path;
  // The ticks are stored before the range is checked, so they are kept even when the range is
  // refused.
  platform::WritePrivateProfileString(kDataSection, kWideRecitationKey,
                                      IsChecked(kRecitationWideCheck) ? "1" : "0", settings);
  // A grayed box can still carry the tick restored from the settings, so being enabled counts too.
  // The stored choice is left untouched while the box is grayed.
  const bool arabic = IsEnabled(kRecitationArabicCheck) && IsChecked(kRecitationArabicCheck);
  if (IsEnabled(kRecitationArabicCheck))
    platform::WritePrivateProfileString(kDataSection, kArabicRecitationKey, arabic ? "1" : "0",
                                        settings);
  const bool latin = LatinPane::Present() && IsChecked(kRecitationLatinCheck);
  if (LatinPane::Present())
    platform::WritePrivateProfileString(kDataSection, kLatinRecitationKey, latin ? "1" : "0",
                                        settings);
  const int first = ItemInt(kRecitationFirstBox);
  const int last = ItemInt(kRecitationLastBox);
  const std::string list_text = ItemText(kRecitationSurahList);
  const int surah = SurahOfListText(list_text);
  const int count = store::VerseCount(surah);
  const RecitationRange range = CheckRange(surah, first, last);
  switch (range.verdict) {
    case RecitationRange::kNoVerse:
      Refuse(FormatMessage(kStrRecitationNoVerse, count));
      // The focus goes to the box at fault: with 7 verses, a first of 0 or 8 selects the first
      // box, while 3 to 0 selects the last.
      Focus(first <= 0 || first > count ? kRecitationFirstBox : kRecitationLastBox);
      return;
    case RecitationRange::kBackwards: Refuse(FormatMessage(kStrRecitationBackwards)); return;
    // Not a refusal: for 5 to 300 in a surah of 7 verses the message names 7, and the view goes on
    // with range.last = 7.
    case RecitationRange::kCorrected: {
      const MessageArgument argument[] = {count};
      Refuse(FillMessage(kEndCorrection, argument));
      break;
    }
    case RecitationRange::kShow: break;
  }
  // The controls have all been read by now. The dialog is ended and the window's pending drawing
  // done before the view is built.
  EndDialog(1);
  host_.UpdateWindow();
  // The title is a view into list_text, which therefore has to outlive this call.
  ShowRecitation(host_, surah, NameOfListText(list_text), first, range.last, arabic && !latin,
                 latin);
}

int RunRecitationDialog(ReaderHost& host) {
  RecitationDialog dialog(host);
  return platform::RunModalDialog(LatinPane::Present() ? kDlgTilawahLatin : kDlgTilawah,
                                  host.owner(), dialog);
}

}  // namespace reader
