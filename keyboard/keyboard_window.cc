/*
 * Runs the typing window: typed bytes are shaped into glyphs for a read-only box, and a selection
 * there is traced back to the letters behind it. Messages enter at OnMessage, and clicks and edit
 * notifications meet in OnCommand. ShapeTypedText stores the typed bytes with their glyphs, and
 * ShowArabicText writes the box's text and records where the glyphs start in it. CopyArabicText
 * relies on these three matching what the box shows, so they have to change together. Two event
 * filters sit in front of the editors, one replacing typed characters and one taking over the copy
 * key.
 */
#include "keyboard/keyboard_window.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <optional>
#include <utility>

#include "keyboard/arabic_letters.h"
#include "keyboard/font_keys.h"
#include "keyboard/key_map.h"
#include "keyboard/resources/dialogs.h"
#include "keyboard/shaping.h"
#include "platform/arabic_glyphs.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/font_settings.h"
#include "platform/gui/gdi.h"

namespace keyboard {
namespace {

using platform::Message;

constexpr std::size_t kTextBufferSize = 1024;

// QChar holds one UTF-16 unit, as char16_t does, so the units can be read in place; the string
// then takes its own copy.
QString FromUtf16(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The main block has keys for < and &, which would otherwise be read as markup in the tool tip.
QString HtmlEscaped(char16_t c) { return QString(QChar(c)).toHtmlEscaped(); }

}  // namespace

// Puts the German layout's character of a main-block key into the typing box
// in place of what the desktop's layout made of it.
class KeyboardWindow::KeyFilter : public QObject {
 public:
  explicit KeyFilter(QObject* editor) : editor_(editor) { editor->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != editor_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers others =
        key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // The scan code test also ends the recursion: the event sent below is built without native
    // codes, so it has scan code 0 when it comes through this filter again and goes on to the
    // editor. Keys held with Ctrl, Alt or the like are left alone, which keeps the editor's
    // shortcuts working.
    if (key->nativeScanCode() == 0 || others != Qt::NoModifier) return false;
    const QString typed = key->text();
    // Caps Lock shows in the typed letter's case; keys without case go by Shift.
    bool shifted = key->modifiers() & Qt::ShiftModifier;
    // A character without case is neither upper nor lower, so the two tests differ only for a
    // cased letter. With Caps Lock on a US layout, code 29 arrives as "Y", counts as shifted
    // without the Shift key, and becomes "Z".
    if (!typed.isEmpty() && typed[0].isUpper() != typed[0].isLower()) shifted = typed[0].isUpper();
    const char16_t german = GermanCharacterFor(static_cast<int>(key->nativeScanCode()), shifted);
    // Keys outside the main block, such as Return, go to the editor as they came.
    if (german == 0) return false;
    QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(german)),
                       key->isAutoRepeat(), static_cast<ushort>(key->count()));
    // sendEvent delivers before it returns and does not take the event over, so a local object
    // will do. Returning true then drops the original key, which would otherwise be typed as well.
    QCoreApplication::sendEvent(editor_, &replaced);
    return true;
  }

 private:
  QObject* editor_;
};

// The copy key in the Arabic box copies as the copy button does.
class KeyboardWindow::CopyKeyFilter : public QObject {
 public:
  CopyKeyFilter(QObject* editor, KeyboardWindow* owner) : editor_(editor), owner_(owner) {
    editor->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != editor_ || event->type() != QEvent::KeyPress) return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
    // Handling the key here keeps the editor from copying its own text, which is presentation
    // forms and not the typed letters.
    owner_->CopyArabicText();
    return true;
  }

 private:
  QObject* editor_;
  KeyboardWindow* owner_;
};

KeyboardWindow::KeyboardWindow(KeyboardOptions options) : options_(std::move(options)) {
  window_ = std::make_unique<platform::Window>(
      this,
      platform::WindowOptions{.title = "Zudalin 1.0",
                              .client_width = kClientWidth,
                              .client_height = kClientHeight,
                              .sizing = platform::Sizing::kFixed,
                              .maximise_box = false,
                              .background = platform::StockBrush(platform::LTGRAY_BRUSH).colour});
  QWidget* frame = window_->Widget();
  frame->move(kWindowLeft, kWindowTop);
  window_->SetIcon("ICO_MAIN");
  window_->Client()->setToolTip(KeyMapToolTip());
  // window_ is already assigned when Create runs, because OnCreate reaches the client widget
  // through it.
  window_->Create();
}

// The filters go before the editors they watch, and the boxes before the window whose client they
// were made in.
KeyboardWindow::~KeyboardWindow() {
  key_filter_.reset();
  copy_key_filter_.reset();
  typing_box_.reset();
  arabic_box_.reset();
}

bool KeyboardWindow::OnMessage(const Message& message) {
  switch (message.message) {
    case platform::WM_CREATE: OnCreate(); return true;
    case platform::WM_PAINT: OnPaint(); return true;
    case platform::WM_SETFOCUS:
      // The focus may arrive before OnCreate has made the typing box.
      if (typing_box_) typing_box_->SetFocus();
      return true;
    case platform::WM_LBUTTONDOWN: OnClick(message.point); return true;
    case platform::WM_COMMAND: OnCommand(message.id, message.code); return true;
    case platform::WM_DESTROY: platform::PostQuitMessage(0); return true;
    default: return false;
  }
}

// The Arabic box is made first, because a notification from the typing box leads to
// ShapeTypedText, which uses arabic_box_ without a test. The font comes last, as ChooseFont sets
// it on the finished box.
void KeyboardWindow::OnCreate() {
  arabic_box_ =
      std::make_unique<platform::EditBox>(window_->Client(), kArabicBoxId, this,
                                          platform::EditStyle{.read_only = true,
                                                              .border = true,
                                                              .horizontal_scroll_bar = true,
                                                              .auto_horizontal_scroll = true,
                                                              .no_hide_selection = true});
  arabic_box_->SetGeometry(2, 2, 350, 70);
  QPlainTextEdit* arabic = arabic_box_->Editor();
  // The text is already in drawing order, laid out left to right whatever
  // direction its letters have, and set from the right as Arabic is read.
  QTextOption option = arabic->document()->defaultTextOption();
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  arabic->document()->setDefaultTextOption(option);
  arabic->setLayoutDirection(Qt::LeftToRight);
  arabic->setContextMenuPolicy(Qt::NoContextMenu);
  copy_key_filter_ = std::make_unique<CopyKeyFilter>(arabic, this);

  typing_box_ =
      std::make_unique<platform::EditBox>(window_->Client(), kTypingBoxId, this,
                                          platform::EditStyle{.read_only = false,
                                                              .border = true,
                                                              .horizontal_scroll_bar = true,
                                                              .auto_horizontal_scroll = true});
  typing_box_->SetGeometry(2, 71, 350, 45);
  if (options_.xkb_key_codes) key_filter_ = std::make_unique<KeyFilter>(typing_box_->Editor());

  ChooseFont(false);
}

void KeyboardWindow::OnPaint() { window_->Dc().BlitBitmap(kBoardLeft, kBoardTop, "BMP_BOARD"); }

void KeyboardWindow::OnClick(platform::Point point) {
  const HotSpot* spot = HotSpotAt(point);
  if (spot == nullptr) return;
  // The inversion is not undone here: the copy, clear and font commands end in OnPaint, which
  // draws the picture over it, and close destroys the window. A click at (390, 20) inverts the
  // clear spot and empties both boxes before the picture is redrawn.
  window_->Dc().InvertRect(spot->rect);
  OnCommand(spot->command, platform::kFromMenu);
}

void KeyboardWindow::OnCommand(int id, int code) {
  switch (id) {
    case kTypingBoxId:
      if (code == platform::EN_CHANGE || code == platform::EN_SETFOCUS) ShapeTypedText();
      break;
    case kCommandCopy:
      CopyArabicText();
      OnPaint();
      break;
    case kCommandClear:
      typing_box_->SetText(QString());
      arabic_box_->SetText(QString());
      // Shaping again brings typed_, glyphs_ and glyph_starts_ in line with the emptied boxes,
      // whether or not SetText raises a change notification.
      ShapeTypedText();
      OnPaint();
      break;
    case kCommandFont:
      ChooseFont(true);
      OnPaint();
      break;
    case kCommandClose: window_->Destroy(); break;
    default: break;  // the Arabic box's notifications among them
  }
}

void KeyboardWindow::ShapeTypedText() {
  std::string typed = typing_box_->TextCp1252();
  // Windows-1252 has one byte to a character, so the cut cannot split one: 1500 typed bytes become
  // 1023.
  if (typed.size() >= kTextBufferSize) typed.resize(kTextBufferSize - 1);
  std::string glyphs = ShapedArabicText(typed);
  // Stored before the early return below, since a changed text may still shape to the same glyphs
  // and copying reads the letters from typed_.
  typed_ = std::move(typed);
  // The same glyphs again (the focus came back): the box keeps its selection.
  if (glyphs == glyphs_ && arabic_box_->TextLength() > 0) return;
  glyphs_ = std::move(glyphs);
  ShowArabicText();
}

void KeyboardWindow::ShowArabicText() {
  glyph_starts_.clear();
  if (glyphs_.empty()) {
    arabic_box_->SetText(QString());
    return;
  }
  // Split ligatures take two units for one glyph and the override adds a mark, so positions in the
  // box are not glyph positions; glyph_starts_ translates between them. CopyArabicText also reads
  // the entry at the end of its range, so the list needs a closing entry after the last glyph.
  const std::u16string text = platform::ArabicGlyphsToUnicode(
      glyphs_, {.bidi_override = true, .split_ligatures = font_.split_ligatures}, &glyph_starts_);
  arabic_box_->SetText(FromUtf16(text));
}

void KeyboardWindow::ChooseFont(bool ask) {
  // The old setting is kept because the box's text depends on it. The text and glyph_starts_ are
  // rebuilt only when it changes; otherwise the new font alone is enough and the selection is not
  // disturbed.
  const bool split = font_.split_ligatures;
  const std::optional<platform::LogFont> record = platform::FontFromSettings(
      ask, KeyboardFontKeys(), window_->Widget(), kDlgFont, ArabicChooserOptions());
  // Without a record the present font stays.
  if (!record) return;
  font_ = ArabicFontFor(*record);
  arabic_box_->SetFont(font_.font);
  if (font_.split_ligatures != split && !glyphs_.empty()) ShowArabicText();
}

void KeyboardWindow::CopyArabicText() {
  platform::Selection selection = arabic_box_->GetSel();
  if (selection.start == selection.end) {
    arabic_box_->SetSel(0, -1);
    // Read again, because -1 stands for the end of the text and the real positions are needed
    // below.
    selection = arabic_box_->GetSel();
  }
  const platform::GlyphRange glyphs =
      platform::GlyphsOfUnits(glyph_starts_, selection.start, selection.end);
  // With no glyph in the selection the clipboard keeps what it held, and glyph_starts_ is not
  // indexed.
  if (glyphs.begin >= glyphs.end) return;
  const std::u16string letters = SelectedArabicLetters(typed_, glyphs.begin, glyphs.end);
  const QString shown = arabic_box_->Text();
  const int from = glyph_starts_[glyphs.begin];
  // The piece is cut at glyph starts, so a split ligature is taken whole even when one of its
  // halves is selected. It gets an override of its own, which keeps a part of the text in drawing
  // order too.
  const QString forms = QChar(platform::kLeftToRightOverride) +
                        shown.mid(from, glyph_starts_[glyphs.end] - from) +
                        QChar(platform::kPopDirectionalFormatting);
  auto* data = new QMimeData;
  data->setText(FromUtf16(letters));
  data->setData(kPresentationFormsMime, forms.toUtf8());
  // The clipboard takes ownership of the data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
}

QString KeyMapToolTip() {
  QString html = QStringLiteral(
      "<p>Tombol (papan Jerman, <i>papan AS</i>) dan huruf Arab yang diketik:</p>"
      "<table cellspacing=\"1\">");
  QString keys;
  QString letters;
  // Closes one group as two table rows, the keys above and their letters below; with nothing
  // collected it adds nothing.
  const auto end_line = [&] {
    if (keys.isEmpty()) return;
    html += QStringLiteral("<tr>") + keys + QStringLiteral("</tr><tr>") + letters +
            QStringLiteral("</tr>");
    keys.clear();
    letters.clear();
  };
  const std::vector<KeyMapEntry> map = KeyMap();
  for (std::size_t i = 0; i < map.size(); ++i) {
    const KeyMapEntry& entry = map[i];
    // A new group starts where the keyboard row or the shift state changes, which relies on KeyMap
    // listing the entries of a group together.
    if (i > 0 && (entry.row != map[i - 1].row || entry.shifted != map[i - 1].shifted)) end_line();
    // The US label is added only where it differs: the key at code 29 shows z with y in italics,
    // the one at code 24 just q.
    keys += QStringLiteral("<td align=\"center\"><b>%1</b>%2</td>")
                .arg(HtmlEscaped(entry.german),
                     entry.us == entry.german
                         ? QString()
                         : QStringLiteral("&nbsp;<i>%1</i>").arg(HtmlEscaped(entry.us)));
    letters += QStringLiteral("<td align=\"center\" style=\"font-size:large\">%1</td>")
                   .arg(FromUtf16(entry.arabic).toHtmlEscaped());
  }
  // The loop closes a group only when the next one begins, so the last is closed here.
  end_line();
  html += QStringLiteral("</table>");
  return html;
}

}  // namespace keyboard
