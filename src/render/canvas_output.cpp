/*
 * Draws one OutputPass onto a painter at the pass's scale, offset by an origin. The photos go down
 * first, each with its shadow, then every text over them. Photos are fetched from the pass by
 * index as they are drawn, and the pass records missing or failed photos in outputShortfalls.
 */
#include "model/canvas.h"
#include "render/outputpass.h"
#include "render/quality.h"

#include <QPainter>

namespace pictavo {

void Canvas::DrawOutputPass(OutputPass& pass, QPainter& painter, int originX, int originY,
                            const QRect& textClip, LongWork& work, ShadowOrder shadows) {
  // Missing photos are noted before any drawing starts.
  pass.NoteMissingPhotos(outputShortfalls);
  const Collage& drawn = pass.Drawn();
  const double scaleX = pass.ScaleX();
  const double scaleY = pass.ScaleY();
  const PhotoDrawContext photoContext =
      PhotoDrawContext::ForOutput(drawn, scaleX, scaleY, originX, originY);
  const TextDrawContext textContext = TextDrawContext::ForOutput(drawn, textClip);
  const PageScale& textScale = pass.TextScale();
  const PhotoList& items = drawn.PhotosOf(drawn.style);

  SetQualityHints(painter);
  // AllFirst puts every shadow under every photo; EachBeforeItsPhoto lets a later photo's shadow
  // fall on earlier photos.
  if (shadows == ShadowOrder::AllFirst) {
    for (const auto& item : items) item->DrawShadow(painter, drawn.shadowColor, photoContext);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (shadows == ShadowOrder::EachBeforeItsPhoto)
      items[i]->DrawShadow(painter, drawn.shadowColor, photoContext);
    items[i]->DrawFull(painter, drawn.borderColor, pass.Photo(i, work, outputShortfalls),
                       photoContext);
  }
  // The texts lie over all photos.
  for (const auto& text : drawn.TextsOf(drawn.style)) {
    text->Draw(painter, textContext, originX, originY, scaleX, scaleY, textScale);
  }
}

}  // namespace pictavo
