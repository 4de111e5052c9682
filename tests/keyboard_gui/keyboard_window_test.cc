// The keyboard started in a folder of its own, driven through its real
// window: typing into the typing box, clicks on the button picture, the
// clipboard read back, the font chooser answered by clicking its buttons.
#include "keyboard/keyboard_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "keyboard/key_map.h"
#include "keyboard/keyboard_font.h"
#include "keyboard/resources/dialogs.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/dialog.h"
#include "platform/gui/font_chooser.h"
#include "platform/gui/static_controls.h"
#include "tests/support/temp_dir.h"

// Texts and sizes printed readably when an expectation fails.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << "\" (";
  for (QChar c : text) *out << " " << std::hex << static_cast<int>(c.unicode()) << std::dec;
  *out << " )";
}
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }

namespace keyboard {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WorkingDirectory;
using testing_support::WriteBytes;

// The record the first start writes, and one stored with the height of 13
// pixels that the record's defaults once had.
constexpr char kDefaultRecord[] =
    "[Fonts]\r\nNama=MS Sans Serif\r\nTinggi=-24\r\nLebar=0\r\nBobot=400\r\nMiring=0\r\n"
    "GarisBawah=0\r\nEscapement=0\r\nOrientasi=0\r\nStrikeOut=0\r\nCharSet=0\r\nOutAkurasi=0\r\n"
    "ClipPresisi=0\r\nQuality=2\r\nPitchAndFamily=18\r\n";
constexpr char kStoredRecord13[] =
    "[Fonts]\r\nNama=MS Sans Serif\r\nTinggi=-13\r\nLebar=0\r\nBobot=400\r\nMiring=0\r\n"
    "GarisBawah=0\r\nEscapement=0\r\nOrientasi=0\r\nStrikeOut=0\r\nCharSet=0\r\nOutAkurasi=0\r\n"
    "ClipPresisi=0\r\nQuality=2\r\nPitchAndFamily=18\r\n";

// The group box around the font chooser's sample.
constexpr int kSampleFrame = 1073;

// f ü f h k: beh, jeem, beh, alef, noon.
const QString kTyped = QString::fromUtf8("f\u00FCfhk");
constexpr char16_t kLetters[] = u"\u0628\u062C\u0628\u0627\u0646";
// Noon isolated, alef final, beh medial, beh-jeem initial, left to right.
constexpr char16_t kShown[] = u"\u202D\uFEE5\uFE8E\uFE92\uFC9C\u202C";

QString Utf16(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

class KeyboardTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (platform::PostedQuitCode()) {
      // The quit posted without a running loop would end every later modal
      // loop at once; an application loop run to its end forgets it.
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
      QCoreApplication::exec();
    }
    platform::ClearPostedQuit();
  }

  KeyboardWindow& Start(KeyboardOptions options = {}) {
    keyboard_ = std::make_unique<KeyboardWindow>(std::move(options));
    keyboard_->window().Show();
    QWidget* frame = keyboard_->window().Widget();
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    return *keyboard_;
  }
  KeyboardWindow& window() { return *keyboard_; }
  // Each character as its key press and release, as a German keyboard sends
  // it (QTest's own key clicks know only ASCII).
  void Type(const QString& keys) {
    for (QChar c : keys) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, QChar(c).toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(window().typing_box()->Editor(), &event);
      }
    }
  }
  void Click(int x, int y) {
    QTest::mouseClick(window().window().Client(), Qt::LeftButton, {}, QPoint(x, y));
  }
  QString Arabic() { return window().arabic_box()->Text(); }

  // Runs `answer` on the font chooser once it is open.
  void WhenChooserOpens(std::function<void(platform::Dialog&)> answer) {
    auto* timer = new QTimer(window().window().Widget());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
      auto* dialog = dynamic_cast<platform::Dialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      timer->stop();
      timer->deleteLater();
      answer(*dialog);
    });
    timer->start();
  }

  TempDir dir_;
  WorkingDirectory cwd_{dir_.path()};
  std::unique_ptr<KeyboardWindow> keyboard_;
};

TEST_F(KeyboardTest, StartWritesTheRecordAndShowsAnEmptyBoxInTheArabicFace) {
  Start();
  EXPECT_EQ(window().window().Title(), "Zudalin 1.0");
  EXPECT_EQ(window().window().GetClientRect().right, kClientWidth);
  EXPECT_EQ(window().window().GetClientRect().bottom, kClientHeight);
  EXPECT_EQ(platform::BitmapSize("BMP_BOARD"), QSize(62, 114));
  EXPECT_EQ(platform::BitmapSize("ICO_MAIN"), QSize(32, 32));
  EXPECT_EQ(ReadBytes("zudpad.ini"), kDefaultRecord);
  EXPECT_EQ(QApplication::focusWidget(), window().typing_box()->Editor());
  EXPECT_EQ(Arabic(), "");
  // The record's face has no Arabic forms: the box shows Amiri, with its
  // ligatures, and never borrows from another face.
  EXPECT_EQ(window().arabic_box()->Font().family(), "Amiri");
  EXPECT_EQ(window().arabic_box()->Font().pixelSize(), 24);
  EXPECT_TRUE(window().arabic_box()->Font().styleStrategy() & QFont::NoFontMerging);
  EXPECT_FALSE(window().font().split_ligatures);
  EXPECT_NE(window().typing_box()->Font().family(), "Amiri");
}

// The height in pixels of the text drawn dark on the box's page, left of
// the text cursor when it shows one.
int InkHeight(platform::EditBox* box) {
  QPlainTextEdit* editor = box->Editor();
  const QImage page = editor->viewport()->grab().toImage();
  const int right = editor->isReadOnly() ? page.width() : editor->cursorRect().left();
  int top = page.height(), bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < right; ++x) {
      if (qGray(page.pixel(x, y)) >= 128) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return bottom < top ? 0 : bottom - top + 1;
}

// Until a font is chosen the Arabic reads comfortably beside the Latin
// letters typed under it, its alef a third taller than their h: the
// default record opens the Arabic face at 18 points, and the chooser starts
// from there.
TEST_F(KeyboardTest, AtFirstStartTheArabicReadsAsLargeAsTheTypedText) {
  Start();
  QTest::keyClicks(window().typing_box()->Editor(), "h");  // alef
  ASSERT_EQ(Arabic(), Utf16(u"\u202D\uFE8D\u202C"));
  const int latin = InkHeight(window().typing_box());
  const int arabic = InkHeight(window().arabic_box());
  EXPECT_GE(arabic, latin * 13 / 10) << "h " << latin << " px, alef " << arabic << " px";
  EXPECT_EQ(window().arabic_box()->Font().pixelSize(), 24);
  bool opened = false;
  WhenChooserOpens([&](platform::Dialog& dialog) {
    opened = true;
    EXPECT_EQ(dialog.ItemText(platform::kFontFaceList), "Amiri");
    EXPECT_EQ(dialog.ItemText(platform::kFontSizeList), "18");
    QTest::mouseClick(dialog.Item(platform::IDCANCEL), Qt::LeftButton);
  });
  Click(365, 45);
  EXPECT_TRUE(opened);
}

// The columns of the box's page from its left edge to the first dark pixel
// and from the last one to its right edge.
std::pair<int, int> InkGaps(platform::EditBox* box) {
  const QImage page = box->Editor()->viewport()->grab().toImage();
  int left = page.width(), right = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) >= 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return {left, page.width() - 1 - right};
}

TEST_F(KeyboardTest, TheArabicIsSetFromTheRight) {
  Start();
  Type(kTyped);
  const auto [left, right] = InkGaps(window().arabic_box());
  EXPECT_LT(right, 12) << "from the right edge";
  EXPECT_GT(left, window().arabic_box()->Editor()->viewport()->width() / 2);
}

TEST_F(KeyboardTest, AStoredArabicFaceIsKeptAndItsMissingLigaturesAreSplit) {
  const std::string record =
      "[Fonts]\r\nNama=DejaVu Sans\r\nTinggi=-20\r\nLebar=0\r\nBobot=400\r\nMiring=0\r\n"
      "GarisBawah=0\r\nEscapement=0\r\nOrientasi=0\r\nStrikeOut=0\r\nCharSet=0\r\n"
      "OutAkurasi=0\r\nClipPresisi=0\r\nQuality=2\r\nPitchAndFamily=18\r\n";
  WriteBytes("zudpad.ini", record);
  Start();
  EXPECT_EQ(ReadBytes("zudpad.ini"), record);
  EXPECT_EQ(window().arabic_box()->Font().family(), "DejaVu Sans");
  EXPECT_EQ(window().arabic_box()->Font().pixelSize(), 20);
  ASSERT_TRUE(window().font().split_ligatures);
  Type(kTyped);
  // The beh-jeem ligature drawn as beh initial and jeem medial.
  EXPECT_EQ(Arabic(), Utf16(u"\u202D\uFEE5\uFE8E\uFE92\uFEA0\uFE91\u202C"));
}

TEST_F(KeyboardTest, EveryChangeOfTheTypedTextIsShapedIntoTheArabicBox) {
  Start();
  Type("fh");
  EXPECT_EQ(window().glyphs(), "\x42\x49");  // 66 alef final, 73 beh initial
  QTest::keyClick(window().typing_box()->Editor(), Qt::Key_Backspace);
  EXPECT_EQ(window().glyphs(), "\x4C");  // 76 beh isolated
  EXPECT_EQ(Arabic(), Utf16(u"\u202D\uFE8F\u202C"));
  QTest::keyClick(window().typing_box()->Editor(), Qt::Key_Backspace);
  EXPECT_EQ(Arabic(), "");
  Type(kTyped);
  EXPECT_EQ(window().glyphs(), "\xC6\x42\x4A\x80");  // 198, 66, 74, 128
  EXPECT_EQ(Arabic(), Utf16(kShown));
}

// Arabic writes a number's digits left to right inside right-to-left text.
TEST_F(KeyboardTest, NumbersShowTheirDigitsInTheOrderTheyWereTyped) {
  Start();
  QWidget* editor = window().typing_box()->Editor();
  QTest::keyClicks(editor, "12");
  EXPECT_EQ(Arabic(), Utf16(u"\u202D\u0661\u0662\u202C"));
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClick(editor, Qt::Key_Backspace);
  // beh, 1, 2, space, noon: the number stands between the two words, its 1
  // on the left; a 3 typed after it comes at its right end.
  QTest::keyClicks(editor, "f12 k");
  EXPECT_EQ(Arabic(), Utf16(u"\u202D\uFEE5 \u0661\u0662\uFE8F\u202C"));
  QTest::keyClick(editor, Qt::Key_Left);
  QTest::keyClick(editor, Qt::Key_Left);
  QTest::keyClicks(editor, "3");
  EXPECT_EQ(Arabic(), Utf16(u"\u202D\uFEE5 \u0661\u0662\u0663\uFE8F\u202C"));
  // Copying takes the digits chosen in the box, in typing order.
  window().arabic_box()->SetSel(4, 7);  // 2, 3 and beh
  Click(370, 25);
  EXPECT_EQ(QApplication::clipboard()->text(), Utf16(u"\u0628\u0662\u0663"));
  window().arabic_box()->SetSel(0, 0);
  Click(370, 25);
  EXPECT_EQ(QApplication::clipboard()->text(), Utf16(u"\u0628\u0661\u0662\u0663 \u0646"));
}

TEST_F(KeyboardTest, OnlyTheFirst1023TypedBytesAreShapedAndFocusReshapes) {
  Start();
  // The program's own SetText sends no EN_CHANGE; the focus coming back does.
  window().typing_box()->SetText(QString(1100, u'f'));
  EXPECT_EQ(Arabic(), "");
  window().arabic_box()->SetFocus();
  window().typing_box()->SetFocus();
  ASSERT_EQ(window().glyphs().size(), 1023u);
  EXPECT_EQ(window().glyphs().front(), '\x4B');  // beh final: the 1023rd byte is the last
  EXPECT_EQ(window().glyphs().back(), '\x49');
}

TEST_F(KeyboardTest, KeysTypeWhatTheGermanLayoutHasThere) {
  KeyboardOptions options;
  options.xkb_key_codes = true;
  Start(options);
  QWidget* editor = window().typing_box()->Editor();
  struct Press {
    quint32 code;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // what the desktop's layout made of it
  };
  // US layout: "[", "{", "y", "q" with Caps Lock, "`"; a key outside the
  // main block, and a key with Ctrl, keep what they are.
  const Press presses[] = {
      {34, Qt::Key_BracketLeft, Qt::NoModifier, "["},
      {34, Qt::Key_BraceLeft, Qt::ShiftModifier, "{"},
      {29, Qt::Key_Y, Qt::NoModifier, "y"},
      {24, Qt::Key_Q, Qt::NoModifier, "Q"},
      {49, Qt::Key_AsciiTilde, Qt::ShiftModifier, "~"},
      {87, Qt::Key_1, Qt::KeypadModifier, "1"},
      {0, Qt::Key_K, Qt::NoModifier, "k"},
  };
  for (const Press& press : presses) {
    QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, press.code, 0, 0,
                    QString::fromLatin1(press.text));
    QApplication::sendEvent(editor, &event);
  }
  EXPECT_EQ(window().typing_box()->Text(), QString::fromUtf8("\u00FC\u00DCzQ\u00B01k"));

  EXPECT_EQ(GermanCharacterFor(20, true), u'?');
  EXPECT_EQ(GermanCharacterFor(36, false), 0);
  // The key map: jeem on the key right of P, which a US keyboard labels "[".
  bool jeem_found = false;
  for (const KeyMapEntry& entry : KeyMap()) {
    EXPECT_FALSE(entry.arabic.empty()) << char(entry.german);
    if (entry.german == u'\u00FC') {
      EXPECT_EQ(entry.us, u'[');
      EXPECT_EQ(entry.arabic, u"\u062C");
      jeem_found = true;
    }
  }
  EXPECT_TRUE(jeem_found);
  EXPECT_TRUE(window().window().Client()->toolTip().contains(QChar(u'\u062C')));
}

TEST_F(KeyboardTest, CopyPutsTheLettersOnTheClipboardAndTheShownFormsBeside) {
  Start();
  QApplication::clipboard()->setText("before");
  Click(365, 20);  // nothing to copy: the clipboard stays
  EXPECT_EQ(QApplication::clipboard()->text(), "before");

  Type(kTyped);
  const QImage board = window().window().Dc().Image().copy(kBoardLeft, kBoardTop, 62, 114);
  Click(360, 12);  // the hot-spot's top-left corner is inside
  EXPECT_EQ(QApplication::clipboard()->text(), Utf16(kLetters));
  EXPECT_EQ(QString::fromUtf8(QApplication::clipboard()->mimeData()->data(kPresentationFormsMime)),
            Utf16(kShown));
  EXPECT_EQ(window().arabic_box()->GetSel(), (platform::Selection{0, 6}));
  // The inversion is drawn over again.
  EXPECT_EQ(window().window().Dc().Image().copy(kBoardLeft, kBoardTop, 62, 114), board);

  // Units 2..4 are alef final and beh medial: the letters beh, alef.
  window().arabic_box()->SetSel(2, 4);
  Click(381, 20);  // right of the hot-spot: nothing
  EXPECT_EQ(QApplication::clipboard()->text(), Utf16(kLetters));
  Click(370, 25);
  EXPECT_EQ(QApplication::clipboard()->text(), Utf16(u"\u0628\u0627"));
  EXPECT_EQ(QString::fromUtf8(QApplication::clipboard()->mimeData()->data(kPresentationFormsMime)),
            Utf16(u"\u202D\uFE8E\uFE92\u202C"));
  EXPECT_EQ(window().arabic_box()->GetSel(), (platform::Selection{2, 4}));

  // The copy key in the box copies the same way: unit 4 is the ligature.
  window().arabic_box()->SetSel(4, 5);
  QTest::keyClick(window().arabic_box()->Editor(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), Utf16(u"\u0628\u062C"));
}

TEST_F(KeyboardTest, ClearEmptiesBothBoxesAndCloseEndsTheProgram) {
  Start();
  Type(kTyped);
  Click(390, 15);
  EXPECT_EQ(window().typing_box()->Text(), "");
  EXPECT_EQ(Arabic(), "");
  EXPECT_EQ(window().glyphs(), "");
  Type("h");
  EXPECT_EQ(window().glyphs(), "\x41");

  Click(376, 104);  // left of the switch
  EXPECT_FALSE(window().window().IsDestroyed());
  Click(377, 100);
  EXPECT_TRUE(window().window().IsDestroyed());
  EXPECT_EQ(platform::PostedQuitCode(), 0);
}

// A stored record keeps the height it holds.
TEST_F(KeyboardTest, CancellingTheFontChooserChangesNothing) {
  const std::string record = std::string(kStoredRecord13) + "; kept as it is\r\n";
  WriteBytes("zudpad.ini", record);
  Start();
  Type(kTyped);
  bool opened = false;
  WhenChooserOpens([&](platform::Dialog& dialog) {
    opened = true;
    EXPECT_EQ(dialog.dialog_template().rect, (platform::DluRect{5, 34, 229, 109}));
    EXPECT_EQ(dialog.Caption(), "Memilih Font baru");
    EXPECT_EQ(dialog.ItemText(platform::kFontFaceList), "Amiri");  // the face the box shows
    EXPECT_EQ(dialog.ItemText(platform::kFontSizeList), "10");
    // An Arabic sample, and no entry of the size list under the sample's frame.
    auto* sample =
        dynamic_cast<platform::StaticControl*>(dialog.FindControl(platform::kFontSample));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->screen_text(), QString::fromUtf16(platform::kArabicFontSample));
    EXPECT_EQ(dialog.base_units(), platform::BaseUnitsOf(platform::DialogFont("Helv", 8)))
        << "the sample's font does not size the chooser";
    EXPECT_FALSE(dialog.Item(platform::kFontSizeList)
                     ->geometry()
                     .intersects(dialog.Item(kSampleFrame)->geometry()));
    dialog.ComboSetCurSel(platform::kFontSizeList,
                          dialog.ComboFindStringExact(platform::kFontSizeList, -1, "16"));
    QTest::mouseClick(dialog.Item(platform::IDCANCEL), Qt::LeftButton);
  });
  Click(365, 45);
  EXPECT_TRUE(opened);
  EXPECT_EQ(ReadBytes("zudpad.ini"), record);
  EXPECT_EQ(window().arabic_box()->Font().pixelSize(), 13);
  EXPECT_EQ(Arabic(), Utf16(kShown));
}

TEST_F(KeyboardTest, ConfirmingTheFontChooserChangesTheArabicBoxAndTheRecord) {
  Start();
  const QFont typing_font = window().typing_box()->Font();
  bool opened = false;
  WhenChooserOpens([&](platform::Dialog& dialog) {
    opened = true;
    // Only faces with Arabic forms are offered.
    std::string face;
    for (int i = 0; i < dialog.ComboGetCount(platform::kFontFaceList); ++i) {
      dialog.ComboGetLBText(platform::kFontFaceList, i, face);
      EXPECT_TRUE(HasArabicForms(QString::fromStdString(face))) << face;
    }
    const int size = dialog.ComboFindStringExact(platform::kFontSizeList, -1, "16");
    ASSERT_GE(size, 0);
    dialog.ComboSetCurSel(platform::kFontSizeList, size);
    dialog.ComboSetCurSel(platform::kFontStyleList, 2);  // bold
    QTest::mouseClick(dialog.Item(platform::IDOK), Qt::LeftButton);
  });
  Click(365, 45);
  ASSERT_TRUE(opened);
  EXPECT_EQ(ReadBytes("zudpad.ini"),
            "[Fonts]\r\nNama=Amiri\r\nTinggi=-21\r\nLebar=0\r\nBobot=700\r\nMiring=0\r\n"
            "GarisBawah=0\r\nEscapement=0\r\nOrientasi=0\r\nStrikeOut=0\r\nCharSet=0\r\n"
            "OutAkurasi=0\r\nClipPresisi=0\r\nQuality=2\r\nPitchAndFamily=18\r\n");
  EXPECT_EQ(window().arabic_box()->Font().pixelSize(), 21);
  EXPECT_TRUE(window().arabic_box()->Font().bold());
  EXPECT_EQ(window().typing_box()->Font(), typing_font);
}

}  // namespace
}  // namespace keyboard
