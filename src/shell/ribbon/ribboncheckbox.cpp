/*
 * Makes a small checkable ribbon button whose icon slot shows a drawn box with a tick instead of a
 * strip image.
 */
#include "shell/ribbon/ribboncheckbox.h"

#include <QPainter>
#include <QPainterPath>

namespace pictavo::ribbon {

RibbonCheckBox::RibbonCheckBox(int commandId, const QString& text, QWidget* parent)
    : RibbonButton(commandId, text, -1, Size::Small, nullptr, parent) {
  setCheckable(true);
}

look::ElementState RibbonCheckBox::FrameState() const {
  return isEnabled() && (underMouse() || hasFocus()) ? look::ElementState::Hovered
                                                     : look::ElementState::Normal;
}

void RibbonCheckBox::PaintIcon(QPainter& painter, const QRect& rect) {
  QPalette pal = palette();
  pal.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
  const QRectF box = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(pal.color(QPalette::Text), 1.0));
  painter.setBrush(pal.color(QPalette::Base));
  painter.drawRoundedRect(box, 2, 2);
  if (isChecked()) {
    QPainterPath tick;
    // The tick's points are fractions of the box, so it scales with the icon: a 16-pixel rect
    // gives a 13-pixel box, and the tick starts about 2.9 pixels in from the box's left.
    tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.74);
    tick.lineTo(box.left() + box.width() * 0.80, box.top() + box.height() * 0.28);
    painter.setPen(QPen(look::MarkColor(pal, pal.color(QPalette::Base)), 2.0, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
  }
}

}  // namespace pictavo::ribbon
