/*
 * Runs the calendar window around one CalendarState, which messages change and the painter reads.
 * OnMessage sends clicks to OnClick, which looks up a hot-spot; spots that stand for a key are
 * passed to OnKey, so mouse and keyboard share the same code. While the palette is open, the next
 * click goes to it before any hot-spot is tried. Changes are drawn at once on the window's surface
 * instead of waiting for a paint message. Settings are read in the constructor and written when
 * Run's loop ends.
 */
#include "calendar/calendar_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "calendar/clock.h"
#include "calendar/hot_spots.h"
#include "calendar/page_painter.h"
#include "calendar/resources/strings.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/message_box.h"
#include "platform/gui/qt_text.h"

namespace calendar {

using platform::Message;

// The tool tip of the Hijri scheme strip; elsewhere the client area has none.
class CalendarWindow::SchemeTip : public QObject {
 public:
  // Keeps a reference to the state, so every tip is worded from the settings of that moment. The
  // window declares state_ and window_ before scheme_tip_, so both outlive this object.
  SchemeTip(QWidget* client, const CalendarState& state) : client_(client), state_(state) {
    client->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // False lets the event go on to the client widget; only tool tip events are taken over here.
    if (watched != client_ || event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QRect strip(kSchemeStrip.left, kSchemeStrip.top, kSchemeStrip.Width(),
                      kSchemeStrip.Height());
    if (strip.contains(help->pos())) {
      // Passing the strip as the tip's area makes Qt hide the tip once the mouse leaves it.
      QToolTip::showText(help->globalPos(), platform::ToQString(HijriSchemeHelp(state_.settings)),
                         client_, strip);
    } else {
      QToolTip::hideText();
    }
    return true;
  }

 private:
  QWidget* client_;
  const CalendarState& state_;
};

CalendarWindow::CalendarWindow(std::string settings_path)
    : settings_path_(std::move(settings_path)) {
  platform::WindowOptions options;
  options.title = kWindowClass;
  options.client_width = kClientWidth;
  options.client_height = kClientHeight;
  options.sizing = platform::Sizing::kFixed;
  options.maximise_box = false;
  options.background = platform::SystemColour(platform::COLOR_WINDOW);
  window_ = std::make_unique<platform::Window>(this, options);
  window_->SetIcon("ICO_MAIN");
  window_->Widget()->move(70, 100);
  window_->Create();
  state_.settings = LoadCalendarSettings(settings_path_);
  // Must follow the loading of the settings, which decide the language. Each language owns a block
  // of text numbers starting at its number times 1000, so language 2 starts at 2000.
  state_.texts = LoadLanguageTexts(state_.settings.EffectiveLanguage() * 1000);
  scheme_tip_ = std::make_unique<SchemeTip>(window_->Client(), state_);
}

// Defined here because destroying the unique_ptr needs the complete SchemeTip, which the header
// only declares.
CalendarWindow::~CalendarWindow() = default;

void CalendarWindow::Show() { window_->Show(); }

int CalendarWindow::Run() {
  // If the window is already gone the event loop is not entered and the code is 0. The settings
  // are saved either way.
  const int code = window_->IsDestroyed() ? 0 : QApplication::exec();
  SaveSettings();
  return code;
}

bool CalendarWindow::SaveSettings() const {
  return SaveCalendarSettings(state_.settings, settings_path_);
}

bool CalendarWindow::OnMessage(const Message& message) {
  switch (message.message) {
    case platform::WM_CREATE:
      state_.today = Today();
      state_.position = PageOfDate(state_.today);
      return true;
    case platform::WM_PAINT: OnPaint(); return false;
    case platform::WM_LBUTTONDOWN: OnClick(message.point); return true;
    case platform::WM_KEYDOWN: return OnKey(message.code);
    case platform::WM_CHAR: OnChar(message.code); return true;
    case platform::WM_CLOSE: window_->Destroy(); return true;
    case platform::WM_DESTROY: platform::PostQuitMessage(0); return true;
    default: return false;
  }
}

void CalendarWindow::PaintCalendar() {
  PagePainter painter(window_->Dc(), state_);
  // The painter returns the caption that goes with the page it drew, so title and page change
  // together.
  window_->SetTitle(
      painter.PaintCalendar(state_.position.page, state_.position.year, state_.settings.font_type));
}

void CalendarWindow::OnPaint() {
  platform::Surface& dc = window_->Dc();
  // The order matters: the background covers the client area, so the mode picture and the page
  // must be drawn after it.
  dc.BlitBitmap(0, 0, "BMP_MAIN");
  dc.BlitBitmap(408, 66, state_.settings.Gregorian() ? "BMP_MAS" : "BMP_HIJ");
  PaintCalendar();
}

void CalendarWindow::OnClick(platform::Point point) {
  if (state_.palette_open) {
    OnPaletteClick(point);
    return;
  }
  const HotSpot* spot = HotSpotAt(point, state_.settings.Gregorian());
  if (spot == nullptr) return;
  platform::Surface& dc = window_->Dc();
  if (spot->inverted) dc.InvertRect(spot->rect);
  switch (spot->action) {
    case HotSpotAction::kKey: OnKey(spot->key); break;
    case HotSpotAction::kToday:
      // Reads the clock again, so a window left open past midnight still jumps to the current day.
      state_.today = Today();
      state_.position = PageOfDate(state_.today);
      PaintCalendar();
      break;
    case HotSpotAction::kPrint:
      platform::MessageBox(window_->Widget(), kNoPrintText, kCaptionNotice, platform::MB_ICONHAND);
      // No repaint follows the notice, so inverting the same rectangle again undoes the highlight
      // drawn before the switch.
      dc.InvertRect(spot->rect);
      break;
    case HotSpotAction::kLanguage: SetLanguage(spot->language); break;
    case HotSpotAction::kPaletteGregorian:
    case HotSpotAction::kPaletteHijri: OpenPalette(point); break;
    case HotSpotAction::kSlider:
      state_.position.page = SliderPage(state_.position.page, point.x);
      PaintCalendar();
      break;
  }
}

void CalendarWindow::OpenPalette(platform::Point point) {
  state_.palette_open = true;
  window_->Dc().BlitBitmap(kPaletteOrigin.x, kPaletteOrigin.y, "BMP_PAL");
  // When the point matches no target, the previous target is kept.
  if (const auto target = PaletteTargetAt(point, state_.settings.Gregorian()))
    state_.palette_target = *target;
}

void CalendarWindow::OnPaletteClick(platform::Point point) {
  // Cleared before the cell is looked up, so a click that misses the palette closes it too and
  // leaves the colours alone.
  state_.palette_open = false;
  const auto cell = PaletteIndexAt(point);
  if (!cell) {
    window_->Dc().BlitBitmap(404, 89, "BMP_UPDWN");
    return;
  }
  // The target 0..3 is shifted by the mode: target 1 changes colour 3 in Gregorian mode and colour
  // 1 in Hijri mode.
  const int entry = state_.palette_target + (state_.settings.Gregorian() ? 2 : 0);
  state_.settings.colours[entry] = PaletteColours[*cell];
  PaintCalendar();
}

void CalendarWindow::SetLanguage(int language) {
  // Stored first, because EffectiveLanguage is then asked which texts to load.
  state_.settings.language = static_cast<std::uint8_t>(language);
  state_.texts = LoadLanguageTexts(state_.settings.EffectiveLanguage() * 1000);
  PaintCalendar();
}

// Commands that break out of the switch share the repaint at the end. An unknown key returns false
// and draws nothing.
bool CalendarWindow::OnKey(int virtual_key) {
  CalendarSettings& settings = state_.settings;
  switch (virtual_key) {
    case platform::VK_RIGHT: state_.position = StepYear(state_.position, +1); break;
    case platform::VK_LEFT: state_.position = StepYear(state_.position, -1); break;
    case platform::VK_DOWN: state_.position = StepPage(state_.position, +1); break;
    case platform::VK_UP: state_.position = StepPage(state_.position, -1); break;
    case platform::VK_TAB:
      platform::MessageBeep(-1);
      // Flipped before the picture is drawn, since both the picture and the repainted page depend
      // on the new mode.
      settings.mode_masehi = settings.Gregorian() ? 0 : 1;
      window_->Dc().BlitBitmap(408, 66, settings.Gregorian() ? "BMP_MAS" : "BMP_HIJ");
      break;
    case platform::VK_ESCAPE:
      platform::MessageBeep(-1);
      window_->Destroy();
      // Returns here because the window has just been destroyed and must not be painted.
      return true;
    // Cycles through 0, 1 and 2; the comparison also brings any larger value back to 0.
    case kKeyT: settings.font_type = settings.font_type >= 2 ? 0 : settings.font_type + 1; break;
    case kKeyB: settings.brush_type = settings.brush_type >= 4 ? 0 : settings.brush_type + 1; break;
    case kKeyH:
      settings.hijri_scheme = (static_cast<int>(settings.Scheme()) + 1) % kHijriSchemeCount;
      break;
    default: return false;
  }
  PaintCalendar();
  return true;
}

void CalendarWindow::OnChar(int character) {
  if (character != '+' && character != '-') return;
  CalendarSettings& settings = state_.settings;
  // The sign comes from the typed character, not a virtual key, so it does not matter which key
  // produces it. At either limit the clamp leaves the offset where it is.
  settings.hijri_day_offset =
      ClampHijriDayOffset(settings.DayOffset() + (character == '+' ? 1 : -1));
  PaintCalendar();
}

}  // namespace calendar
