/*
 * Handles the canvas's keys. Escape cancels whatever gesture runs: overlay drags are checked
 * first, then text and Free photo drags driven by the canvas itself. The arrow keys nudge the
 * selected text or Free photo by 1 pixel, or by 10 with Shift. Delete removes the selection. A key
 * HandleKey does not take returns false and goes on to QWidget's default handling.
 */
#include "interaction/cadjust.h"
#include "interaction/cadjustfreepic.h"
#include "interaction/csplitadjust.h"
#include "interaction/pagegrip.h"
#include "model/canvas.h"
#include "text/ajtext.h"
#include "text/textpanel.h"

#include <QKeyEvent>

namespace pictavo {
namespace {

constexpr int kSmallStep = 1;
constexpr int kLargeStep = 10;

// This returns a photo only in the Free style and only for an index inside freePhotos.
CImgRect* SelectedFreePhoto(Canvas& canvas) {
  if (canvas.collage.style != CollageStyle::Free || canvas.selectedIndex < 0 ||
      canvas.selectedIndex >= static_cast<int>(canvas.collage.freePhotos.size())) {
    return nullptr;
  }
  return canvas.collage.freePhotos[static_cast<size_t>(canvas.selectedIndex)].get();
}

void EndPointerCapture(Canvas& canvas) {
  // The grab is released only when the canvas holds it.
  if (QWidget::mouseGrabber() == &canvas) canvas.releaseMouse();
  canvas.unsetCursor();
}

// Escape: the gesture in progress stops and its item goes back to where the press found it.
bool CancelGesture(Canvas& canvas) {
  if (canvas.adjust && canvas.adjust->dragging) {
    canvas.adjust->CancelGesture();
    return true;
  }
  if (canvas.adjustFreePic && canvas.adjustFreePic->dragging) {
    canvas.adjustFreePic->CancelGesture();
    return true;
  }
  if (canvas.splitAdjust && canvas.splitAdjust->dragging) {
    canvas.splitAdjust->CancelGesture();
    return true;
  }
  if (canvas.textOverlay && canvas.textOverlay->dragging) {
    canvas.textOverlay->CancelGesture();
    return true;
  }
  // A text or Free photo moved by the canvas has travelled from the press point to the
  // last pointer position.
  const float backX = static_cast<float>(canvas.pressPoint.x() - canvas.lastMouseX);
  const float backY = static_cast<float>(canvas.pressPoint.y() - canvas.lastMouseY);
  if (canvas.textDragging && canvas.selectedText) {
    canvas.selectedText->box.x += backX;
    canvas.selectedText->box.y += backY;
    canvas.textDragging = 0;
    canvas.textDragCache = 0;
    EndPointerCapture(canvas);
    canvas.ShowTextOverlay();
    canvas.update();
    return true;
  }
  CImgRect* photo = SelectedFreePhoto(canvas);
  if (canvas.photoPressed && photo) {
    photo->frame.x += backX;
    photo->frame.y += backY;
    photo->UpdateImageMapping();
    canvas.photoPressed = 0;
    canvas.photoDragCache = 0;
    EndPointerCapture(canvas);
    canvas.ShowPhotoOverlay(photo, HighlightMode::Keep);
    canvas.update();
    return true;
  }
  return false;
}

// The arrow keys move the selected text or Free photo.
bool Nudge(Canvas& canvas, int dx, int dy) {
  // A nudge during a pointer gesture would fight the drag, so it is refused and the key goes on to
  // QWidget.
  if (canvas.GestureRunning()) return false;
  // Neither may leave the page wholly: it could not be pressed again.
  if (canvas.selectedText) {
    CTextPanel& text = *canvas.selectedText;
    canvas.stepName = Canvas::tr("Move Text");
    canvas.stepContinues = true;
    // KeepReachingIntoPage may shorten the move, so the amount added is the move it returns, not
    // dx and dy.
    const QPoint move = KeepReachingIntoPage(text.box, text.angle, canvas.size(), {dx, dy});
    text.box.x += static_cast<float>(move.x());
    text.box.y += static_cast<float>(move.y());
    // The text overlay is refreshed only when it shows the nudged text.
    if (canvas.textOverlay && canvas.textOverlay->item == canvas.selectedText) {
      canvas.ShowTextOverlay();
    }
    canvas.update();
    return true;
  }
  CImgRect* photo = SelectedFreePhoto(canvas);
  if (!photo) return false;
  canvas.stepName = Canvas::tr("Move Photo");
  canvas.stepContinues = true;
  const QPoint move = KeepReachingIntoPage(photo->frame, photo->frameAngle, canvas.size(), {dx, dy});
  photo->frame.x += static_cast<float>(move.x());
  photo->frame.y += static_cast<float>(move.y());
  photo->UpdateImageMapping();
  // The photo overlay is refreshed only when it shows the nudged photo.
  if (canvas.adjust && canvas.adjust->item == photo) {
    canvas.ShowPhotoOverlay(photo, HighlightMode::Keep);
  }
  canvas.update();
  return true;
}

// A selected text is deleted before any photo is considered. Photos are deleted only in the Free
// style.
bool DeleteSelection(Canvas& canvas) {
  if (canvas.GestureRunning()) return false;
  if (canvas.selectedText) {
    canvas.stepName = Canvas::tr("Delete Text");
    canvas.DeleteSelectedText();
    return true;
  }
  if (!SelectedFreePhoto(canvas)) return false;
  canvas.HideOverlays();
  canvas.stepName = Canvas::tr("Delete");
  canvas.DeleteSelectedPhoto();
  return true;
}

bool HandleKey(Canvas& canvas, const QKeyEvent& event) {
  // Shift selects the large step for the arrow keys; the other keys ignore step.
  const int step = event.modifiers() & Qt::ShiftModifier ? kLargeStep : kSmallStep;
  switch (event.key()) {
    case Qt::Key_Escape:
      return CancelGesture(canvas);
    case Qt::Key_Left:
      return Nudge(canvas, -step, 0);
    case Qt::Key_Right:
      return Nudge(canvas, step, 0);
    case Qt::Key_Up:
      return Nudge(canvas, 0, -step);
    case Qt::Key_Down:
      return Nudge(canvas, 0, step);
    case Qt::Key_Delete:
      return DeleteSelection(canvas);
    default:
      return false;
  }
}

}  // namespace

void Canvas::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(*this, *event)) QWidget::keyPressEvent(event);
}

}  // namespace pictavo
