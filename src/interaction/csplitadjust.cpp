/*
 * Lets the user drag the cut of a split node. Attach covers the node's area and places the line
 * from the node's ratio. A left press in the gap band starts a drag, and each move clamps its
 * step, shifts the line and lays out both halves again. The release turns the line's position back
 * into a ratio and refits the photos. lineRect, knobRect and the grab band are in overlay
 * coordinates, whose origin is coveredRect's top-left corner.
 */
#include "interaction/csplitadjust.h"

#include "interaction/overlaypaint.h"
#include "model/canvas.h"
#include "model/mulitrect.h"
#include "platform/privatemessages.h"
#include "render/quality.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace pictavo {
namespace {

constexpr int kLineThickness = 2;
constexpr int kKnobRadius = 5;

QRect ToQRect(const EdgeRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

bool Holds(const EdgeRect& r, QPoint p) {
  return r.left <= p.x() && p.x() < r.right && r.top <= p.y() && p.y() < r.bottom;
}

}  // namespace

CSplitAdjust::CSplitAdjust(Canvas& canvas) : OverlayWidget(canvas) {}

void CSplitAdjust::Attach(const EdgeRect& area, CMulitRect* splitNode) {
  node = splitNode;
  coveredRect = area;
  CoverOwnerArea(ToQRect(area));
  UpdateLine();
  update();
}

bool CSplitAdjust::IsAttached() const { return node && owner.HoldsSplitNode(node); }

void CSplitAdjust::Detach() {
  node = nullptr;
  dragging = 0;
  unsetCursor();
}

void CSplitAdjust::UpdateLine() {
  if (!IsAttached()) return;
  const int w = width();
  const int h = height();
  if (node->orientation == kHorizontalCut) {
    // The line is 2 pixels thick and starts one pixel before the ratio point; mouseReleaseEvent
    // adds that pixel back.
    const int y = Trunc(h * node->ratio) - 1;
    lineRect = {0, y, w, y + kLineThickness};
  } else {
    const int x = Trunc(w * node->ratio) - 1;
    lineRect = {x, 0, x + kLineThickness, h};
  }
}

EdgeRect CSplitAdjust::GrabRect() const {
  // The translation by coveredRect's corner takes the band from Canvas coordinates, in which
  // coveredRect is given, to the overlay's.
  const EdgeRect gap = node->GetGapBand().value_or(lineRect);
  return {gap.left - coveredRect.left, gap.top - coveredRect.top, gap.right - coveredRect.left,
          gap.bottom - coveredRect.top};
}

void CSplitAdjust::SetLineCursor() {
  setCursor(node->orientation == kHorizontalCut ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

void CSplitAdjust::PlaceKnob(QPoint p) {
  knobRect = {p.x() - kKnobRadius, p.y() - kKnobRadius, p.x() + kKnobRadius, p.y() + kKnobRadius};
}

void CSplitAdjust::ApplyLineMove(int dx, int dy) {
  // Each half keeps its far edge and moves only the edge at the cut. A step of 5 grows the first
  // half by 5 and shrinks the second by 5.
  CMulitRect& a = *node->first;
  CMulitRect& b = *node->second;
  if (node->orientation == kHorizontalCut) {
    lineRect.top += dy;
    lineRect.bottom = lineRect.top + kLineThickness;
    a.LayoutKeepGaps({a.rect.left, a.rect.top, a.rect.right, a.rect.bottom + dy});
    b.LayoutKeepGaps({b.rect.left, b.rect.top + dy, b.rect.right, b.rect.bottom});
  } else {
    lineRect.left += dx;
    lineRect.right = lineRect.left + kLineThickness;
    a.LayoutKeepGaps({a.rect.left, a.rect.top, a.rect.right + dx, a.rect.bottom});
    b.LayoutKeepGaps({b.rect.left + dx, b.rect.top, b.rect.right, b.rect.bottom});
  }
  // The Canvas repaints the node's area widened by one pixel on each side. sendEvent handles this
  // at once, before the overlay's own update.
  CanvasRepaintEvent repaint(ToQRect(node->rect).adjusted(-1, -1, 1, 1));
  QCoreApplication::sendEvent(&owner, &repaint);
  update();
}

void CSplitAdjust::CancelGesture() {
  if (!dragging || !IsAttached()) return;
  // Moving by the difference between the press line and the current line puts the line, and both
  // halves, back where the press found them.
  ApplyLineMove(pressLine_.left - lineRect.left, pressLine_.top - lineRect.top);
  dragging = 0;
  unsetCursor();
  hide();
}

void CSplitAdjust::paintEvent(QPaintEvent*) {
  if (!IsAttached()) return;
  QPainter painter(this);
  SetQualityHints(painter);
  if (!dragging) DrawInsetRect(painter, rect(), kSplitOutlineColor, 2.0);
  FillWithEdge(painter, ToQRect(lineRect), kFrameHandleColor);
  if (dragging) painter.drawEllipse(ToQRect(knobRect));
}

void CSplitAdjust::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  // Any press that is not a left press on the grab band of a split node is ignored, so it reaches
  // the Canvas.
  if (!IsAttached() || !node->isSplit || event->button() != Qt::LeftButton ||
      !Holds(GrabRect(), point)) {
    event->ignore();
    return;
  }
  SetLineCursor();
  SetLastPoint(point);
  PlaceKnob(point);
  pressLine_ = lineRect;
  dragging = 1;
  update();
}

void CSplitAdjust::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging) {
    event->ignore();
    return;
  }
  if (!IsAttached()) return;
  const QPoint point = event->position().toPoint();
  // A fast drag past the limit takes the line to the limit. The last point follows the line, so
  // a pointer coming back moves it again only once it reaches it.
  const bool horizontal = node->orientation == kHorizontalCut;
  const int dx = horizontal ? 0 : node->ClampSplitMove(point.x() - lastX);
  const int dy = horizontal ? node->ClampSplitMove(point.y() - lastY) : 0;
  // Only the cut's axis of the last point follows the clamped step. For example, with lastY 100,
  // the pointer at 140 and a clamped step of 25, the line moves 25 and lastY becomes 125.
  SetLastPoint(horizontal ? QPoint(point.x(), lastY + dy) : QPoint(lastX + dx, point.y()));
  PlaceKnob(QPoint(lastX, lastY));
  if (dx != 0 || dy != 0) {
    ApplyLineMove(dx, dy);
  } else {
    update();
  }
}

void CSplitAdjust::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  dragging = 0;
  unsetCursor();
  if (!IsAttached()) return;
  // A click that did not move the line keeps the cut and every crop as they were.
  if (lineRect == pressLine_) {
    hide();
    return;
  }
  owner.stepName = tr("Move Split Line");
  if (node->orientation == kHorizontalCut) {
    // The +1 undoes the one-pixel offset from UpdateLine. A line top of 99 in a 200-pixel-high
    // overlay gives a ratio of 0.5.
    node->ratio = static_cast<double>(lineRect.top + 1) / height();
  } else {
    node->ratio = static_cast<double>(lineRect.left + 1) / width();
  }
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(owner.collage);
  // A split node refits the leaves under both of its halves. A node that is not split refits its
  // own photo, if it has one.
  if (node->isSplit) {
    node->first->RefitLeaves(context);
    node->second->RefitLeaves(context);
  } else if (node->photo) {
    node->photo->Refit(context);
  }
  // postEvent queues this repaint to run after the handler returns, and Qt takes ownership of the
  // posted event.
  QCoreApplication::postEvent(&owner, new CanvasRepaintEvent(ToQRect(node->rect)));
  hide();
}

}  // namespace pictavo
