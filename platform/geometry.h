#pragma once
// Points and rectangles in client pixels, as the programs give them: a
// rectangle is (left, top, right, bottom) with left and top inside and right
// and bottom outside.
//
//   PointInRect({1, 1}, {1, 1, 59, 32})    ⇒ true
//   PointInRect({59, 10}, {1, 1, 59, 32})  ⇒ false (right edge is outside)
//   Rect{5, 5, 5, 9}.Empty()               ⇒ true

namespace platform {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline bool PointInRect(Point p, const Rect& r) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace platform
