#pragma once

#include "model/canvas.h"

#include <QRect>

class QPainter;

namespace pictavo {

// Draws the collage into `page` (device pixels) of a surface whose whole area is `surface`,
// as printing and the full-screen preview show it: photos read again from their files at the
// page's scale, then the texts. A transparent page shows on white (the whole surface turns
// white), as does a page with a background picture under the picture; a page of one colour is
// filled within `page` only. A tiled pattern is laid at the page's pixel size and then scaled,
// so it repeats as often as on the exported page.
void DrawPageInto(Canvas& canvas, QPainter& painter, const QRect& surface, const QRect& page,
                  ShadowOrder shadows, LongWork& work = WaitInPlace());

}  // namespace pictavo
