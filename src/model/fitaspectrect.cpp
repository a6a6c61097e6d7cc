/*
 * Computes the centred rectangle of a given aspect ratio that fills a box edge to edge along one
 * axis; a cell uses it to crop its photo to the frame's shape.
 */
#include "model/geometry.h"

namespace pictavo {

EdgeRect FitAspectRect(int aspectWidth, int aspectHeight, int boxWidth, int boxHeight) {
  const double boxAspect = static_cast<double>(boxWidth) / boxHeight;
  const double wantedAspect = static_cast<double>(aspectWidth) / aspectHeight;
  if (boxAspect == wantedAspect) return {0, 0, boxWidth, boxHeight};
  if (boxAspect < wantedAspect) {
    // A box of 400 x 300 with aspect 2:1 gives a height of 200, so the result runs from top 50 to
    // bottom 250.
    const int height = Trunc(boxWidth / wantedAspect);
    return {0, (boxHeight - height) / 2, boxWidth, (boxHeight + height) / 2};
  }
  if (boxAspect > wantedAspect) {
    const int width = Trunc(wantedAspect * boxHeight);
    return {(boxWidth - width) / 2, 0, (boxWidth + width) / 2, boxHeight};
  }
  return {};  // a quotient is not a number
}

}  // namespace pictavo
