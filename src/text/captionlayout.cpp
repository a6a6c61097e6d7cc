#include "text/captionlayout.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>
#include <vector>

namespace pictavo {
namespace {

// The room around the ink, split evenly between the two sides before the shadow's share.
constexpr qreal kRoom = 15.0;

struct Room {
  qreal left;
  qreal top;
  qreal right;
  qreal bottom;
};

Room RoomFor(QPoint shadowOffset) {
  const qreal half = kRoom / 2;
  return {half, half, half + std::max(shadowOffset.x(), 0), half + std::max(shadowOffset.y(), 0)};
}

// Two sides' room narrowed in proportion until it fits into `available`.
std::pair<qreal, qreal> FitRoom(qreal available, qreal first, qreal second) {
  const qreal wanted = first + second;
  if (available >= wanted) return {first, second};
  if (available <= 0 || wanted <= 0) return {0, 0};
  return {first * available / wanted, second * available / wanted};
}

QString WithoutTrailingSpace(QString line) {
  while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
  return line;
}

// One line with the start of its baseline at (0, 0). The bars span the line's advance, as the
// font's own decoration would.
CaptionOutline SetLine(const QString& line, const QFont& font) {
  QFont plain = font;
  plain.setUnderline(false);
  plain.setStrikeOut(false);
  CaptionOutline outline;
  outline.glyphs.setFillRule(Qt::WindingFill);
  outline.bars.setFillRule(Qt::WindingFill);
  if (line.isEmpty()) return outline;
  outline.glyphs.addText(0, 0, plain, line);
  const QFontMetricsF metrics(font);
  const qreal advance = metrics.horizontalAdvance(line);
  const qreal thickness = metrics.lineWidth();
  if (font.underline()) outline.bars.addRect(0, metrics.underlinePos(), advance, thickness);
  if (font.strikeOut()) outline.bars.addRect(0, -metrics.strikeOutPos(), advance, thickness);
  return outline;
}

qreal InkWidth(const QString& line, const QFont& font) {
  return SetLine(line, font).Bounds().width();
}

// Where a line of `paragraph` may end, in ascending order; the paragraph's end is the last.
std::vector<qsizetype> Boundaries(const QString& paragraph, QTextBoundaryFinder::BoundaryType type) {
  std::vector<qsizetype> ends;
  QTextBoundaryFinder finder(type, paragraph);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    ends.push_back(at);
  }
  if (ends.empty() || ends.back() != paragraph.size()) ends.push_back(paragraph.size());
  return ends;
}

// The furthest of `ends` after `start` and up to `limit` whose line still fits `width`; -1 when
// none does. A line's ink grows with its length, so a binary search finds it, which keeps a
// long paragraph quick to wrap.
qsizetype FurthestFit(const QString& paragraph, const QFont& font, qreal width, qsizetype start,
                      const std::vector<qsizetype>& ends, qsizetype limit) {
  auto low = std::upper_bound(ends.begin(), ends.end(), start);
  auto high = std::upper_bound(low, ends.end(), limit);
  qsizetype furthest = -1;
  while (low < high) {
    const auto middle = low + (high - low) / 2;
    const QString line = WithoutTrailingSpace(paragraph.mid(start, *middle - start));
    if (InkWidth(line, font) <= width) {
      furthest = *middle;
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return furthest;
}

// The lines one paragraph takes: broken at words where the ink would pass `width`, inside a
// word that alone is wider, never with less than one character on a line.
QStringList WrapParagraph(const QString& paragraph, const QFont& font, qreal width) {
  const QString whole = WithoutTrailingSpace(paragraph);
  if (width <= 0 || InkWidth(whole, font) <= width) return {whole};
  const std::vector<qsizetype> words = Boundaries(paragraph, QTextBoundaryFinder::Line);
  const std::vector<qsizetype> letters = Boundaries(paragraph, QTextBoundaryFinder::Grapheme);
  QStringList lines;
  qsizetype start = 0;
  while (start < paragraph.size()) {
    qsizetype end = FurthestFit(paragraph, font, width, start, words, paragraph.size());
    if (end < 0) {
      const auto nextWord = std::upper_bound(words.begin(), words.end(), start);
      end = FurthestFit(paragraph, font, width, start, letters, *nextWord);
      if (end < 0) end = *std::upper_bound(letters.begin(), letters.end(), start);
    }
    lines.append(WithoutTrailingSpace(paragraph.mid(start, end - start)));
    start = end;
  }
  return lines;
}

// Every line of `text`, its baseline one line spacing below the last, each starting at x = 0.
std::vector<CaptionOutline> SetLines(const QString& text, const QFont& font, qreal wrapWidth) {
  const qreal spacing = QFontMetricsF(font).lineSpacing();
  std::vector<CaptionOutline> lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    for (const QString& line : WrapParagraph(paragraph, font, wrapWidth)) {
      CaptionOutline set = SetLine(line, font);
      const qreal baseline = spacing * static_cast<qreal>(lines.size());
      set.glyphs.translate(0, baseline);
      set.bars.translate(0, baseline);
      lines.push_back(std::move(set));
    }
  }
  return lines;
}

QRectF InkOf(const std::vector<CaptionOutline>& lines) {
  QRectF ink;
  for (const CaptionOutline& line : lines) ink = ink.united(line.Bounds());
  return ink;
}

// The ink width of the widest line: lines are placed by their ink, so this is the width the
// caption needs.
qreal WidestInk(const std::vector<CaptionOutline>& lines) {
  qreal widest = 0;
  for (const CaptionOutline& line : lines) widest = std::max(widest, line.Bounds().width());
  return widest;
}

}  // namespace

QRectF CaptionOutline::Bounds() const {
  QRectF ink;
  if (!glyphs.isEmpty()) ink = glyphs.boundingRect();
  if (!bars.isEmpty()) ink = ink.united(bars.boundingRect());
  return ink;
}

QSizeF CaptionBoxSize(const QString& text, const QFont& font, QPoint shadowOffset) {
  const std::vector<CaptionOutline> lines = SetLines(text, font, 0);
  const Room room = RoomFor(shadowOffset);
  return {WidestInk(lines) + room.left + room.right,
          InkOf(lines).height() + room.top + room.bottom};
}

CaptionOutline LayOutCaption(const QString& text, const QFont& font, QSizeF boxSize,
                             int alignment, QPoint shadowOffset) {
  const qreal width = boxSize.width();
  const std::vector<CaptionOutline> lines = SetLines(text, font, std::max<qreal>(width, 1));
  const QRectF ink = InkOf(lines);
  const qreal widest = WidestInk(lines);
  const Room room = RoomFor(shadowOffset);
  const auto [left, right] = FitRoom(width - widest, room.left, room.right);
  const qreal top = FitRoom(boxSize.height() - ink.height(), room.top, room.bottom).first;

  CaptionOutline caption;
  caption.glyphs.setFillRule(Qt::WindingFill);
  caption.bars.setFillRule(Qt::WindingFill);
  const qreal down = top - ink.top();
  for (const CaptionOutline& line : lines) {
    const QRectF lineInk = line.Bounds();
    if (lineInk.isEmpty()) continue;
    qreal across = left - lineInk.left();
    if (alignment == 1) across = (left + width - right) / 2 - lineInk.center().x();
    if (alignment == 2) across = width - right - lineInk.right();
    caption.glyphs.addPath(line.glyphs.translated(across, down));
    caption.bars.addPath(line.bars.translated(across, down));
  }
  return caption;
}

}  // namespace pictavo
