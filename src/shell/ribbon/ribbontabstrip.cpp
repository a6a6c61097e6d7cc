/*
 * Paints a row of tabs itself instead of using child widgets. Tab rectangles are recomputed from
 * text widths on each call and drive sizing, hit testing and painting alike. Mouse tracking keeps
 * the hovered index current, and a left click selects a tab, which emits CurrentChanged only when
 * the selection really changes. The current tab is drawn in the panel colour with an open bottom,
 * so it merges with the panel row below.
 */
#include "shell/ribbon/ribbontabstrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "shell/ribbon/ribbonlook.h"

namespace pictavo::ribbon {

namespace {

constexpr int kTabPadding = 14;
constexpr int kTabGap = 2;

}  // namespace

RibbonTabStrip::RibbonTabStrip(QWidget* parent) : QWidget(parent) {
  // Without mouse tracking, mouseMoveEvent would arrive only while a button is held, and hover
  // would not show.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RibbonTabStrip::AddTab(const QString& name) {
  names_.append(name);
  // The first tab becomes current silently; CurrentChanged is not emitted for it.
  if (current_ < 0) current_ = 0;
  updateGeometry();
  update();
}

void RibbonTabStrip::SetCurrent(int index) {
  // Ignores the current index and anything out of range, including the -1 that IndexAt returns for
  // a click between tabs.
  if (index == current_ || index < 0 || index >= Count()) return;
  current_ = index;
  update();
  Q_EMIT CurrentChanged(index);
}

// Sums the widths of the earlier tabs. For example, with names 40 and 60 pixels wide, tab 0 is at
// x 4 with width 68, and tab 1 is at 4 + 68 + 2 = 74 with width 88. The index must be valid.
QRect RibbonTabStrip::TabRect(int index) const {
  int x = 4;
  for (int i = 0; i < index; ++i)
    x += fontMetrics().horizontalAdvance(names_[i]) + 2 * kTabPadding + kTabGap;
  return {x, 2, fontMetrics().horizontalAdvance(names_[index]) + 2 * kTabPadding, height() - 2};
}

QSize RibbonTabStrip::sizeHint() const {
  // right() is x + width - 1, so this adds a 4-pixel margin after the last tab; with no tabs the
  // width is 0.
  const int width = names_.isEmpty() ? 0 : TabRect(Count() - 1).right() + 4;
  return {width, look::kTabRowHeight};
}

int RibbonTabStrip::IndexAt(const QPoint& pos) const {
  for (int i = 0; i < Count(); ++i)
    if (TabRect(i).contains(pos)) return i;
  return -1;
}

void RibbonTabStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  for (int i = 0; i < Count(); ++i) {
    // Growing the bottom by one pixel makes the current tab's fill cover the seam with the panel
    // row.
    const QRectF tab = QRectF(TabRect(i)).adjusted(0.5, 0.5, -0.5, 1);
    if (i == current_) {
      QPainterPath shape;
      // The path is left unclosed, so the stroke draws no bottom edge, while fillPath still fills
      // the closed shape.
      shape.moveTo(tab.bottomLeft());
      shape.lineTo(tab.left(), tab.top() + 3);
      shape.quadTo(tab.topLeft(), QPointF(tab.left() + 3, tab.top()));
      shape.lineTo(tab.right() - 3, tab.top());
      shape.quadTo(tab.topRight(), QPointF(tab.right(), tab.top() + 3));
      shape.lineTo(tab.bottomRight());
      painter.fillPath(shape, look::PanelBackground(pal));
      painter.setPen(look::Border(pal));
      painter.drawPath(shape);
    } else if (i == hovered_) {
      // The hover frame is inset and stops 3 pixels above the bottom, so it reads as lighter than
      // the selected tab.
      look::PaintElementFrame(painter, tab.adjusted(1, 1, -1, -3), pal,
                              look::ElementState::Hovered);
    }
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(TabRect(i), Qt::AlignCenter, names_[i]);
  }
}

void RibbonTabStrip::mousePressEvent(QMouseEvent* event) {
  // A click that misses every tab yields -1, which SetCurrent ignores.
  if (event->button() == Qt::LeftButton) SetCurrent(IndexAt(event->position().toPoint()));
}

void RibbonTabStrip::mouseMoveEvent(QMouseEvent* event) {
  const int index = IndexAt(event->position().toPoint());
  // Repaints only when the pointer crosses into a different tab or into empty space.
  if (index == hovered_) return;
  hovered_ = index;
  update();
}

void RibbonTabStrip::leaveEvent(QEvent*) {
  hovered_ = -1;
  update();
}

}  // namespace pictavo::ribbon
