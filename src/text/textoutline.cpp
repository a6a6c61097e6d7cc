#include "text/textoutline.h"

#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace pictavo {
namespace {

// One laid-out line: its text, its width and the baseline's height from the top.
struct OutlineLine {
  QString text;
  qreal width;
  qreal baseline;
};

std::vector<OutlineLine> LayOutLines(const QString& text, const QFont& font, qreal wrapWidth) {
  const bool wraps = wrapWidth > 0;
  QTextOption option;
  option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  std::vector<OutlineLine> lines;
  qreal top = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(wraps ? wrapWidth : 0);
      // A wrapped line ends in the space it broke at, which must not stretch an underline.
      QString lineText = paragraph.mid(line.textStart(), line.textLength());
      while (wraps && lineText.endsWith(QLatin1Char(' '))) lineText.chop(1);
      lines.push_back({lineText, line.naturalTextWidth(), top + line.ascent()});
      top += line.height();
    }
    layout.endLayout();
  }
  return lines;
}

}  // namespace

QPainterPath TextOutline(const QString& text, const QFont& font, qreal layoutWidth,
                         int alignment) {
  const std::vector<OutlineLine> lines = LayOutLines(text, font, layoutWidth);
  qreal widest = 0;
  for (const OutlineLine& line : lines) widest = std::max(widest, line.width);
  // The lines keep a sixth of the font size from the sides, as far as the room allows; every
  // line the same, so that left or right aligned lines stay aligned.
  const qreal margin =
      std::max<qreal>(0, std::min<qreal>(font.pixelSize() / 6.0, (layoutWidth - widest) / 2));
  QPainterPath outline;
  for (const OutlineLine& line : lines) {
    qreal left = margin;
    if (layoutWidth > 0 && alignment == 1) left = (layoutWidth - line.width) / 2;
    if (layoutWidth > 0 && alignment == 2) left = layoutWidth - margin - line.width;
    // Qt's text outline carries the underline and strike-out lines of the font.
    outline.addText(QPointF(left, line.baseline), font, line.text);
  }
  return outline;
}

}  // namespace pictavo
