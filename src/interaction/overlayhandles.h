#pragma once

#include "model/geometry.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QTransform>

#include <vector>

namespace pictavo {

// The handles an overlay draws around an edited rectangle (L, T, R, B), numbered from 1:
// 1 to 8 are 5 x 5 squares at the corners and edge middles clockwise from the top-left corner,
// 9 is a 10 x 10 square in the middle, 10 the same 20 pixels above it.
inline constexpr int kHandleSide = 5;
inline constexpr int kCentreHandleSide = 10;
inline constexpr int kCentreHandle = 9;
inline constexpr int kUpperCentreHandle = 10;

// The first `count` handles (9 or 10) of `frame`; handle n is element n - 1.
std::vector<QRect> LayoutHandleRects(const EdgeRect& frame, int count);

// The centre about which an overlay turns its drawing: L + (R - L) x 0.5, T + (B - T) x 0.5.
QPointF RotationCentre(const EdgeRect& frame);
// The turn by `degrees` about that centre, with which an overlay draws its frame and handles.
QTransform TurnAboutCentre(const EdgeRect& frame, double degrees);

// The number of the first handle that holds `point` once the handles are turned by `degrees`
// about `centre`; 0 when none does.
int HitTestHandleRects(const std::vector<QRect>& handles, double degrees, QPointF centre,
                       QPoint point);

// The growth (width, height) of a frame resized symmetrically by dragging corner or edge
// handle 1 to 8 by (dx, dy); (0, 0) for any other handle.
QPoint FrameGrowth(int handle, int dx, int dy);

// The clockwise turn in degrees, about the integer centre `centre`, from the direction of
// `from` to the direction of `to`.
double TurnBetween(QPoint centre, QPoint from, QPoint to);

// The pointer's move from `from` to `to` along the axes of an item turned by `degrees`: x along
// its width, y along its height. Each point is rounded on its own, so the moves of a drag add
// up to the move from its first point to its last.
QPoint AxisDelta(double degrees, QPoint from, QPoint to);

// A turn needs the pointer at least this far from the centre: nearer, a pixel of movement
// would swing its direction by many degrees.
inline constexpr int kSteadyTurnRadius = 10;

// The turn of a gesture about a fixed centre. It follows the pointer's change of direction
// seen from the centre, counted only while the pointer is at least kSteadyTurnRadius away, so
// the item never jumps: the turn starts where the pointer first gets that far (or at the press
// when it is), and pauses while the pointer is nearer.
class TurnTracker {
 public:
  void Start(QPoint centre, QPoint press);
  // The turn in degrees (clockwise on the screen) since the start, with the pointer at `point`.
  double MoveTo(QPoint point);
  double Degrees() const { return degrees_; }

 private:
  QPoint centre_;
  QPoint from_;
  bool hasFrom_ = false;
  double degrees_ = 0;
};

// A committed angle brought into range once before a new turn is added to it: 360 or more
// loses 360, then -360 or less gains 360.
double AngleInRange(double degrees);

}  // namespace pictavo
