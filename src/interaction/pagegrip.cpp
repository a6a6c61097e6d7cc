/*
 * Keeps a moved frame reaching into the page. ReachesIntoPage turns the frame's rectangle about
 * its centre with RotationAbout and tests that polygon against the page shrunk by kPageGrip on
 * every side. KeepReachingIntoPage feeds that test to a binary search on each axis, finding the
 * horizontal step first and searching the vertical one with it applied.
 */
#include "interaction/pagegrip.h"

#include "render/quality.h"

#include <QPolygonF>

#include <cstdlib>

namespace pictavo {
namespace {

FloatRect Shifted(FloatRect frame, int dx, int dy) {
  frame.x += static_cast<float>(dx);
  frame.y += static_cast<float>(dy);
  return frame;
}

// The longest part of `total` (same sign) that `allowed` accepts, when it accepts 0: a binary
// search, as a fast drag can ask for hundreds of pixels at once.
template <class Allowed>
int LongestAllowed(int total, Allowed allowed) {
  // `good` is always an accepted length and `bad` a refused one: for `total` 300 where up to 120
  // is accepted, the halving closes in until `good` is 120 and `bad` is 121.
  if (allowed(total)) return total;
  const int sign = total < 0 ? -1 : 1;
  int good = 0;
  int bad = std::abs(total);
  while (bad - good > 1) {
    const int middle = (good + bad) / 2;
    if (allowed(sign * middle)) {
      good = middle;
    } else {
      bad = middle;
    }
  }
  return sign * good;
}

}  // namespace

bool ReachesIntoPage(const FloatRect& frame, double degrees, QSize page) {
  // The shrunk page would have no width or height left, so nothing could be tested against it.
  if (page.width() <= 2 * kPageGrip || page.height() <= 2 * kPageGrip) return true;
  const QTransform turn =
      RotationAbout(degrees, frame.x + frame.width * 0.5, frame.y + frame.height * 0.5);
  const QPolygonF turned = turn.map(QPolygonF(QRectF(frame.x, frame.y, frame.width, frame.height)));
  const QPolygonF inner(QRectF(kPageGrip, kPageGrip, page.width() - 2 * kPageGrip,
                               page.height() - 2 * kPageGrip));
  return turned.intersects(inner);
}

QPoint KeepReachingIntoPage(const FloatRect& frame, double degrees, QSize page, QPoint move) {
  // A frame already outside the inner page would refuse every step, so its move is left whole.
  if (!ReachesIntoPage(frame, degrees, page)) return move;
  const int dx = LongestAllowed(move.x(), [&](int step) {
    return ReachesIntoPage(Shifted(frame, step, 0), degrees, page);
  });
  const int dy = LongestAllowed(move.y(), [&](int step) {
    return ReachesIntoPage(Shifted(frame, dx, step), degrees, page);
  });
  return {dx, dy};
}

}  // namespace pictavo
