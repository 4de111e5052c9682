#pragma once
// The calendar's window "Kalender Masehi": a fixed 496 × 313 client area that
// shows BMP_MAIN, the mode switch and a page painted by PagePainter, with
// hot-spots on the picture. Settings come from the settings file when the
// window is made and go back to it from SaveSettings (the program calls it
// when its loop ends).
//
// One procedure, OnMessage, dispatches everything:
//   WM_CREATE      ⇒ today's date from Today(); its year and page
//   WM_PAINT       ⇒ BMP_MAIN, BMP_MAS or BMP_HIJ, PaintCalendar
//   WM_LBUTTONDOWN ⇒ with the palette open: a palette cell sets the targeted
//                    colour, anywhere else only covers the palette again;
//                    otherwise the first hot-spot (hot_spots.h) that holds
//                    the point: its key command, or today, print, language,
//                    opening the palette, the slider
//   WM_KEYDOWN     ⇒ by virtual key: Right/Left next/previous year (page 1),
//                    Down/Up next/previous page across years, Tab switches
//                    Gregorian/Hijri mode, Escape closes, T the next font
//                    type, B the next brush type, H the next Hijri scheme
//   WM_CHAR        ⇒ "+" and "-" move the Hijri day offset by one
//   WM_CLOSE       ⇒ destroys the window; WM_DESTROY posts the quit code 0
// Every command but Escape ends with PaintCalendar, drawn at once.
// Resting the mouse on the Hijri scheme strip shows what H and + / - do, in
// the calendar's language (HijriSchemeHelp).

#include <memory>
#include <string>

#include "calendar/calendar_state.h"
#include "platform/gui/window.h"
#include "platform/messages.h"

namespace calendar {

inline constexpr char kWindowClass[] = "Kalender Masehi";
inline constexpr int kClientWidth = 496;
inline constexpr int kClientHeight = 313;

class CalendarWindow : public platform::Procedure {
 public:
  // Creates the window (not yet shown) and reads the settings from
  // `settings_path`.
  explicit CalendarWindow(std::string settings_path);
  ~CalendarWindow() override;

  platform::Window& window() { return *window_; }
  const CalendarState& state() const { return state_; }

  void Show();
  // Runs the program's event loop until the window is gone, then saves the
  // settings; the loop's exit code.
  int Run();
  bool SaveSettings() const;

  bool OnMessage(const platform::Message& message) override;

 private:
  void OnPaint();
  void OnClick(platform::Point point);
  void OnPaletteClick(platform::Point point);
  void OpenPalette(platform::Point point);
  bool OnKey(int virtual_key);
  void OnChar(int character);
  void SetLanguage(int language);
  void PaintCalendar();

  class SchemeTip;

  std::string settings_path_;
  CalendarState state_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<SchemeTip> scheme_tip_;
};

}  // namespace calendar
