/*
 * Handle geometry for the overlays: it lays out handle squares, hit-tests them turned about the
 * frame centre, maps a handle drag to frame growth, and converts pointer moves into item axes.
 * TurnTracker sums a turn step by step from the pointer's direction as seen from a fixed centre.
 */
#include "interaction/overlayhandles.h"

#include "render/quality.h"

#include <QPolygonF>

#include <cmath>

namespace pictavo {
namespace {

constexpr double kPi = 3.1415926535;

}  // namespace

std::vector<QRect> LayoutHandleRects(const EdgeRect& frame, int count) {
  const int l = frame.left;
  const int t = frame.top;
  const int r = frame.right;
  const int b = frame.bottom;
  // This centres an edge handle. With left 0 and right 100 it gives (100 - 5) / 2 = 47 in integer
  // division.
  const int midX = l + (r - l - kHandleSide) / 2;
  const int midY = t + (b - t - kHandleSide) / 2;
  const int s = kHandleSide;
  std::vector<QRect> handles = {
      QRect(l, t, s, s),        QRect(midX, t, s, s),      QRect(r - s, t, s, s),
      QRect(r - s, midY, s, s), QRect(r - s, b - s, s, s), QRect(midX, b - s, s, s),
      QRect(l, b - s, s, s),    QRect(l, midY, s, s),
  };
  const QRect centre(l + (r - l - kCentreHandleSide) / 2, t + (b - t - kCentreHandleSide) / 2,
                     kCentreHandleSide, kCentreHandleSide);
  handles.push_back(centre);
  if (count >= kUpperCentreHandle) handles.push_back(centre.translated(0, -20));
  return handles;
}

QPointF RotationCentre(const EdgeRect& frame) {
  return {frame.left + (frame.right - frame.left) * 0.5f,
          frame.top + (frame.bottom - frame.top) * 0.5f};
}

QTransform TurnAboutCentre(const EdgeRect& frame, double degrees) {
  const QPointF centre = RotationCentre(frame);
  return RotationAbout(degrees, centre.x(), centre.y());
}

int HitTestHandleRects(const std::vector<QRect>& handles, double degrees, QPointF centre,
                       QPoint point) {
  const QTransform turn = RotationAbout(degrees, centre.x(), centre.y());
  // A pixel belongs to a handle when its centre lies inside the turned square.
  const QPointF pixel(point.x() + 0.5, point.y() + 0.5);
  for (size_t i = 0; i < handles.size(); ++i) {
    const QPolygonF turned = turn.map(QPolygonF(QRectF(handles[i])));
    // The first match wins, so where handles overlap in a small frame, the lower number is
    // returned.
    if (turned.containsPoint(pixel, Qt::OddEvenFill)) return static_cast<int>(i) + 1;
  }
  return 0;
}

QPoint FrameGrowth(int handle, int dx, int dy) {
  switch (handle) {
    case 1:
      // The frame grows about its centre, so a left or top handle counts a move outward as growth.
      // For example, handle 1 dragged by (-3, -2) gives (3, 2).
      return {-dx, -dy};
    case 2:
      return {0, -dy};
    case 3:
      return {dx, -dy};
    case 4:
      return {dx, 0};
    case 5:
      return {dx, dy};
    case 6:
      return {0, dy};
    case 7:
      return {-dx, dy};
    case 8:
      return {-dx, 0};
    default:
      return {};
  }
}

double TurnBetween(QPoint centre, QPoint from, QPoint to) {
  // The y axis is negated for screen coordinates, so a0 - a1 is positive clockwise. With centre
  // (0,0), from (10,0) and to (0,10), a0 is 0, a1 is -90, and the turn is 90.
  const double a0 = std::atan2(centre.y() - from.y(), from.x() - centre.x()) * 180 / kPi;
  const double a1 = std::atan2(centre.y() - to.y(), to.x() - centre.x()) * 180 / kPi;
  return a0 - a1;
}

QPoint AxisDelta(double degrees, QPoint from, QPoint to) {
  const QTransform back = QTransform().rotate(-degrees);
  return back.map(QPointF(to)).toPoint() - back.map(QPointF(from)).toPoint();
}

namespace {

bool FarEnoughToTurn(QPoint centre, QPoint point) {
  const QPoint offset = point - centre;
  return QPoint::dotProduct(offset, offset) >= kSteadyTurnRadius * kSteadyTurnRadius;
}

}  // namespace

void TurnTracker::Start(QPoint centre, QPoint press) {
  centre_ = centre;
  degrees_ = 0;
  hasFrom_ = FarEnoughToTurn(centre, press);
  from_ = press;
}

double TurnTracker::MoveTo(QPoint point) {
  // Near the centre the direction is dropped, so the next distant point starts afresh instead of
  // jumping from the old direction.
  if (!FarEnoughToTurn(centre_, point)) {
    hasFrom_ = false;
    return degrees_;
  }
  if (hasFrom_) {
    // The shorter way round between two directions: a move never turns by more than half.
    double step = TurnBetween(centre_, from_, point);
    // For example, a step of 350 becomes -10.
    if (step > 180) step -= 360;
    if (step <= -180) step += 360;
    degrees_ += step;
  }
  from_ = point;
  hasFrom_ = true;
  return degrees_;
}

double AngleInRange(double degrees) {
  if (degrees >= 360) degrees -= 360;
  if (degrees <= -360) degrees += 360;
  return degrees;
}

}  // namespace pictavo
