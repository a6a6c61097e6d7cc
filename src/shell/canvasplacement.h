#pragma once

#include <QRect>
#include <QSize>

namespace pictavo {

// Where the canvas goes in a view of `view` size: the largest rectangle of the page's aspect
// inside the middle 96 % of the view, centred.
QRect CanvasPlacement(QSize view, QSize page);

}  // namespace pictavo
