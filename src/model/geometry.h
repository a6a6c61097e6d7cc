#pragma once

// Small geometry types of the collage model. Frames are single-precision floats and every
// conversion to an integer truncates toward zero, so layouts give the same pixels everywhere.

namespace pictavo {

// A frame rectangle in window pixels (x, y, width, height).
struct FloatRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  friend bool operator==(const FloatRect&, const FloatRect&) = default;
};

// An integer rectangle given by its edges; right and bottom lie one past the last pixel.
struct EdgeRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const EdgeRect&, const EdgeRect&) = default;
};

// Truncation toward zero of a floating value, the one conversion the layouts use.
inline int Trunc(double value) { return static_cast<int>(value); }

// The pixel rectangle of a frame as the overlays outline it: the corner truncated, then the
// size added to the truncated corner.
inline EdgeRect TruncatedFrame(const FloatRect& frame) {
  const int left = Trunc(frame.x);
  const int top = Trunc(frame.y);
  return {left, top, Trunc(frame.width + static_cast<float>(left)),
          Trunc(frame.height + static_cast<float>(top))};
}

// The largest rectangle of aspect aspectWidth : aspectHeight centred in a box of
// boxWidth x boxHeight; (0, 0, 0, 0) when an aspect is undefined (such as 0 / 0).
EdgeRect FitAspectRect(int aspectWidth, int aspectHeight, int boxWidth, int boxHeight);

}  // namespace pictavo
