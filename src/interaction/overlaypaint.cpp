/*
 * Paints the editing overlays with QPainter: frame lines are dashed in a colour over a solid dark
 * line along the same path, and handles are filled in a colour with a 1-pixel dark edge half a
 * pixel outside them. EdgePen and OutsideEdge are shared by FillHandles, FillWithEdge and
 * DrawHandleFrame. Each function sets the pen and brush it needs and leaves them on the painter.
 * DrawTurnGuide also drops the painter's transform.
 */
#include "interaction/overlaypaint.h"

#include <QPainter>

namespace pictavo {

// Cosmetic, so the line stays one device pixel wide under any scale the painter has.
QPen DashedPen(QRgb color) {
  QPen pen(QColor::fromRgba(color), 1.0, Qt::DashLine);
  pen.setCosmetic(true);
  return pen;
}

void DrawInsetRect(QPainter& painter, const QRectF& rect, QRgb color, double width) {
  // The stroke is centred on the path, so shrinking by half the width on each side keeps it inside
  // `rect`: width 4 on a rect from 0 to 100 puts the path at 2 and 98.
  const double half = width / 2;
  painter.setPen(QPen(QColor::fromRgba(color), width));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(half, half, -half, -half));
}

namespace {

QPen EdgePen() {
  QPen pen(QColor::fromRgba(kContrastColor), 1.0);
  pen.setCosmetic(true);
  return pen;
}

// The shape drawn half a pixel outside `rect`, so that a 1-pixel pen lies just outside it.
QRectF OutsideEdge(const QRect& rect) { return QRectF(rect).adjusted(-0.5, -0.5, 0.5, 0.5); }

}  // namespace

void FillHandles(QPainter& painter, const std::vector<QRect>& handles, QRgb color, int discHandle) {
  painter.setPen(EdgePen());
  painter.setBrush(QColor::fromRgba(color));
  for (size_t i = 0; i < handles.size(); ++i) {
    // `discHandle` is 1-based; 0, or a number past the last handle, gives only squares.
    if (static_cast<int>(i) + 1 == discHandle) {
      painter.drawEllipse(OutsideEdge(handles[i]));
    } else {
      painter.drawRect(OutsideEdge(handles[i]));
    }
  }
}

void FillWithEdge(QPainter& painter, const QRect& rect, QRgb color) {
  painter.setPen(EdgePen());
  painter.setBrush(QColor::fromRgba(color));
  painter.drawRect(OutsideEdge(rect));
}

void DrawHandleFrame(QPainter& painter, const EdgeRect& frame, const std::vector<QRect>& handles,
                     QRgb color, int discHandle) {
  const QRectF outline(frame.left, frame.top, frame.Width(), frame.Height());
  painter.setBrush(Qt::NoBrush);
  painter.setPen(EdgePen());
  // The solid dark line goes first so that the gaps between the dashes drawn over it show dark.
  painter.drawRect(outline);
  painter.setPen(DashedPen(color));
  painter.drawRect(outline);
  FillHandles(painter, handles, color, discHandle);
}

void DrawTurnGuide(QPainter& painter, QPoint from, QPoint to, QRgb color) {
  // `from` and `to` are unturned widget points, so any turn the caller set is dropped; the
  // transform stays reset afterwards.
  painter.resetTransform();
  painter.setPen(EdgePen());
  painter.drawLine(from, to);
  painter.setPen(DashedPen(color));
  painter.drawLine(from, to);
  painter.setPen(EdgePen());
  painter.setBrush(QColor::fromRgba(color));
  // A 6 x 6 disc centred on `to`.
  painter.drawEllipse(QRectF(to.x() - 3, to.y() - 3, 6, 6));
}

}  // namespace pictavo
