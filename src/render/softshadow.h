#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

namespace pictavo {

// A soft shadow: a rounded rectangle of `box` (window units) with corners of `cornerDiameter`,
// in `color` at alpha 200 inside, fading to alpha 0 at its rim. `fade` is the fraction of the
// way from the rim to the centre over which it fades (0 < fade <= 1). The image is rendered at
// `scaleX` x `scaleY` device pixels per unit, to be drawn back into the box.
QImage RenderSoftShadow(QSize box, int cornerDiameter, double fade, QRgb color, double scaleX,
                        double scaleY);

}  // namespace pictavo
