/*
 * Draws the cell menu icons into 16-pixel pixmaps. A shared helper paints a filled, outlined cell
 * on a transparent background. A callback then adds the red cut line or the merge arrows over it.
 */
#include "interaction/cellmenuicons.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace pictavo {
namespace {

constexpr int kIconSide = 16;
const QColor kCellFill(0xA8, 0xC8, 0xF0);
const QColor kCellEdge(0x30, 0x50, 0x80);
const QColor kCutColor(0xD0, 0x30, 0x30);

// A cell of the page as the icons show it, with `decorate` drawn over it.
QIcon CellIcon(const std::function<void(QPainter&)>& decorate) {
  QPixmap pixmap(kIconSide, kIconSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kCellEdge, 1.0));
  painter.setBrush(kCellFill);
  // The half-pixel offsets put the 1-pixel edge on pixel centres, so the antialiased outline stays
  // sharp. The cell spans x 1.5 to 14.5 and y 2.5 to 13.5.
  painter.drawRect(QRectF(1.5, 2.5, 13, 11));
  // The decoration runs after the cell is drawn, so its strokes lie over the fill and the edge.
  decorate(painter);
  return QIcon(pixmap);
}

}  // namespace

QIcon SplitLeftRightIcon() {
  return CellIcon([](QPainter& painter) {
    painter.setPen(QPen(kCutColor, 2.0));
    painter.drawLine(QPointF(8, 2), QPointF(8, 14));
  });
}

QIcon SplitTopBottomIcon() {
  return CellIcon([](QPainter& painter) {
    painter.setPen(QPen(kCutColor, 2.0));
    painter.drawLine(QPointF(1, 8), QPointF(15, 8));
  });
}

QIcon MergeCellsIcon() {
  return CellIcon([](QPainter& painter) {
    // Two arrows pointing at each other across the cell.
    painter.setPen(QPen(kCutColor, 1.5));
    painter.drawLine(QPointF(3, 8), QPointF(7, 8));
    painter.drawLine(QPointF(9, 8), QPointF(13, 8));
    painter.drawLine(QPointF(5, 6), QPointF(7, 8));
    painter.drawLine(QPointF(5, 10), QPointF(7, 8));
    painter.drawLine(QPointF(11, 6), QPointF(9, 8));
    painter.drawLine(QPointF(11, 10), QPointF(9, 8));
  });
}

}  // namespace pictavo
