#include "text/ajtext.h"

#include "interaction/overlayhandles.h"
#include "interaction/overlaypaint.h"
#include "model/canvas.h"
#include "render/quality.h"
#include "text/textpanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace pictavo {
namespace {

// A box narrower or lower than this is refused; the frame still follows the pointer.
constexpr int kSmallestSide = 15;

}  // namespace

AjText::AjText(Canvas& canvas) : OverlayWidget(canvas) {}

void AjText::Attach(CTextPanel* text) {
  item = text;
  if (!item) return;
  const int left = Trunc(item->box.x);
  const int top = Trunc(item->box.y);
  frameRect = {left, top, Trunc(item->box.width + left), Trunc(item->box.height + top)};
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

void AjText::LayoutHandles() { handles = LayoutHandleRects(frameRect, kCentreHandle); }

double AjText::DrawingAngle() const { return item ? item->angleDelta + item->angle : 0.0; }

int AjText::HitTestHandle(QPoint point) const {
  if (!item) return 0;
  return HitTestHandleRects(handles, DrawingAngle(), RotationCentre(frameRect), point);
}

void AjText::ResizeBy(int a, int b) {
  EdgeRect& f = frameRect;
  const int width = f.Width() + a;
  const int height = f.Height() + b;
  f.left = (f.left + f.right) / 2 - width / 2;
  f.top = (f.top + f.bottom) / 2 - height / 2;
  f.right = f.left + width;
  f.bottom = f.top + height;
  if (width <= kSmallestSide || height <= kSmallestSide || !item) return;
  LayoutHandles();
  update();
  item->box = {static_cast<float>(f.left), static_cast<float>(f.top), static_cast<float>(width),
               static_cast<float>(height)};
  owner.update();
}

void AjText::RotateTo(QPoint point) {
  if (!item) return;
  const EdgeRect& f = frameRect;
  const QPoint centre((f.left + f.right) / 2, (f.top + f.bottom) / 2);
  item->angleDelta = TurnBetween(centre, QPoint(lastX, lastY), point);
  const EdgeRect bounds = item->GetBounds();
  owner.update(QRect(QPoint(bounds.left, bounds.top), QPoint(bounds.right, bounds.bottom)));
  update();
}

void AjText::CancelGesture() {
  if (!dragging || !item) return;
  item->box = pressBox_;
  item->angleDelta = 0;
  EndGesture();
  Attach(item);
  owner.update();
}

void AjText::SetHandleCursor() {
  if (activeHandle > 0) {
    setCursor(activeHandle == kCentreHandle ? Qt::PointingHandCursor : Qt::CrossCursor);
  } else {
    unsetCursor();
  }
}

void AjText::EndGesture() {
  owner.textDragCache = 0;
  dragging = 0;
  activeHandle = -1;
  unsetCursor();
  update();
}

void AjText::paintEvent(QPaintEvent*) {
  if (!item) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = RotationCentre(frameRect);
  painter.setTransform(RotationAbout(DrawingAngle(), centre.x(), centre.y()));
  painter.setPen(DashedPen(kFrameHandleColor));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(frameRect.left, frameRect.top, frameRect.Width(), frameRect.Height()));
  FillHandles(painter, handles, kFrameHandleColor, kCentreHandle);
  if (dragging && activeHandle == kCentreHandle) {
    painter.resetTransform();
    painter.setPen(DashedPen(kFrameHandleColor));
    painter.drawLine(lastX, lastY, pointerX, pointerY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kFrameHandleColor));
    painter.drawEllipse(QRect(pointerX - 3, pointerY - 3, 6, 6));
  }
}

// A press beside the handles is left to the Canvas below.
void AjText::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const int handle = event->button() == Qt::LeftButton ? HitTestHandle(point) : 0;
  if (handle <= 0) {
    event->ignore();
    return;
  }
  dragging = 1;
  lastX = point.x();
  lastY = point.y();
  activeHandle = handle;
  pressBox_ = item->box;
  SetHandleCursor();
  if (owner.style == CollageStyle::Free && owner.textDragCache == 0) owner.BuildTextDragCache();
}

void AjText::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (dragging && activeHandle > 0 && item) {
    const int dx = point.x() - lastX;
    const int dy = point.y() - lastY;
    if (activeHandle == kCentreHandle) {
      if (dx * dy != 0) {
        pointerX = point.x();
        pointerY = point.y();
        RotateTo(point);
      }
    } else {
      const QPoint growth = FrameGrowth(activeHandle, dx, dy);
      ResizeBy(growth.x(), growth.y());
      lastX = point.x();
      lastY = point.y();
    }
    return;
  }
  activeHandle = HitTestHandle(point);
  SetHandleCursor();
  lastX = point.x();
  lastY = point.y();
  if (activeHandle <= 0) event->ignore();
}

void AjText::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging) {
    event->ignore();
    return;
  }
  if (activeHandle == kCentreHandle && item) {
    item->angle = AngleInRange(item->angle) + item->angleDelta;
    item->angleDelta = 0;
  }
  EndGesture();
}

}  // namespace pictavo
