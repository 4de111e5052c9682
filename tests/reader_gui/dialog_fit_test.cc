// The reader's dialogs in the desktop font the user chose: each control shows
// its whole text, a combo box its longest number, and nothing covers a label.
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <string>
#include <vector>

#include "platform/dialog_styles.h"
#include "reader/resources/commands.h"
#include "tests/reader_gui/reader_fixture.h"
#include "tests/support/qt_printers.h"

namespace reader {
namespace {

using platform::Control;
using platform::ControlClass;

// Opens the reader's dialogs under three desktop fonts and asserts that no text in them is cut or
// covered. The fixture writes the font of the current parameter to kalimo.ini, and the test body
// then starts the reader, so the dialogs are built with that font. Faults walks the controls of an
// open dialog and returns one sentence for each fault, so an empty list is a pass. Modal dialogs
// are measured in a callback while they are open, the two modeless ones after their command has
// returned.
struct DeskFont {
  const char* name;
  int height;  // pixels: 10 points is 13, 20 points 27
  int weight;
};

// What a user sees cut or covered in `dialog`; empty when nothing is.
std::vector<std::string> Faults(platform::Dialog& dialog) {
  std::vector<std::string> faults;
  const auto name = [](Control* control) {
    return std::to_string(control->id()) + " \"" + control->Text() + "\"";
  };
  for (Control* control : dialog.controls()) {
    QWidget* widget = control->widget();
    if (!control->ContentFits()) faults.push_back(name(control) + " is cut");
    // ContentFits judges the text a control holds now; a combo box must also have room for a
    // number chosen later. The style's edit field is measured, not the whole widget, because the
    // frame and the arrow take part of the width.
    if (auto* combo = dynamic_cast<QComboBox*>(widget)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, combo);
      if (field.width() < combo->fontMetrics().horizontalAdvance("114"))
        faults.push_back(name(control) + " cuts 114");
    }
    const ControlClass kind = control->control_class();
    const bool label = kind == ControlClass::kStatic || kind == ControlClass::kBorCheck ||
                       kind == ControlClass::kBorRadio;
    // Hidden labels skip the place checks only; the fit of their text was already tested above.
    if (!label || widget->isHidden()) continue;
    // A child's geometry is in its parent's coordinates, so it compares with the dialog's own
    // rect, which starts at 0,0.
    if (!dialog.rect().contains(widget->geometry()))
      faults.push_back(name(control) + " runs out of the dialog");
    for (Control* other : dialog.controls()) {
      const ControlClass other_kind = other->control_class();
      // A figure that crosses a dividing line has run out of its column.
      const bool divider = other_kind == ControlClass::kBorShade &&
                           (other->control_style() & platform::BSS_KINDMASK) == platform::BSS_VDIP;
      // The label kinds are not in this list, so a label is never compared with itself, and two
      // overlapping labels are not reported.
      const bool field = other_kind == ControlClass::kComboBox ||
                         other_kind == ControlClass::kEdit || other_kind == ControlClass::kBorBtn ||
                         divider;
      if (field && !other->widget()->isHidden() &&
          other->widget()->geometry().intersects(widget->geometry()))
        faults.push_back(name(other) + " covers " + name(control));
    }
  }
  return faults;
}

class DialogFitTest : public testing_support::ReaderFixture,
                      public ::testing::WithParamInterface<DeskFont> {
 protected:
  void SetUp() override {
    ReaderFixture::SetUp();
    const DeskFont& font = GetParam();
    platform::WritePrivateProfileString("Fonts", "Nama_DeskFont", font.name, "kalimo.ini");
    // The height is stored negated, 13 as "-13", the way a Windows LOGFONT marks a character
    // height rather than a cell height.
    platform::WritePrivateProfileString("Fonts", "Tinggi_DeskFont", std::to_string(-font.height),
                                        "kalimo.ini");
    platform::WritePrivateProfileString("Fonts", "Bobot_DeskFont", std::to_string(font.weight),
                                        "kalimo.ini");
  }
};

TEST_P(DialogFitTest, EveryDialogShowsItsTextsWhole) {
  StartReading();
  struct Modal {
    int command;
    const char* caption;
  };
  for (const Modal& modal : {Modal{kCmdWordSearch, "Cari Kata"},
                             {kCmdRecitation, "Tilawah al-Qur'an"},
                             {kCmdReindex, "Aktualisasi File"},
                             {kCmdProgramInfo, "Info Program"},
                             {kCmdSaveChanges, "Simpan File"},
                             {kCmdSurahTable, "Tabel Nama Surat"},
                             {kCmdSetParameter, "Set parameter nama file..."}}) {
    SCOPED_TRACE(modal.caption);
    // A dialog that never opens leaves this entry in place, so the test fails instead of passing
    // on an empty list.
    std::vector<std::string> faults{"not opened"};
    WhenDialog(modal.caption, [&](platform::Dialog& dialog) {
      faults = Faults(dialog);
      dialog.SendCommand(dialog.CancelId(), platform::BN_CLICKED);
      // A dialog that stays open after its cancel command is ended here, so that the loop can go
      // on to the next one.
      if (!dialog.ended()) dialog.End(0);
    });
    // Goes straight to the window as a menu message, because the save item is disabled outside
    // edit mode.
    window().window().Send(platform::Message::Command(modal.command, platform::kFromMenu));
    EXPECT_EQ(faults, std::vector<std::string>());
  }
  for (const auto& [command, name] :
       {std::pair{kCmdGoToVerse, "DLG_CARIAYAT"}, std::pair{kCmdThemes, "DLG_TEMA"}}) {
    SCOPED_TRACE(name);
    Command(command);
    platform::Dialog* modeless = Modeless(name);
    ASSERT_NE(modeless, nullptr);
    EXPECT_EQ(Faults(*modeless), std::vector<std::string>());
  }
}

INSTANTIATE_TEST_SUITE_P(DeskFonts, DialogFitTest,
                         ::testing::Values(DeskFont{"MS Sans Serif", 11, 400},
                                           DeskFont{"DejaVu Sans", 13, 400},
                                           DeskFont{"DejaVu Sans", 27, 700}),
                         [](const auto& info) {
                           // Gives the names 11, 13 and 27Bold. The font's name is left out
                           // because a gtest name takes no spaces; a new entry needs a height and
                           // boldness not yet used.
                           return std::to_string(info.param.height) +
                                  (info.param.weight >= 700 ? "Bold" : "");
                         });

}  // namespace
}  // namespace reader
