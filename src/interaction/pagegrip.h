#pragma once

#include "model/geometry.h"

#include <QPoint>
#include <QSize>

namespace pictavo {

// How far a moved photo or caption must still reach into the page, so that it can be pressed
// again once it is no longer selected.
inline constexpr int kPageGrip = 10;

// Whether `frame` turned by `degrees` about its centre reaches at least kPageGrip pixels into a
// page of `page` size. On a page too small to hold such a margin every frame does.
bool ReachesIntoPage(const FloatRect& frame, double degrees, QSize page);

// The part of the move `move` of `frame` that keeps it reaching into the page: the horizontal
// move is cut back as far as needed, then the vertical one, so a frame at the edge still slides
// along it. A frame that did not reach into the page before moves freely.
QPoint KeepReachingIntoPage(const FloatRect& frame, double degrees, QSize page, QPoint move);

}  // namespace pictavo
