#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace pictavo {

// A caption's outline: its glyphs, and its underline and strike-out bars kept apart, so that
// filling one never punches a hole where it crosses the other. Both fill with the winding rule.
struct CaptionOutline {
  QPainterPath glyphs;
  QPainterPath bars;

  // The ink of glyphs and bars together; an empty rectangle when there is none.
  QRectF Bounds() const;
};

// The box size that holds `text` set in `font` on the lines it was typed on: its ink plus 15
// pixels across and down, plus the shadow's offset on the side the shadow falls to.
QSizeF CaptionBoxSize(const QString& text, const QFont& font, QPoint shadowOffset);

// `text` set in `font` in a box of `boxSize` whose top-left corner is (0, 0). Every '\n' starts
// a line; a line wraps at words, or inside a word wider than the box, only where its ink would
// not fit the box at all. Lines lie left, centred or right (alignment 0, 1 or 2) inside the
// room CaptionBoxSize keeps, which gives way as far as a wider line needs. Box and font are in
// the same pixels, so a box of CaptionBoxSize holds every line whole.
CaptionOutline LayOutCaption(const QString& text, const QFont& font, QSizeF boxSize,
                             int alignment, QPoint shadowOffset);

}  // namespace pictavo
