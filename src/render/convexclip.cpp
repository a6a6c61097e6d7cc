/*
 * Clips one convex polygon by another, cutting it along each edge of the clip in turn. The sign of
 * the clip's area, which follows its winding, decides which side of each edge counts as inside.
 */
#include "render/convexclip.h"

namespace pictavo {
namespace {

// Zero when p lies on the line a -> b; the sign tells which side it is on.
double Cross(QPointF a, QPointF b, QPointF p) {
  return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

// This is the shoelace sum. The unit square (0,0),(1,0),(1,1),(0,1) sums to 2 and gives area 1;
// the reverse order gives -1.
double SignedArea(const QPolygonF& polygon) {
  double sum = 0;
  for (qsizetype i = 0; i < polygon.size(); ++i) {
    const QPointF a = polygon[i];
    const QPointF b = polygon[(i + 1) % polygon.size()];
    sum += a.x() * b.y() - b.x() * a.y();
  }
  return sum / 2;
}

// Keeps the part of `polygon` on the inner side of the line a -> b (`side` +1 or -1).
QPolygonF CutAlong(const QPolygonF& polygon, QPointF a, QPointF b, double side) {
  QPolygonF kept;
  for (qsizetype i = 0; i < polygon.size(); ++i) {
    const QPointF p = polygon[i];
    const QPointF q = polygon[(i + 1) % polygon.size()];
    const double dp = side * Cross(a, b, p);
    const double dq = side * Cross(a, b, q);
    // Points on the line are kept. A crossing adds the point at fraction dp / (dp - dq) along p ->
    // q: dp 2 and dq -1 give 2/3. The signs differ there, so the divisor is never zero.
    if (dp >= 0) kept.append(p);
    if ((dp >= 0) != (dq >= 0)) kept.append(p + (q - p) * (dp / (dp - dq)));
  }
  return kept;
}

}  // namespace

QPolygonF IntersectConvex(const QPolygonF& subject, const QPolygonF& clip) {
  const double area = SignedArea(clip);
  // A clip with no area, such as collinear points, yields nothing.
  if (area == 0) return {};
  const double side = area > 0 ? 1 : -1;
  QPolygonF result = subject;
  // Once everything is cut away, later edges are skipped.
  for (qsizetype i = 0; i < clip.size() && !result.isEmpty(); ++i) {
    result = CutAlong(result, clip[i], clip[(i + 1) % clip.size()], side);
  }
  return result;
}

}  // namespace pictavo
