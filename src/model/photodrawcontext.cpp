/*
 * Builds the drawing settings for one pass from a Collage. ForOutput starts from ForScreen and
 * adds only the scale and offset.
 */
#include "model/photodrawcontext.h"

#include "document/collage.h"

namespace pictavo {

PhotoDrawContext PhotoDrawContext::ForScreen(const Collage& collage) {
  PhotoDrawContext context;
  // Cells of the grid and classic styles draw no border, so their width is 0.
  context.borderWidth = collage.style == CollageStyle::Free ? collage.borderWidth : 0;
  context.shadowOffsetX = collage.shadowOffsetX;
  context.shadowOffsetY = collage.shadowOffsetY;
  // The collage stores these flags as numbers; any non-zero value means on.
  context.borderOn = collage.borderOn != 0;
  context.shadowOn = collage.shadowOn != 0;
  return context;
}

PhotoDrawContext PhotoDrawContext::ForOutput(const Collage& collage, double scaleX, double scaleY,
                                             int offsetX, int offsetY) {
  PhotoDrawContext context = ForScreen(collage);
  context.scaleX = scaleX;
  context.scaleY = scaleY;
  context.offsetX = offsetX;
  context.offsetY = offsetY;
  return context;
}

}  // namespace pictavo
