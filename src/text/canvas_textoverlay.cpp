/*
 * Creates the text overlay on first use and reattaches it to each newly selected text; hiding
 * keeps it for reuse.
 */
#include "model/canvas.h"
#include "text/ajtext.h"

namespace pictavo {

void Canvas::ShowTextOverlay() {
  if (!selectedText) return;
  if (!textOverlay) textOverlay = new AjText(*this);  // owned by this window
  textOverlay->Attach(selectedText);
}

void Canvas::HideTextOverlay() {
  if (textOverlay) textOverlay->Hide();
}

}  // namespace pictavo
