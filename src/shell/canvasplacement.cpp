/*
 * Places the canvas at the largest size of the page's shape that fits in the middle 96% of the
 * view, centred.
 */
#include "shell/canvasplacement.h"

#include "model/geometry.h"

namespace pictavo {

QRect CanvasPlacement(QSize view, QSize page) {
  // Example: a 1000x500 view gives a 960x480 box at (20, 10), and the fitted page is then centred
  // inside that box.
  const int boxWidth = Trunc(view.width() * 0.96);
  const int boxHeight = Trunc(view.height() * 0.96);
  const int left = (view.width() - boxWidth) / 2;
  const int top = (view.height() - boxHeight) / 2;
  const EdgeRect fitted = FitAspectRect(page.width(), page.height(), boxWidth, boxHeight);
  return QRect(left + (boxWidth - fitted.Width()) / 2, top + (boxHeight - fitted.Height()) / 2,
               fitted.Width(), fitted.Height());
}

}  // namespace pictavo
