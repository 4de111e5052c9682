// The cost of painting a calendar page: PaintCalendar into an offscreen
// surface in each mode and scheme, a whole paint cycle's drawing with the
// background, and a key command in a shown window, where every piece drawn
// reaches the screen at once.
//
//   calendar_gui_bench     (runs on the offscreen platform unless told otherwise)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "calendar/calendar_window.h"
#include "calendar/clock.h"
#include "calendar/page_painter.h"
#include "platform/gui/surface.h"
#include "platform/messages.h"

namespace calendar {
namespace {

CalendarState StateFor(int mode_masehi, int scheme) {
  CalendarState state;
  state.settings.mode_masehi = static_cast<std::int16_t>(mode_masehi);
  state.settings.hijri_scheme = scheme;
  state.texts = LoadLanguageTexts(1000);
  state.today = {.year = 1995, .day = 10, .month = 1};
  return state;
}

void BM_PaintCalendar(benchmark::State& run, int mode_masehi, int scheme) {
  platform::Surface dc(QSize(kClientWidth, kClientHeight));
  const CalendarState state = StateFor(mode_masehi, scheme);
  PagePainter painter(dc, state);
  int page = 0;
  for (auto _ : run) {
    benchmark::DoNotOptimize(painter.PaintCalendar(page % 3 + 1, 1995, 1));
    ++page;
  }
}
BENCHMARK_CAPTURE(BM_PaintCalendar, Gregorian, 1, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintCalendar, HijriBuiltIn, 0, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintCalendar, HijriUmmAlQura, 0, 2)->Unit(benchmark::kMicrosecond);

void BM_WholePage(benchmark::State& run) {
  platform::Surface dc(QSize(kClientWidth, kClientHeight));
  const CalendarState state = StateFor(1, 0);
  PagePainter painter(dc, state);
  for (auto _ : run) {
    dc.BlitBitmap(0, 0, "BMP_MAIN");
    dc.BlitBitmap(408, 66, "BMP_MAS");
    benchmark::DoNotOptimize(painter.PaintCalendar(1, 1995, 1));
  }
}
BENCHMARK(BM_WholePage)->Unit(benchmark::kMicrosecond);

void BM_KeyInShownWindow(benchmark::State& run) {
  QTemporaryDir dir;
  FixedToday today(CalendarDate{.year = 1995, .day = 10, .month = 1});
  CalendarWindow window((dir.path() + "/almanu.ini").toStdString());
  window.Show();
  window.window().UpdateWindow();
  for (auto _ : run)
    window.OnMessage(platform::Message::Key(platform::WM_KEYDOWN, platform::VK_DOWN));
}
BENCHMARK(BM_KeyInShownWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace calendar

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
