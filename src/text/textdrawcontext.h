#pragma once

#include <QRect>
#include <QSize>

namespace pictavo {

struct Collage;

// What one drawing pass tells every caption: whether the background box and the shadow are
// drawn, and the output area the captions are clipped to. Each pass makes its own from the
// collage it draws.
struct TextDrawContext {
  bool backgroundOn = false;
  bool shadowOn = true;
  QRect clip;

  // The collage's captions on its window of `window` pixels.
  static TextDrawContext ForScreen(const Collage& collage, QSize window);
  // The collage's captions on an output, clipped to `clip` (the page in output pixels).
  static TextDrawContext ForOutput(const Collage& collage, const QRect& clip);

  friend bool operator==(const TextDrawContext&, const TextDrawContext&) = default;
};

}  // namespace pictavo
