#include "interaction/csplitadjust.h"
#include "interaction/mousekeystate.h"
#include "interaction/pagegrip.h"
#include "model/canvas.h"
#include "shell/pictavoview.h"
#include "text/textpanel.h"

#include <QMouseEvent>

#include <cstdlib>

namespace pictavo {
namespace {

// A pressed photo starts its exchange drag once the pointer is more than this far away.
constexpr int kDragThreshold = 5;

bool BeyondDragThreshold(const Canvas& canvas, QPoint point) {
  return std::abs(point.x() - canvas.lastMouseX) > kDragThreshold ||
         std::abs(point.y() - canvas.lastMouseY) > kDragThreshold;
}

CImgRect* SelectedPhoto(Canvas& canvas) {
  PhotoList& items = canvas.CurrentPhotos();
  if (canvas.selectedIndex < 0 || canvas.selectedIndex >= static_cast<int>(items.size())) {
    return nullptr;
  }
  return items[static_cast<size_t>(canvas.selectedIndex)].get();
}

void RememberPointer(Canvas& canvas, QPoint point) {
  canvas.lastMouseX = point.x();
  canvas.lastMouseY = point.y();
}

// Puts the overlays away and selects the text under `point`, if any, in place of the old
// selection. Returns whether a text was hit.
bool SelectTextAt(Canvas& canvas, QPoint point) {
  canvas.HideOverlays();
  canvas.selectedText = nullptr;
  canvas.selectedIndex = -1;
  canvas.HitTestText(point.x(), point.y());
  return canvas.selectedText != nullptr;
}

// A press on a photo or text keeps the pointer on the canvas until the release, even when the
// overlay that was under the press is hidden and shown again for the new selection.
void CapturePointer(Canvas& canvas) {
  if (QWidget::mouseGrabber() != &canvas) canvas.grabMouse();
}

void ReleasePointer(Canvas& canvas) {
  if (QWidget::mouseGrabber() == &canvas) canvas.releaseMouse();
}

// Starts the drag that exchanges the pressed photo with the one it is dropped on; the drag
// loop takes the pointer over.
void StartExchangeDrag(Canvas& canvas, PhotoList& items) {
  ReleasePointer(canvas);
  canvas.StartPhotoDrag(items);
}

// Grid and Classic: a pressed photo that is dragged far enough is offered for an exchange.
void DragCellPhoto(Canvas& canvas, PhotoList& items, QPoint point) {
  const CImgRect* photo = SelectedPhoto(canvas);
  if (photo && !photo->path.isEmpty() && BeyondDragThreshold(canvas, point)) {
    StartExchangeDrag(canvas, items);
  }
}

// The ribbon's Text category shows the settings of a newly selected text.
void TellViewTextSelected(const Canvas& canvas) {
  if (auto* view = qobject_cast<CPictavoView*>(canvas.parentWidget())) {
    view->ShowSelectedTextInRibbon();
  }
}

// The move of the pointer since the last one that a dragged frame may follow: a frame keeps
// reaching into the page. The last pointer position advances by the move made, so the frame
// stays under the same point of the pointer and Escape brings it back to the press.
QPoint FollowPointer(Canvas& canvas, const FloatRect& frame, double degrees, QPoint point) {
  const QPoint move = KeepReachingIntoPage(
      frame, degrees, canvas.size(), point - QPoint(canvas.lastMouseX, canvas.lastMouseY));
  canvas.lastMouseX += move.x();
  canvas.lastMouseY += move.y();
  return move;
}

void DragText(Canvas& canvas, QPoint point) {
  CTextPanel& text = *canvas.selectedText;
  const QPoint move = FollowPointer(canvas, text.box, text.angle + text.angleDelta, point);
  text.box.x += static_cast<float>(move.x());
  text.box.y += static_cast<float>(move.y());
  canvas.setCursor(Qt::SizeAllCursor);
  if (canvas.collage.style == CollageStyle::Free && !canvas.textDragCache)
    canvas.BuildTextDragCache();
  canvas.update();
  canvas.HideOverlays();
}

QRect BoundsOf(const Canvas& canvas, const CImgRect& photo) {
  const EdgeRect b = photo.GetBounds(PhotoDrawContext::ForScreen(canvas.collage));
  return QRect(b.left, b.top, b.Width(), b.Height());
}

// Free: the photo follows the pointer; only the area it leaves and the area it covers are
// painted again, from the layer caches.
void MoveFreePhoto(Canvas& canvas, CImgRect& photo, QPoint point) {
  canvas.setCursor(Qt::SizeAllCursor);
  if (!canvas.photoDragCache) canvas.BuildPhotoDragCache();
  const QRect before = BoundsOf(canvas, photo);
  const QPoint move =
      FollowPointer(canvas, photo.frame, photo.frameAngle + photo.frameAngleDelta, point);
  photo.frame.x += static_cast<float>(move.x());
  photo.frame.y += static_cast<float>(move.y());
  photo.UpdateImageMapping();
  canvas.update(before.united(BoundsOf(canvas, photo)));
}

void HoverSplitLine(Canvas& canvas, QPoint point) {
  if (!canvas.splitAdjust) canvas.splitAdjust = new CSplitAdjust(canvas);
  CSplitAdjust& overlay = *canvas.splitAdjust;
  // The compaction keeps the inner nodes ahead of the leaves.
  for (const auto& node : canvas.collage.splitNodes) {
    if (!node->isSplit) break;
    // The whole gap between the two parts takes the line.
    const std::optional<EdgeRect> band = node->GetGapBand();
    if (!band || point.x() < band->left || point.x() >= band->right || point.y() < band->top ||
        point.y() >= band->bottom) {
      continue;
    }
    if (overlay.node != node.get() || overlay.coveredRect != node->rect || overlay.isHidden()) {
      overlay.Attach(node->rect, node.get());
    }
    canvas.setCursor(node->orientation == kHorizontalCut ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    return;
  }
  overlay.hide();
  canvas.unsetCursor();
}

}  // namespace

void Canvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint point = event->position().toPoint();
  if (SelectTextAt(*this, point)) {
    // A text lies above every photo: the press is the text's.
    textDragging = 1;
    CapturePointer(*this);
    RememberPointer(*this, point);
    pressPoint = point;
    ShowTextOverlay();
    TellViewTextSelected(*this);
    return;
  }
  selectedIndex = HitTestPhoto(point);
  CImgRect* photo = SelectedPhoto(*this);
  if (!photo) return;
  photoPressed = 1;
  CapturePointer(*this);
  RememberPointer(*this, point);
  pressPoint = point;
  if (collage.style == CollageStyle::Free) {
    ShowPhotoOverlay(photo, HighlightMode::Off);
  } else {
    ShowSelection(photo);
  }
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const int keys = MouseKeyState(*event);
  if (textDragging && keys == kLeftButtonKey && selectedText) {
    DragText(*this, point);
    return;
  }
  switch (collage.style) {
    case CollageStyle::Grid:
      if (photoPressed && keys == kLeftButtonKey) DragCellPhoto(*this, collage.gridPhotos, point);
      break;
    case CollageStyle::Classic:
      if (photoPressed && keys == kLeftButtonKey) {
        DragCellPhoto(*this, collage.classicPhotos, point);
      } else {
        HoverSplitLine(*this, point);
      }
      break;
    case CollageStyle::Free: {
      CImgRect* photo = SelectedPhoto(*this);
      if (!photoPressed || !photo) break;
      HideOverlays();
      if (keys == kLeftButtonKey) {
        MoveFreePhoto(*this, *photo, point);
      } else if ((keys == (kLeftButtonKey | kShiftKey) || keys == (kLeftButtonKey | kControlKey)) &&
                 !photo->path.isEmpty() && BeyondDragThreshold(*this, point)) {
        StartExchangeDrag(*this, collage.freePhotos);
      }
      break;
    }
    case CollageStyle::None:
      break;
  }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  ReleasePointer(*this);
  photoDragCache = 0;
  if (photoPressed) {
    photoPressed = 0;
    stepName = tr("Move Photo");
    CImgRect* photo = SelectedPhoto(*this);
    if (collage.style == CollageStyle::Free && photo) ShowPhotoOverlay(photo, HighlightMode::Keep);
  }
  if (textDragging) {
    textDragging = 0;
    stepName = tr("Move Text");
    ShowTextOverlay();
    textDragCache = 0;
  }
  unsetCursor();
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  const QPoint point = event->position().toPoint();
  if (SelectTextAt(*this, point)) {
    stepName = tr("Edit Text");
    EditSelectedText();
    return;
  }
  selectedIndex = HitTestPhoto(point);
  CImgRect* photo = SelectedPhoto(*this);
  // An empty item, or one whose file could not be read, has no image to place.
  if (photo && !photo->path.isEmpty() && photo->HasImage()) ShowPlacementOverlay(photo);
}

}  // namespace pictavo
