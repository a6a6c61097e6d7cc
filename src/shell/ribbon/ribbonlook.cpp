#include "shell/ribbon/ribbonlook.h"

#include <QPainter>
#include <QPainterPath>

namespace pictavo::ribbon::look {

namespace {

QColor Mix(const QColor& a, const QColor& b, qreal towardsB) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * towardsB),
                          float(a.greenF() + (b.greenF() - a.greenF()) * towardsB),
                          float(a.blueF() + (b.blueF() - a.blueF()) * towardsB));
}

}  // namespace

QColor PanelBackground(const QPalette& palette) {
  return Mix(palette.color(QPalette::Window), palette.color(QPalette::Base), 0.55);
}

QColor Border(const QPalette& palette) {
  return Mix(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.25);
}

QColor CaptionText(const QPalette& palette) {
  return Mix(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.3);
}

void PaintElementFrame(QPainter& painter, const QRectF& rect, const QPalette& palette,
                       ElementState state) {
  if (state == ElementState::Normal) return;
  QColor fill = palette.color(QPalette::Highlight);
  QColor edge = fill;
  switch (state) {
    case ElementState::Hovered:
      fill.setAlphaF(0.15f);
      edge.setAlphaF(0.45f);
      break;
    case ElementState::Pressed:
      fill.setAlphaF(0.40f);
      edge.setAlphaF(0.85f);
      break;
    case ElementState::Checked:
      fill.setAlphaF(0.28f);
      edge.setAlphaF(0.70f);
      break;
    case ElementState::CheckedHovered:
      fill.setAlphaF(0.36f);
      edge.setAlphaF(0.85f);
      break;
    case ElementState::Normal:
      break;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(edge, 1.0));
  painter.setBrush(fill);
  painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  painter.restore();
}

void PaintDropArrow(QPainter& painter, const QRectF& rect, const QColor& color) {
  const QPointF c = rect.center();
  QPainterPath arrow;
  arrow.moveTo(c.x() - 3, c.y() - 1.5);
  arrow.lineTo(c.x() + 3, c.y() - 1.5);
  arrow.lineTo(c.x(), c.y() + 1.5);
  arrow.closeSubpath();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(arrow, color);
  painter.restore();
}

}  // namespace pictavo::ribbon::look
