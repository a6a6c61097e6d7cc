/*
 * Ties the text overlay to one CTextPanel and turns handle drags into edits of that text. ResizeBy
 * moves the frame and the text's box. TurnBy stores the pending turn in angleDelta, and the
 * release folds it into angle and names the step. A press records the box so that CancelGesture
 * can restore it. In the Free style the press also has the canvas build its text drag cache, which
 * EndGesture resets to 0.
 */
#include "text/ajtext.h"

#include "interaction/overlayhandles.h"
#include "model/canvas.h"
#include "text/textpanel.h"

#include <QMouseEvent>

namespace pictavo {
namespace {

// A box narrower or lower than this is refused; the frame still follows the pointer.
constexpr int kSmallestSide = 15;

}  // namespace

AjText::AjText(Canvas& canvas) : FrameOverlay(canvas) {}

void AjText::Attach(CTextPanel* text) {
  item = text;
  if (!item) return;
  frameRect = TruncatedFrame(item->box);
  LayoutHandles();
  CoverOwner();
  update();
}

bool AjText::IsAttached() const { return item != nullptr; }

void AjText::Detach() {
  item = nullptr;
  dragging = 0;
  activeHandle = -1;
}

double AjText::DrawingAngle() const { return item ? item->angleDelta + item->angle : 0.0; }

void AjText::ResizeBy(int a, int b) {
  EdgeRect& f = frameRect;
  const int width = f.Width() + a;
  const int height = f.Height() + b;
  // Grows about the centre: a frame from left 0 to right 100, with a = 20, becomes 120 wide,
  // running from -10 to 110.
  f.left = (f.left + f.right) / 2 - width / 2;
  f.top = (f.top + f.bottom) / 2 - height / 2;
  f.right = f.left + width;
  f.bottom = f.top + height;
  // Once a side is 15 or less, the method stops here, so the text's box keeps its last accepted
  // size while the frame goes on.
  if (width <= kSmallestSide || height <= kSmallestSide || !item) return;
  LayoutHandles();
  update();
  item->box = {static_cast<float>(f.left), static_cast<float>(f.top), static_cast<float>(width),
               static_cast<float>(height)};
  owner.update();
}

void AjText::TurnBy(double degrees) {
  if (!item) return;
  item->angleDelta = degrees;
  const EdgeRect bounds = item->GetBounds();
  // Repaints only the area of the text's bounds at its new angle, not the whole canvas.
  owner.update(QRect(QPoint(bounds.left, bounds.top), QPoint(bounds.right, bounds.bottom)));
  update();
}

void AjText::CancelGesture() {
  // Only a running drag with a text attached has anything to put back; otherwise nothing happens.
  if (!dragging || !item) return;
  item->box = pressBox_;
  item->angleDelta = 0;
  EndGesture();
  // Reattaching rebuilds the frame and handles from the restored box.
  Attach(item);
  owner.update();
}

void AjText::EndGesture() {
  owner.textDragCache = 0;
  StopHandleDrag();
  update();
}

// A press beside the handles is left to the Canvas below.
void AjText::mousePressEvent(QMouseEvent* event) {
  if (!StartHandleDrag(*event, IsAttached())) return;
  pressBox_ = item->box;
  // The cache is built once per gesture; EndGesture resets it to 0 for the next press.
  if (owner.collage.style == CollageStyle::Free && owner.textDragCache == 0)
    owner.BuildTextDragCache();
}

void AjText::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  // Only a drag that started on a handle, with a text attached, changes the text.
  if (dragging && activeHandle > 0 && item) {
    DragHandleTo(point);
    return;
  }
  // A drag that did not start on a handle belongs to the canvas.
  if (event->buttons() != Qt::NoButton) {
    event->ignore();
    return;
  }
  HoverHandles(*event, point);
  SetLastPoint(point);
}

void AjText::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging) {
    event->ignore();
    return;
  }
  // The centre handle turns the text; every other handle resizes it, and the step name says which.
  owner.stepName = activeHandle == kCentreHandle ? tr("Turn Text") : tr("Resize Text");
  if (activeHandle == kCentreHandle && item) {
    // Commits the turn: the stored angle is brought into range before the drag's delta is added,
    // and the delta is cleared so the turn is not applied twice.
    item->angle = AngleInRange(item->angle) + item->angleDelta;
    item->angleDelta = 0;
  }
  EndGesture();
}

}  // namespace pictavo
