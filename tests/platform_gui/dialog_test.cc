// Dialogs built from a template: layout in dialog units, the procedure's
// messages, the keyboard interface (Enter, Esc, mnemonics, arrows), modal and
// modeless runs, and the bitmap buttons' pictures.
#include "platform/gui/dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/button_controls.h"
#include "platform/gui/list_controls.h"
#include "platform/gui/scroll_bar_control.h"
#include "tests/support/qt_printers.h"

namespace platform {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum ControlClass;

// Runs one template holding every kind of control the tests need, both as a modeless window and as
// a blocking modal call. A recording procedure fills the controls at init and logs init, command
// and scroll calls as small triples. Tests act through real mouse and key events or through calls
// by control id, then compare the log, the focus and the control states. The fixture holds the
// dialog and a plain pointer to its recorder, so a test opens the dialog first and drives it
// afterwards. Modal tests queue their actions on a timer before the run, because the run returns
// only once the dialog has ended.
constexpr std::uint32_t kFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// clang-format off
constexpr DialogControl kTestControls[] = {
    {1001, kStatic,    "Nama &Surat:",        {7, 8, 39, 8},    SS_LEFT},
    {70,   kComboBox,  "",                    {50, 7, 40, 60},  CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1,   kStatic,    "&Ayat",               {95, 8, 20, 8},   SS_RIGHT},
    {100,  kEdit,      "",                    {118, 6, 30, 12}, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {51,   kBorRadio,  "seluruh al-&Qur'an",  {8, 24, 68, 8},   BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {52,   kBorRadio,  "hanya s&urat",        {8, 34, 60, 8},   BS_AUTORADIOBUTTON},
    {53,   kBorCheck,  "&huruf besar=kecil",  {8, 48, 67, 8},   BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
    {54,   kBorCheck,  "hanya &kata",         {8, 58, 47, 8},   BS_AUTOCHECKBOX | WS_TABSTOP},
    {-1,   kBorShade,  "",                    {4, 20, 80, 50},  BSS_GROUP},
    {-1,   kBorShade,  "",                    {8, 45, 72, 1},   BSS_HDIP},
    {300,  kListBox,   "",                    {90, 22, 58, 30}, LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP},
    {50,   kEdit,      "",                    {90, 53, 58, 22}, ES_MULTILINE | WS_BORDER | WS_TABSTOP},
    {99,   kScrollBar, "",                    {152, 22, 9, 30}, SBS_VERT},
    {1302, kBorBtn,    "&I",                  {8, 76, 25, 14},  WS_TABSTOP | WS_GROUP},
    {1300, kBorBtn,    "&B",                  {48, 76, 27, 15}, WS_TABSTOP},
    {1301, kBorBtn,    "&O",                  {90, 76, 26, 15}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {1092, kStatic,    "Test Penulisan Font", {120, 76, 40, 10}, SS_CENTER, true},
};
// clang-format on

// clang-format off
constexpr DialogTemplate kTestDialog{
    "DLG_UJI", "Uji \x93" "Dialog\x94", kFrame, "MS Sans Serif", 8, {20, 30, 165, 95},
    DialogClass::kBorDlg, kTestControls};
// Same controls with WS_VISIBLE added, so creation alone puts the window on screen. kTestDialog
// lacks that bit and stays hidden until show() is called.
constexpr DialogTemplate kVisibleDialog{
    "DLG_UJI", "Cari ayat", kFrame | WS_VISIBLE, "", 0, {38, 48, 165, 95},
    DialogClass::kBorDlg, kTestControls};
// clang-format on

// Pictures for buttons 1300 and 1301 in three colours; none for 1302.
QImage TestPicture(std::string_view name, qreal ratio) {
  // The last three digits match the button id and the first one selects the state. For button
  // 1301, 2301 is the normal picture, 4301 the pressed one and 6301 the focused one. std::less<>
  // lets find() take the string_view without building a std::string.
  static const std::map<std::string, QColor, std::less<>> colours = {
      {"2300", Qt::red},   {"4300", Qt::darkRed},   {"6300", Qt::magenta},
      {"2301", Qt::green}, {"4301", Qt::darkGreen}, {"6301", Qt::cyan},
  };
  const auto found = colours.find(name);
  // A null image is how a button is told that it has no picture; 1302 depends on this to be drawn
  // with its text.
  if (found == colours.end()) return QImage();
  // The pixel size grows with the ratio while the logical size stays 30 x 20: at ratio 2 the image
  // has 60 x 40 pixels. The ratio must be set on the image as well, or it would be drawn twice as
  // large.
  QImage image(QSize(30, 20) * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(found->second);
  return image;
}

// One logged call. The defaulted equality lets whole logs be compared, and the stream operator
// makes a failed comparison print the triples readably.
struct Sent {
  unsigned message;
  int id;
  int code;
  friend bool operator==(const Sent&, const Sent&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << "{" << s.message << ", " << s.id << ", " << s.code << "}";
  }
};

Sent Cmd(int id, int code = BN_CLICKED) { return {WM_COMMAND, id, code}; }

// Records every message; ends the dialog on the ids in `ends`.
class Recorder : public DialogProcedure {
 public:
  // With no ids given, no command ends the dialog, so a test can check that it stays open after a
  // click, Enter or Esc.
  explicit Recorder(std::vector<int> ends = {}) : ends_(std::move(ends)) {}

  // The init entry is logged before the controls are filled, so whatever the filling or on_init
  // sends comes after it in the log. Combo index n holds the text of n + 1, so "5" is at index 4
  // and "10" at index 9.
  bool OnInitDialog() override {
    sent.push_back({WM_INITDIALOG, 0, 0});
    for (int n = 1; n <= 10; ++n) ComboAddString(70, std::to_string(n));
    ComboSetCurSel(70, 0);
    for (const char* s : {"Yuunus   10", "Baqarah,al   2", "'Abasa   80"}) ListAddString(300, s);
    CheckRadio(51, 52, 51);
    // Runs last, so a test's hook sees the filled controls and can change them or end the dialog.
    if (on_init) on_init(*this);
    // True leaves the focus to the dialog, which gives it to the first tab stop; false keeps the
    // focus the hook has set.
    return init_result;
  }
  bool OnCommand(int id, int notification) override {
    // Logged before the dialog may end, so the click that ends it is in the log too.
    sent.push_back(Cmd(id, notification));
    // Only clicks end the dialog. Another notification from a listed id is logged and reported as
    // unhandled.
    if (notification == BN_CLICKED && std::find(ends_.begin(), ends_.end(), id) != ends_.end()) {
      EndDialog(id);
      return true;
    }
    return false;
  }
  bool OnScroll(int id, int code, int position) override {
    // The position has no place in the triple, so the latest one is kept apart in last_position.
    sent.push_back({WM_VSCROLL, id, code});
    last_position = position;
    return true;
  }
  // Filters the log by notification code. With the default, typing and selection changes drop out,
  // so tests can demand an exact list of clicks.
  std::vector<Sent> Commands(int code = BN_CLICKED) const {
    std::vector<Sent> out;
    for (const Sent& s : sent)
      if (s.message == WM_COMMAND && s.code == code) out.push_back(s);
    return out;
  }

  std::vector<Sent> sent;
  std::function<void(Recorder&)> on_init;
  bool init_result = true;
  // Stays -1 until the first scroll call.
  int last_position = -1;

 private:
  std::vector<int> ends_;
};

// Each test gets a new fixture, and several tests call Open() more than once. The assignment in
// Open() then destroys the earlier dialog after the new one has been created, and recorder_ points
// to the newest procedure.
class DialogTest : public ::testing::Test {
 protected:
  // A modeless dialog on screen, active, with `procedure`.
  Dialog* Open(std::unique_ptr<Recorder> procedure, DialogOptions options = {},
               const DialogTemplate& tmpl = kTestDialog) {
    // Taken before the move, which leaves the unique_ptr empty. From here on the fixture only
    // observes the procedure.
    recorder_ = procedure.get();
    // The options are a copy, so a test may leave the pictures empty, as the Enter and Esc cases
    // do, and still get the test pictures.
    if (!options.pictures) options.pictures = TestPicture;
    dialog_ = CreateModelessDialog(tmpl, &owner_, std::move(procedure), options);
    dialog_->show();
    dialog_->activateWindow();
    // Qt reports a focus widget only for an active window, so keys and focus checks need this
    // wait.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    return dialog_.get();
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to the focused control, as real typing does, so its own handling gets the first
    // chance. The dialog itself is the target only when nothing has the focus.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : dialog_.get(), static_cast<Qt::Key>(key),
                    modifiers);
  }
  template <class T>
  T* Get(int id) {
    // A control of another class fails the cast; the failure is recorded with its id and null is
    // returned.
    auto* control = dynamic_cast<T*>(dialog_->FindControl(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
  }

  // Declared before dialog_ and so destroyed after it: the dialog goes while its owner still
  // exists.
  QWidget owner_;
  std::unique_ptr<Dialog> dialog_;
  Recorder* recorder_ = nullptr;
};

TEST_F(DialogTest, ControlsSitAtTheirDialogUnitRectangles) {
  Dialog* dialog = Open(std::make_unique<Recorder>());
  const QFont font = DialogFont("MS Sans Serif", 8);
  EXPECT_EQ(QStringLiteral("DejaVu Sans"), QFontInfo(font).family());
  // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67, rounded to 11 pixels.
  EXPECT_EQ(11, font.pixelSize());
  // The font's units, wider by a pixel or more where a text needs it.
  const DialogBaseUnits units = dialog->base_units();
  // Only the horizontal unit may grow to make room for text. The vertical one has to equal the
  // font's own.
  EXPECT_EQ(BaseUnitsOf(font).y, units.y);
  EXPECT_GE(units.x, BaseUnitsOf(font).x);
  EXPECT_LE(units.x, BaseUnitsOf(font).x + 3);
  EXPECT_EQ(QSize(DluToPixelsX(165, units), DluToPixelsY(95, units)), dialog->size());
  // The template's bytes 0x93 and 0x94 are the curly quotes of Windows-1252 and must arrive as
  // Unicode. The literal is split after \x93 because the D that follows would be read as another
  // hex digit.
  EXPECT_EQ(QStringLiteral("Uji “Dialog”"), dialog->windowTitle());
  for (const DialogControl& entry : kTestControls) {
    // Several entries share the id -1, so it cannot name one control to look up.
    if (entry.id == -1) continue;
    SCOPED_TRACE(testing::Message() << "control " << entry.id << " " << entry.text);
    const QRect want = DluToPixels(entry.rect, units);
    const QRect got = dialog->FindControl(entry.id)->widget()->geometry();
    if (entry.control_class == kComboBox) {
      EXPECT_EQ(want.topLeft(), got.topLeft());
      EXPECT_EQ(want.width(), got.width());
      EXPECT_LT(got.height(), want.height()) << "a drop-down's height includes its open list";
    } else if (entry.control_class == kStatic) {
      EXPECT_TRUE(got.contains(want))
          << "a label may reach past its rectangle, never short of it: "
          << testing::PrintToString(got) << " does not hold " << testing::PrintToString(want);
      EXPECT_EQ(want.top(), got.top());
      EXPECT_EQ(want.height(), got.height());
    } else {
      EXPECT_EQ(want, got);
    }
  }
  // 7, 8, 39 x 8 in dialog units, by the formula.
  const QRect label = DluToPixels({7, 8, 39, 8}, units);
  // With base units of 6 x 13 this gives x = 42 / 4 = 10.5, rounded to 11, y = 13, width 234 / 4 =
  // 58.5, rounded to 59, and height 13. Eight vertical units are exactly one base unit, hence the
  // plain units.y.
  EXPECT_EQ(QRect(MulDivRound(7, units.x, 4), MulDivRound(8, units.y, 8),
                  MulDivRound(39, units.x, 4), units.y),
            label);
  EXPECT_EQ(label.topLeft(), dialog->Item(1001)->pos());
  EXPECT_FALSE(dialog->Item(1092)->isVisible()) << "created hidden";
  EXPECT_TRUE(dialog->Item(1302)->isVisible());
}

TEST_F(DialogTest, InitDialogFocusesTheFirstTabStopUnlessTheProcedureDid) {
  Open(std::make_unique<Recorder>());
  EXPECT_EQ(dialog_->Item(70), QApplication::focusWidget());
  ASSERT_FALSE(recorder_->sent.empty());
  EXPECT_EQ(WM_INITDIALOG, recorder_->sent.front().message);

  auto procedure = std::make_unique<Recorder>();
  // Returning false tells the dialog that the procedure has placed the focus, so 1300 keeps it and
  // the first tab stop, 70, does not take it.
  procedure->init_result = false;
  procedure->on_init = [](Recorder& r) { r.Focus(1300); };
  Open(std::move(procedure));
  EXPECT_EQ(dialog_->Item(1300), QApplication::focusWidget());
}

TEST_F(DialogTest, ButtonClicksReachTheProcedure) {
  Open(std::make_unique<Recorder>(std::vector<int>{1301}));
  QTest::mouseClick(dialog_->Item(1302), Qt::LeftButton);
  QTest::mouseClick(dialog_->Item(53), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(BST_CHECKED, dialog_->IsChecked(53));
  // A group runs from one WS_GROUP control to the next. 51 and 53 carry the style, so picking 52
  // clears 51 but cannot reach the tick of 53.
  QTest::mouseClick(dialog_->Item(52), Qt::LeftButton, {}, QPoint(4, 5));
  EXPECT_EQ(BST_CHECKED, dialog_->IsChecked(52));
  EXPECT_EQ(BST_UNCHECKED, dialog_->IsChecked(51)) << "automatic radios clear their group";
  EXPECT_EQ(BST_CHECKED, dialog_->IsChecked(53)) << "another group is left alone";
  QTest::mouseClick(dialog_->Item(1301), Qt::LeftButton);
  EXPECT_THAT(recorder_->Commands(), ElementsAre(Cmd(1302), Cmd(53), Cmd(52), Cmd(1301)));
  EXPECT_TRUE(dialog_->ended());
  EXPECT_EQ(1301, dialog_->end_result());
  EXPECT_FALSE(dialog_->isVisible()) << "a modeless dialog that ends is hidden";
}

TEST_F(DialogTest, EnterAndEscapeSendTheirIds) {
  // The options are the cancel id, the default id and the pictures, in that order. A default id of
  // 0 names no button, which leaves the choice to the template's BS_DEFPUSHBUTTON.
  struct Case {
    const char* name;
    DialogOptions options;
    int focus;  // 0: leave it on the first tab stop
    int key;
    int want;
  } cases[] = {
      {"Enter: the default button", {}, 0, Qt::Key_Return, 1301},
      {"Enter on the numeric pad", {}, 0, Qt::Key_Enter, 1301},
      {"Enter on a focused button: that one", {}, 1300, Qt::Key_Return, 1300},
      {"Enter in an edit: the default button", {}, 100, Qt::Key_Return, 1301},
      {"Enter in a multi-line edit: the default button", {}, 50, Qt::Key_Return, 1301},
      {"Enter with another default id", {IDCANCEL, 1300, {}}, 100, Qt::Key_Return, 1300},
      {"Esc: IDCANCEL", {}, 100, Qt::Key_Escape, IDCANCEL},
      {"Esc with another cancel id", {1300, 0, {}}, 0, Qt::Key_Escape, 1300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new dialog for each case starts with an empty log, so exactly one command may be found. No
    // id ends the dialog here, so it must still be visible.
    Open(std::make_unique<Recorder>(), c.options);
    if (c.focus != 0) dialog_->Focus(c.focus);
    Key(c.key);
    EXPECT_THAT(recorder_->Commands(), ElementsAre(Cmd(c.want)));
    EXPECT_TRUE(dialog_->isVisible()) << "an unhandled command ends nothing";
  }
}

TEST_F(DialogTest, EnterOnADisabledDefaultButtonDoesNothing) {
  Open(std::make_unique<Recorder>());
  // The focus is on the combo box, so Enter looks for the default button. With 1301 disabled the
  // key must not pass to some other button.
  dialog_->Enable(1301, false);
  Key(Qt::Key_Return);
  EXPECT_THAT(recorder_->Commands(), IsEmpty());
}

TEST_F(DialogTest, CtrlEnterBreaksTheLineOfAMultiLineEdit) {
  Open(std::make_unique<Recorder>());
  dialog_->Focus(50);
  QTest::keyClicks(QApplication::focusWidget(), "kata");
  // Plain Enter in this edit goes to the default button, so Ctrl+Enter is the way to break a line.
  // The break reads back as the two characters \r\n.
  Key(Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "lain");
  EXPECT_EQ("kata\r\nlain", dialog_->ItemText(50));
  EXPECT_THAT(recorder_->Commands(), IsEmpty());
}

TEST_F(DialogTest, CloseButtonIsTheCancelCommand) {
  Open(std::make_unique<Recorder>());
  // Closing the window only sends IDCANCEL. Whether it goes away is up to the procedure: the first
  // recorder ignores the id and the second ends on it.
  dialog_->close();
  EXPECT_TRUE(dialog_->isVisible()) << "the procedure did not end it";
  EXPECT_THAT(recorder_->Commands(), ElementsAre(Cmd(IDCANCEL)));

  Open(std::make_unique<Recorder>(std::vector<int>{IDCANCEL}));
  dialog_->close();
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(IDCANCEL, dialog_->end_result());
}

TEST_F(DialogTest, Mnemonics) {
  // A plain letter works as a mnemonic only while the focused control has no use for characters: a
  // button passes it on, an edit or a list box keeps it. With Alt it works from anywhere in these
  // cases. A push button is clicked without taking the focus, a check box or radio takes both, and
  // a label hands the focus to the control after it in the template.
  struct Case {
    const char* name;
    int focus;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::vector<Sent> clicks;
    int focus_after;  // 0: unchanged
  } cases[] = {
      {"Alt+B clicks Batal", 100, Qt::Key_B, Qt::AltModifier, {Cmd(1300)}, 0},
      {"plain B on a button clicks Batal", 1302, Qt::Key_B, Qt::NoModifier, {Cmd(1300)}, 0},
      {"plain O in an edit is typing", 100, Qt::Key_O, Qt::NoModifier, {}, 0},
      {"plain O in a list box is the list's", 300, Qt::Key_O, Qt::NoModifier, {}, 0},
      {"Alt+K focuses and ticks the check box", 100, Qt::Key_K, Qt::AltModifier, {Cmd(54)}, 54},
      {"a label's mnemonic focuses the next control", 1302, Qt::Key_S, Qt::AltModifier, {}, 70},
      {"the 'Ayat' label leads to the edit", 1302, Qt::Key_A, Qt::NoModifier, {}, 100},
      {"Alt+U picks the radio button", 1302, Qt::Key_U, Qt::AltModifier, {Cmd(52)}, 52},
      {"no such mnemonic", 1302, Qt::Key_Z, Qt::AltModifier, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(std::make_unique<Recorder>());
    dialog_->Focus(c.focus);
    Key(c.key, c.modifiers);
    EXPECT_EQ(c.clicks, recorder_->Commands());
    // A focus_after of 0 means that the focus must still be where the case put it.
    EXPECT_EQ(dialog_->Item(c.focus_after != 0 ? c.focus_after : c.focus),
              QApplication::focusWidget());
  }
  // The table only shows that no click was sent. This part shows that the plain letter really
  // reached the edit and that Alt+U moved the radio mark from 51 to 52.
  Open(std::make_unique<Recorder>());
  dialog_->Focus(100);
  Key(Qt::Key_O);
  EXPECT_EQ("o", dialog_->ItemText(100));
  Key(Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(BST_CHECKED, dialog_->IsChecked(52));
  EXPECT_EQ(BST_UNCHECKED, dialog_->IsChecked(51));
}

TEST_F(DialogTest, ArrowKeysMoveWithinAGroupAndPickRadios) {
  Open(std::make_unique<Recorder>());
  dialog_->Focus(51);
  Key(Qt::Key_Down);
  EXPECT_EQ(dialog_->Item(52), QApplication::focusWidget());
  EXPECT_EQ(BST_CHECKED, dialog_->IsChecked(52));
  EXPECT_EQ(BST_UNCHECKED, dialog_->IsChecked(51));
  // 53 opens the next group, so Down from 52 wraps to 51 instead of going on to the check box.
  Key(Qt::Key_Down);  // round to the first of the group
  EXPECT_EQ(dialog_->Item(51), QApplication::focusWidget());
  EXPECT_THAT(recorder_->Commands(), ElementsAre(Cmd(52), Cmd(51)));
  dialog_->Focus(1300);
  Key(Qt::Key_Left);
  EXPECT_EQ(dialog_->Item(1302), QApplication::focusWidget());
  // The last group starts at 1302, so Left wraps to its end. The hidden label 1092 comes last in
  // the template but is passed over, and 1301 gets the focus.
  Key(Qt::Key_Left);
  EXPECT_EQ(dialog_->Item(1301), QApplication::focusWidget());
}

TEST_F(DialogTest, TabGoesThroughTabStopsInTemplateOrder) {
  Open(std::make_unique<Recorder>());
  // Opening leaves the focus on 70, so the round begins at 100 and comes back to 70 last. The
  // scroll bar 99 has no WS_TABSTOP either and is missing from the list.
  const int order[] = {100, 51, 53, 54, 300, 50, 1302, 1300, 1301, 70};  // 52: no tab stop
  for (int id : order) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(dialog_->Item(id), QApplication::focusWidget()) << "expected " << id;
  }
  Key(Qt::Key_Backtab);
  EXPECT_EQ(dialog_->Item(1301), QApplication::focusWidget());
}

TEST_F(DialogTest, ControlNotificationsCarryTheirIds) {
  Open(std::make_unique<Recorder>());
  dialog_->Focus(70);
  // Down on the closed combo box moves the selection from index 0 to 1 and reports it.
  Key(Qt::Key_Down);
  EXPECT_EQ(1, dialog_->ComboGetCurSel(70));
  dialog_->Focus(100);
  Key(Qt::Key_7);
  auto* list = Get<ListBoxControl>(300);
  // LBS_SORT puts 'Abasa first, Baqarah second and Yuunus third, whatever the order of adding, so
  // item 2 is Yuunus. Item rectangles are in viewport coordinates, which is why the viewport gets
  // the double click.
  const QPoint item = list->visualItemRect(list->item(2)).center();
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
  const std::vector<Sent> want = {Cmd(70, CBN_SELCHANGE), Cmd(100, EN_CHANGE),
                                  Cmd(300, LBN_DBLCLK)};
  // Other notifications may come in between, so each wanted one is only looked for and the order
  // is left open.
  for (const Sent& s : want) EXPECT_THAT(recorder_->sent, Contains(s));
  EXPECT_EQ("Yuunus   10", dialog_->ItemText(300));
  std::string text;
  // The result is the length of the text: "Baqarah,al" has 10 characters, then come three blanks
  // and one digit, 14 in all.
  EXPECT_EQ(14, dialog_->ListGetText(300, 1, text));
  EXPECT_EQ("Baqarah,al   2", text);
}

TEST_F(DialogTest, SpinReportsLineCodesToOnScroll) {
  Open(std::make_unique<Recorder>());
  auto* bar = Get<ScrollBarControl>(99);
  dialog_->SetScrollRange(99, 1, 7);
  dialog_->SetScrollPos(99, 3);
  // The arrows' places depend on the style, so the style is asked for them. The option must
  // describe this very bar, its direction, range and position included, for the rectangles to
  // match what is on screen.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = Qt::Vertical;
  option.minimum = 1;
  option.maximum = 7;
  option.sliderPosition = option.sliderValue = 3;
  const QPoint up =
      bar->style()
          ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar)
          .center();
  const QPoint down =
      bar->style()
          ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar)
          .center();
  QTest::mouseClick(bar, Qt::LeftButton, {}, up);
  QTest::mouseClick(bar, Qt::LeftButton, {}, down);
  // Each click gives two calls, the line code and then SB_ENDSCROLL, so a procedure must look at
  // the code before it acts.
  const std::vector<Sent> want = {{WM_VSCROLL, 99, SB_LINEUP},
                                  {WM_VSCROLL, 99, SB_ENDSCROLL},
                                  {WM_VSCROLL, 99, SB_LINEDOWN},
                                  {WM_VSCROLL, 99, SB_ENDSCROLL}};
  std::vector<Sent> scrolls;
  for (const Sent& s : recorder_->sent)
    if (s.message == WM_VSCROLL) scrolls.push_back(s);
  EXPECT_EQ(want, scrolls);
  EXPECT_EQ(3, recorder_->last_position);
  EXPECT_EQ(3, dialog_->GetScrollPos(99));
  EXPECT_EQ((std::pair<int, int>{1, 7}), dialog_->GetScrollRange(99));
}

TEST_F(DialogTest, ItemOperationsByIdAndTheirErrors) {
  Open(std::make_unique<Recorder>());
  // The limits are those of 16 bits: 65535 is the largest unsigned value and 65536 fails, while
  // 32768 is already too large when signed. Blanks around the number are allowed; a letter after
  // it makes the whole text fail with 0.
  struct IntCase {
    const char* text;
    bool is_signed;
    int value;
    bool translated;
  } ints[] = {
      {"12", false, 12, true},       {"  7 ", false, 7, true},   {"", false, 0, false},
      {"12a", false, 0, false},      {"-3", false, 0, false},    {"-3", true, -3, true},
      {"65535", false, 65535, true}, {"65536", false, 0, false}, {"32768", true, 0, false},
      {"abc", true, 0, false},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.text);
    dialog_->SetItemText(100, c.text);
    // Starts as the opposite of the wanted value, so the check also fails if ItemInt leaves the
    // flag untouched.
    bool translated = !c.translated;
    EXPECT_EQ(c.value, dialog_->ItemInt(100, &translated, c.is_signed));
    EXPECT_EQ(c.translated, translated);
  }
  dialog_->SetItemInt(100, 286);
  EXPECT_EQ("286", dialog_->ItemText(100));
  // The limit counts characters of the result, so 2 cuts "286" to "28".
  EXPECT_EQ("28", dialog_->ItemText(100, 2));
  dialog_->SetItemText(1001, "&Surah:");
  EXPECT_EQ("&Surah:", dialog_->ItemText(1001));

  // A call for the wrong class of control, or for an unknown id, gives an error value, an empty
  // text or null and leaves the dialog usable.
  EXPECT_EQ(CB_ERR, dialog_->ComboAddString(300, "x")) << "300 is a list box";
  EXPECT_EQ(LB_ERR, dialog_->ListAddString(70, "x")) << "70 is a combo box";
  EXPECT_EQ(CB_ERR, dialog_->ComboGetCurSel(4242));
  EXPECT_EQ("", dialog_->ItemText(4242));
  EXPECT_EQ(nullptr, dialog_->Item(4242));
  EXPECT_EQ(dialog_->ItemControl(70), dialog_->ItemList(70));
  EXPECT_EQ(dialog_->ItemControl(300), dialog_->ItemList(300));
  EXPECT_EQ(nullptr, dialog_->ItemList(100)) << "an edit has no items";
  EXPECT_EQ(10, dialog_->ComboGetCount(70));
  EXPECT_EQ(4, dialog_->ComboFindStringExact(70, -1, "5"));
  // The search begins after index 0 and matches beginnings, so "1" itself is passed over and "10"
  // at index 9 is found. ComboFindStringExact above needs the whole text and, with -1, starts at
  // the first item.
  EXPECT_EQ(9, dialog_->ComboSelectString(70, 0, "1"));
  EXPECT_EQ("10", dialog_->ItemText(70));

  dialog_->CheckRadio(51, 52, 52);
  EXPECT_EQ(BST_UNCHECKED, dialog_->IsChecked(51));
  EXPECT_EQ(BST_CHECKED, dialog_->IsChecked(52));
  dialog_->CheckButton(54, BST_CHECKED);
  EXPECT_EQ(BST_CHECKED, dialog_->IsChecked(54));
  dialog_->Enable(54, false);
  EXPECT_FALSE(dialog_->IsEnabled(54));
  dialog_->Show(1092, true);
  EXPECT_TRUE(dialog_->Item(1092)->isVisible());
  dialog_->SetCaption("Kumpulan tema ayat: tema.tma");
  EXPECT_EQ("Kumpulan tema ayat: tema.tma", dialog_->Caption());
  EXPECT_THAT(recorder_->Commands(), IsEmpty()) << "the program's changes send no clicks";
}

TEST_F(DialogTest, DirectoryListings) {
  Open(std::make_unique<Recorder>());
  QTemporaryDir temp;
  const std::filesystem::path dir = temp.path().toStdString();
  // The last name begins with a letter that the code page lacks. No listing below contains it,
  // although it fits *.tma and *.*. Its plain a is written \x61, as a bare a after \xa3 would be
  // read as part of the escape.
  for (const char* name : {"doa.tma", "SABAR.TMA", "write.exe", ".tersembunyi.tma",
                           "\xe1\xb9\xa3\x61lat.tma"})  // a name outside the code page
    std::ofstream(dir / std::filesystem::u8path(name)) << "x";
  std::filesystem::create_directory(dir / "arsip");
  std::filesystem::create_directory(dir / "lama.tma");
  const auto listing = [&](std::string_view pattern, unsigned attributes) {
    // Emptied first, so that the items read back come from this one call.
    dialog_->ListResetContent(300);
    const int last = dialog_->ListDir(300, dir, pattern, attributes);
    std::vector<std::string> items;
    for (int i = 0; i < dialog_->ListGetCount(300); ++i) {
      std::string item;
      dialog_->ListGetText(300, i, item);
      items.push_back(item);
    }
    // The result is the index of an item, so it must be below the count, and LB_ERR has to go
    // together with an empty list.
    EXPECT_EQ(items.empty(), last == LB_ERR);
    EXPECT_LT(last, static_cast<int>(items.size()));
    return items;
  };
  EXPECT_THAT(listing("*.tma", DDL_READWRITE), ElementsAre("doa.tma", "SABAR.TMA"));
  // Patterns ignore case, and DDL_HIDDEN adds the dot file to the ordinary ones instead of
  // replacing them.
  EXPECT_THAT(listing("*.TMA", DDL_HIDDEN),
              ElementsAre(".tersembunyi.tma", "doa.tma", "SABAR.TMA"));
  // DDL_EXCLUSIVE drops the ordinary files, which DDL_DIRECTORY alone would list as well.
  EXPECT_THAT(listing("*.*", DDL_DIRECTORY | DDL_EXCLUSIVE),
              ElementsAre("[..]", "[arsip]", "[lama.tma]"));
  EXPECT_THAT(listing("w?ite.*", DDL_READWRITE), ElementsAre("write.exe"));
  // The pattern applies to directories too: arsip is left out and lama.tma stays. The parent entry
  // is listed whatever the pattern.
  EXPECT_THAT(listing("*.tma", DDL_DIRECTORY),
              ElementsAre("[..]", "[lama.tma]", "doa.tma", "SABAR.TMA"));
  EXPECT_THAT(listing("*.tma", DDL_READWRITE), ElementsAre("doa.tma", "SABAR.TMA"));
  EXPECT_THAT(listing("*.*", DDL_READWRITE), ElementsAre("doa.tma", "SABAR.TMA", "write.exe"));

  dialog_->ListResetContent(300);
  EXPECT_EQ(LB_ERR, dialog_->ListDir(300, dir / "tidak-ada", "*.*", DDL_DIRECTORY));
  EXPECT_EQ(0, dialog_->ListGetCount(300));
  EXPECT_EQ(LB_ERR, dialog_->ListDir(70, dir, "*.*", DDL_DIRECTORY)) << "70 is no list box";

  dialog_->ListDir(300, dir, "*.*", DDL_DIRECTORY);
  std::string name;
  // With nothing selected the result is false and the name is empty.
  EXPECT_FALSE(dialog_->ListDirSelection(300, name));
  EXPECT_EQ("", name);
  dialog_->ListSelectString(300, -1, "[arsip]");
  EXPECT_TRUE(dialog_->ListDirSelection(300, name));
  EXPECT_EQ("arsip", name);
  dialog_->ListSelectString(300, -1, "write");
  // False also stands for a selected file, whose name is still filled in. Callers tell the two
  // apart by the name, not by the result. For a directory the brackets are taken off.
  EXPECT_FALSE(dialog_->ListDirSelection(300, name));
  EXPECT_EQ("write.exe", name);
}

TEST_F(DialogTest, NoMessageBeforeInitAndNoneAfterTheDialogIsGone) {
  auto procedure = std::make_unique<Recorder>();
  procedure->on_init = [](Recorder& r) { r.SetItemText(100, "1"); };
  Open(std::move(procedure));
  EXPECT_EQ(WM_INITDIALOG, recorder_->sent.at(0).message);
  // Being the second entry, the edit's change shows that filling the combo and list boxes and
  // checking the radio sent nothing.
  EXPECT_EQ(Cmd(100, EN_CHANGE), recorder_->sent.at(1));

  Recorder modal;
  // Queued before the run starts, the call is delivered by the modal dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->EndDialog(7);
  });
  EXPECT_EQ(7, RunModalDialog(kTestDialog, &owner_, modal, {IDCANCEL, 0, TestPicture}));
  // The recorder outlives its dialog here. Once detached, its calls by id must answer as for a
  // missing control instead of reaching into a destroyed window.
  EXPECT_EQ(nullptr, modal.dialog()) << "detached";
  EXPECT_EQ(nullptr, modal.Item(100));
  EXPECT_EQ("", modal.ItemText(100));
  EXPECT_EQ(CB_ERR, modal.ComboGetCurSel(70));
  modal.EndDialog(1);  // harmless
}

TEST_F(DialogTest, ModalRunDrivenByItsOwnButtons) {
  std::vector<int> results;
  // Repeated so that anything left over from one run would show in the next; the middle run ends
  // through the other button.
  for (int run = 0; run < 3; ++run) {
    Recorder procedure({1300, 1301});
    procedure.on_init = [run](Recorder& r) { r.SetItemInt(100, run); };
    int polls = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
      // Ticks before the dialog is active are not counted, so the first step cannot be lost.
      if (dialog == nullptr) return;
      // Counted before acting, so a tick that arrives during a click cannot repeat the step.
      ++polls;
      if (polls == 1) {
        QTest::mouseClick(dialog->Item(53), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::keyClick(dialog->Item(1302), Qt::Key_Escape);  // IDCANCEL: unhandled, stays
      } else if (polls == 2) {
        QTest::mouseClick(dialog->Item(run == 1 ? 1300 : 1301), Qt::LeftButton);
      }
    });
    timer.start();
    results.push_back(RunModalDialog(kTestDialog, &owner_, procedure, {IDCANCEL, 0, TestPicture}));
    timer.stop();
    EXPECT_THAT(procedure.Commands(),
                ElementsAre(Cmd(53), Cmd(IDCANCEL), Cmd(run == 1 ? 1300 : 1301)));
  }
  EXPECT_THAT(results, ElementsAre(1301, 1300, 1301));
  EXPECT_EQ(nullptr, QApplication::activeModalWidget());
}

TEST_F(DialogTest, OwnerGoingAwayEndsAModalRun) {
  auto owner = std::make_unique<QWidget>();
  owner->show();
  // The pointer is kept because the timer empties owner while the run is still going on.
  QWidget* raw_owner = owner.get();
  Recorder procedure;
  QTimer::singleShot(0, [&] { owner.reset(); });
  // -1 is the result when the owner is destroyed and no EndDialog has given one.
  EXPECT_EQ(-1, RunModalDialog(kTestDialog, raw_owner, procedure, {IDCANCEL, 0, TestPicture}));
  EXPECT_EQ(nullptr, procedure.dialog());
  EXPECT_EQ(nullptr, owner);
}

TEST_F(DialogTest, ModalDialogEndedDuringInitNeverShows) {
  Recorder procedure;
  procedure.on_init = [](Recorder& r) { r.EndDialog(3); };
  // No timer is set to end the dialog, so the call can return only because it honours the result
  // given during init.
  EXPECT_EQ(3, RunModalDialog(kTestDialog, nullptr, procedure, {IDCANCEL, 0, TestPicture}));
}

TEST_F(DialogTest, ModalBlocksItsOwnerAndTheOwnersOtherDialogs) {
  QPushButton owner_button(&owner_);
  owner_button.setGeometry(0, 0, 60, 30);
  int owner_clicks = 0;
  QObject::connect(&owner_button, &QPushButton::clicked, [&] { ++owner_clicks; });
  owner_.resize(400, 300);
  owner_.show();
  // The clicks below go to the native window, which has to be on screen to receive them.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
  Open(std::make_unique<Recorder>(), {}, kVisibleDialog);
  // Clicks through the window system, which refuses blocked windows.
  const auto click = [](QWidget* widget) {
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
  };
  // Shows that the click helper really reaches the button; without this, a count that stays at 1
  // would prove nothing.
  click(&owner_button);
  ASSERT_EQ(1, owner_clicks) << "not blocked before the modal dialog";
  Recorder modal({1301});
  QTimer::singleShot(10, [&] {
    auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // The two blocked windows are tried first, because the third click ends the dialog and with it
    // the blocking.
    click(&owner_button);
    click(dialog_->Item(1302));
    click(dialog->Item(1301));
  });
  EXPECT_EQ(1301, RunModalDialog(kTestDialog, &owner_, modal, {IDCANCEL, 0, TestPicture}));
  EXPECT_EQ(1, owner_clicks) << "the owner is blocked";
  EXPECT_THAT(recorder_->Commands(), IsEmpty()) << "so is the modeless dialog";
  click(dialog_->Item(1302));
  EXPECT_THAT(recorder_->Commands(), ElementsAre(Cmd(1302))) << "and usable again afterwards";
}

TEST_F(DialogTest, ModelessDialogShowsByTemplateAndKeepsItsKeyboard) {
  auto procedure = std::make_unique<Recorder>(std::vector<int>{1301});
  recorder_ = procedure.get();
  // Created without Open(), whose show() would hide whether the template's style was obeyed.
  dialog_ = CreateModelessDialog(kVisibleDialog, &owner_, std::move(procedure),
                                 {IDCANCEL, 0, TestPicture});
  EXPECT_TRUE(dialog_->isVisible()) << "WS_VISIBLE shows it at once";
  EXPECT_FALSE(dialog_->isModal());
  auto hidden = CreateModelessDialog(kTestDialog, &owner_, std::make_unique<Recorder>());
  EXPECT_FALSE(hidden->isVisible());
  hidden.reset();

  dialog_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  dialog_->Focus(100);
  QTest::keyClicks(QApplication::focusWidget(), "5");
  // Enter in the edit presses the default button 1301, which ends the dialog. A modeless one is
  // then only hidden, so its controls can still be read.
  Key(Qt::Key_Return);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(1301, dialog_->end_result());
  EXPECT_EQ("5", recorder_->ItemText(100)) << "the window lives on while hidden";
  dialog_.reset();
}

TEST_F(DialogTest, BorBtnShowsItsPictures) {
  Open(std::make_unique<Recorder>());
  auto* ok = Get<PictureButton>(1301);
  auto* info = Get<PictureButton>(1302);
  EXPECT_TRUE(ok->has_picture());
  EXPECT_FALSE(info->has_picture()) << "no picture: a plain button with its text";
  const auto centre = [](QWidget* w) {
    return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
  };
  EXPECT_EQ(QColor(Qt::green), centre(ok));
  // From here on the button keeps the focus while it is pressed, so the dark green below shows
  // that the pressed picture wins over the focus picture.
  ok->setFocus();
  EXPECT_EQ(QColor(Qt::cyan), centre(ok)) << "the focus picture";
  ok->setDown(true);
  EXPECT_EQ(QColor(Qt::darkGreen), centre(ok)) << "the pressed picture";
  ok->setDown(false);
  dialog_->Enable(1301, false);
  // The exact grey is left open; it only must not look like the focused button.
  EXPECT_NE(QColor(Qt::cyan), centre(ok)) << "disabled is drawn grey";

  dialog_->Enable(1301, true);
  dialog_->CheckButton(54, BST_CHECKED);
  dialog_->Focus(53);
  QImage shot = dialog_->grab().toImage();
  // Only the writing of the file is checked, not the look of the dialog.
  EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("kalimora_dialog_test.png"))));
}

}  // namespace
}  // namespace platform
