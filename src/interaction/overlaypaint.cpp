#include "interaction/overlaypaint.h"

#include <QPainter>

namespace pictavo {

QPen DashedPen(QRgb color) {
  QPen pen(QColor::fromRgba(color), 1.0, Qt::DashLine);
  pen.setCosmetic(true);
  return pen;
}

void DrawInsetRect(QPainter& painter, const QRectF& rect, QRgb color, double width) {
  const double half = width / 2;
  painter.setPen(QPen(QColor::fromRgba(color), width));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(half, half, -half, -half));
}

void FillHandles(QPainter& painter, const std::vector<QRect>& handles, QRgb color, int discHandle) {
  const QColor fill = QColor::fromRgba(color);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  for (size_t i = 0; i < handles.size(); ++i) {
    if (static_cast<int>(i) + 1 == discHandle) {
      painter.drawEllipse(QRectF(handles[i]));
    } else {
      painter.fillRect(handles[i], fill);
    }
  }
}

void DrawHandleFrame(QPainter& painter, const EdgeRect& frame, const std::vector<QRect>& handles,
                     QRgb color, int discHandle) {
  painter.setPen(DashedPen(color));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(frame.left, frame.top, frame.Width(), frame.Height()));
  FillHandles(painter, handles, color, discHandle);
}

void DrawTurnGuide(QPainter& painter, QPoint from, QPoint to, QRgb color) {
  painter.resetTransform();
  painter.setPen(DashedPen(color));
  painter.drawLine(from, to);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(color));
  painter.drawEllipse(QRectF(to.x() - 3, to.y() - 3, 6, 6));
}

}  // namespace pictavo
