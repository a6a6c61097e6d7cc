#pragma once

#include <QPolygonF>

namespace pictavo {

// The part of the convex polygon `subject` that lies inside the convex polygon `clip` (either
// winding), by cutting `subject` along each edge of `clip` in turn. Unlike QPainterPath's
// boolean operations this never loses the overlap when edges coincide up to rounding: such an
// edge simply keeps the subject's side. Empty when they do not overlap.
QPolygonF IntersectConvex(const QPolygonF& subject, const QPolygonF& clip);

}  // namespace pictavo
