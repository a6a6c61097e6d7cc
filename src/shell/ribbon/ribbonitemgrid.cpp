/*
 * A fixed-size grid of colour or image cells, filled row by row from a column count. CellRect
 * places a cell from its index, and IndexAt finds a cell by testing every rectangle; the paint,
 * tooltip and mouse handlers all go through these two. hovered_ drives the inner ring and the
 * Highlighted signal. selected_ changes only through SetSelected and is drawn as a plain ring.
 */
#include "shell/ribbon/ribbonitemgrid.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "shell/ribbon/ribbonlook.h"

namespace pictavo::ribbon {

namespace {

constexpr int kMargin = 2;

}  // namespace

RibbonItemGrid::RibbonItemGrid(QList<Item> items, QSize cellSize, int columns, QSize spacing,
                               QWidget* parent)
    : QWidget(parent),
      items_(std::move(items)),
      cellSize_(cellSize),
      columns_(qMax(1, columns)),
      spacing_(spacing) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QRect RibbonItemGrid::CellRect(int index) const {
  // For example, with 6 columns, 20x20 cells and 4x4 spacing, index 7 is column 1, row 1, at (2 +
  // 24, 2 + 24) = (26, 26).
  const int column = index % columns_;
  const int row = index / columns_;
  return {kMargin + column * (cellSize_.width() + spacing_.width()),
          kMargin + row * (cellSize_.height() + spacing_.height()), cellSize_.width(),
          cellSize_.height()};
}

int RibbonItemGrid::IndexAt(const QPoint& pos) const {
  // Points on the margins or on the spacing hit no cell and give -1.
  for (int i = 0; i < Count(); ++i)
    if (CellRect(i).contains(pos)) return i;
  return -1;
}

void RibbonItemGrid::SetSelected(int index) {
  selected_ = index;
  update();
}

QSize RibbonItemGrid::sizeHint() const {
  // With fewer items than columns, the grid narrows to the items. With no items it is one cell
  // wide and, having zero rows, only the margins tall.
  const int columns = qMin(columns_, qMax(1, Count()));
  const int rows = (Count() + columns_ - 1) / columns_;
  return {2 * kMargin + columns * cellSize_.width() + (columns - 1) * spacing_.width(),
          2 * kMargin + rows * cellSize_.height() + qMax(0, rows - 1) * spacing_.height()};
}

bool RibbonItemGrid::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = IndexAt(help->pos());
    if (index >= 0 && !items_[index].toolTip.isEmpty())
      QToolTip::showText(help->globalPos(), items_[index].toolTip, this, CellRect(index));
    else
      QToolTip::hideText();
    // Tooltip events are always consumed, so the base class never shows a widget tooltip over the
    // grid.
    return true;
  }
  return QWidget::event(event);
}

void RibbonItemGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  const QColor border = look::Border(pal);
  for (int i = 0; i < Count(); ++i) {
    const QRect cell = CellRect(i);
    const Item& item = items_[i];
    if (item.image.isNull()) {
      painter.fillRect(cell, item.color);
      painter.setPen(border);
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
    } else {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(cell, item.image);
    }
  }
  // The chosen and the hovered cells get a ring in the mark colour, the hovered one with an
  // inner ring in the base colour so it shows on any swatch.
  auto ring = [&](int index, bool inner) {
    if (index < 0 || index >= Count()) return;
    const QRect cell = CellRect(index);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(look::MarkColor(pal, pal.color(QPalette::Base)), 2));
    painter.drawRect(cell.adjusted(-1, -1, 0, 0));
    if (inner) {
      painter.setPen(QPen(pal.color(QPalette::Base), 1));
      painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
  };
  ring(selected_, false);
  // The hovered ring is drawn last, so it covers the chosen ring when both are on the same cell.
  ring(hovered_, true);
}

void RibbonItemGrid::mouseMoveEvent(QMouseEvent* event) {
  SetHovered(IndexAt(event->position().toPoint()));
}

void RibbonItemGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = IndexAt(event->position().toPoint());
  // A release outside every cell, for example after dragging off the grid, chooses nothing.
  if (index >= 0) Q_EMIT Chosen(index);
}

void RibbonItemGrid::leaveEvent(QEvent*) { SetHovered(-1); }

void RibbonItemGrid::SetHovered(int index) {
  // Moves within one cell emit Highlighted only once.
  if (index == hovered_) return;
  hovered_ = index;
  update();
  Q_EMIT Highlighted(index);
}

}  // namespace pictavo::ribbon
