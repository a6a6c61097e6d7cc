#pragma once

namespace pictavo {

struct Collage;

// What one drawing pass tells every photo item: the border and shadow the items are drawn
// with, and where the pass puts a window pixel (output = window * scale + offset). Each pass
// makes its own from the collage it draws, so passes never see each other's settings.
struct PhotoDrawContext {
  // The border is drawn around Free photos only; cells get none, and their shadow is not
  // widened by it.
  int borderWidth = 0;
  int shadowOffsetX = 0;
  int shadowOffsetY = 0;
  bool borderOn = false;
  bool shadowOn = false;
  double scaleX = 1.0;
  double scaleY = 1.0;
  int offsetX = 0;
  int offsetY = 0;

  // The collage drawn on its window, at window scale.
  static PhotoDrawContext ForScreen(const Collage& collage);
  // The collage drawn onto an output whose pixel is `scaleX` x `scaleY` window pixels, with
  // the window's origin at (offsetX, offsetY).
  static PhotoDrawContext ForOutput(const Collage& collage, double scaleX, double scaleY,
                                    int offsetX, int offsetY);

  // Whether the border or the shadow changes how an item is drawn.
  bool BorderActive() const { return borderOn && borderWidth != 0; }
  bool ShadowActive() const { return shadowOn && (shadowOffsetX != 0 || shadowOffsetY != 0); }

  friend bool operator==(const PhotoDrawContext&, const PhotoDrawContext&) = default;
};

}  // namespace pictavo
