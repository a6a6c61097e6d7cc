/*
 * Builds a pass's caption context from the collage's background and shadow switches, where any
 * nonzero switch means on.
 */
#include "text/textdrawcontext.h"

#include "document/collage.h"

namespace pictavo {

TextDrawContext TextDrawContext::ForScreen(const Collage& collage, QSize window) {
  // The screen is an output clipped to the whole window.
  return ForOutput(collage, QRect(QPoint(0, 0), window));
}

TextDrawContext TextDrawContext::ForOutput(const Collage& collage, const QRect& clip) {
  return {collage.textBackgroundOn != 0, collage.textShadowOn != 0, clip};
}

}  // namespace pictavo
