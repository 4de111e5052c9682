#pragma once
// Named bitmap resources. A program's artwork is a set of SVG files compiled
// into its Qt resources under ":/bitmaps/", one file per bitmap, named after
// the bitmap ("BMP_BALK.svg", "2301.svg" for numbered resources). Each SVG
// declares its exact size in pixels (width and height attributes), which is
// the size the programs lay out with; on a screen with a device pixel ratio
// above 1 the picture is rendered sharper at the same logical size. An SVG's
// <title> (the word a button's picture carries) comes with the image as its
// text "Title".
//
//   LoadBitmap("BMP_FRISCH")  ⇒ a 152 × 35 image
//   LoadBitmap("2301")        ⇒ the OK button's picture at rest
//   LoadBitmap("NO_SUCH")     ⇒ a null image

#include <QImage>
#include <QSize>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// The bitmap at its own logical size, rendered for `device_pixel_ratio`
// (the returned image carries that ratio). Null when no such bitmap exists.
QImage LoadBitmap(std::string_view name, qreal device_pixel_ratio = 1.0);

// The bitmap's logical size; an empty size when no such bitmap exists.
QSize BitmapSize(std::string_view name);

// Renders the named bitmaps, each at its ratio, on a thread of its own, so
// that those of a window's first paint are ready by the time it paints (an
// SVG with words loads its font first: milliseconds). LoadBitmap of one the
// thread is rendering waits for it; one it has not begun is rendered by the
// load itself and passed over by the thread. The thread is waited for when the
// returned object goes, which must be before the application object does.
class BitmapsAhead {
 public:
  ~BitmapsAhead();

 private:
  friend std::unique_ptr<BitmapsAhead> RenderBitmapsAhead(
      std::vector<std::pair<std::string, qreal>> bitmaps);
  std::thread thread_;
};
[[nodiscard]] std::unique_ptr<BitmapsAhead> RenderBitmapsAhead(
    std::vector<std::pair<std::string, qreal>> bitmaps);

}  // namespace platform
