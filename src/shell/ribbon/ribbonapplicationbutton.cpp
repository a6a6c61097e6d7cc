/*
 * Draws the ribbon's File button as a rounded block in the palette's highlight colour with bold
 * text and the key tip F; opening the menu is left to its RibbonMenuButton base.
 */
#include "shell/ribbon/ribbonapplicationbutton.h"

#include <QMenu>
#include <QPainter>

#include "shell/ribbon/ribbonlook.h"

namespace pictavo::ribbon {

RibbonApplicationButton::RibbonApplicationButton(QWidget* parent)
    : RibbonMenuButton(0, tr("File"), Size::Small, parent) {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  SetKeyTip(u'F');
}

QSize RibbonApplicationButton::sizeHint() const {
  // Text width plus 12 pixels on each side, but at least 52: text 40 wide gives 64, text 20 wide
  // gives 52. The height is two pixels less than the tab row.
  return {qMax(52, fontMetrics().horizontalAdvance(ShownText()) + 24), look::kTabRowHeight - 2};
}

void RibbonApplicationButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  QColor fill = pal.color(QPalette::Highlight);
  // The open menu keeps the darker look, so the button shows pressed for as long as the menu is
  // up.
  if (isDown() || Menu()->isVisible())
    fill = fill.darker(125);
  else if (underMouse())
    fill = fill.lighter(115);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  // The block is inset 2 pixels at the top, and the text rectangle below takes the same inset so
  // the label centres within the block.
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 2, -1, 0), 4, 4);
  painter.setPen(pal.color(QPalette::HighlightedText));
  painter.drawText(rect().adjusted(0, 2, 0, 0), Qt::AlignCenter, ShownText());
}

}  // namespace pictavo::ribbon
