#include "model/canvas.h"

namespace pictavo {

// The page has no text items yet; the screen paint and the layer caches draw them here.
void Canvas::DrawTexts(QPainter&) {}

}  // namespace pictavo
