/*
 * Draws the ribbon's icons in code and returns them as image strips: each public function paints a
 * list of glyphs side by side in square cells, so the glyph at position i is image index i. Every
 * glyph draws on a 32 x 32 grid, and Strip scales that grid to the cell size of 32 or 16 and moves
 * it into place. Photo is the shared building block. Highlighted, Stack, Align and TurningArrow
 * return glyphs that capture their parameters. The colours are fixed constants, not taken from any
 * palette.
 */
#include "shell/ribbonicons.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <vector>

namespace pictavo {
namespace {

const QColor kBlue(0x2F, 0x6D, 0xB5);
const QColor kSky(0x7F, 0xB8, 0xE8);
const QColor kOrange(0xF0, 0x8A, 0x24);
const QColor kGreen(0x4C, 0xA6, 0x4C);
const QColor kRed(0xD0, 0x40, 0x3C);
const QColor kInk(0x33, 0x3A, 0x44);
const QColor kHighlight(0xFF, 0xD5, 0x6B);

using Glyph = std::function<void(QPainter&)>;

// Draws each glyph into its own square cell of `size`; glyphs draw on a 32 x 32 grid.
QImage Strip(int size, const std::vector<Glyph>& glyphs) {
  // Starting fully transparent leaves everything outside the drawn shapes clear; the premultiplied
  // format suits a QPainter target.
  QImage strip(size * static_cast<int>(glyphs.size()), size, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // Each glyph is bracketed by save and restore, so one glyph's transform, pen or brush never
    // carries over to the next cell.
    painter.save();
    painter.translate(static_cast<double>(i) * size, 0);
    // At size 16 the scale is 0.5, so grid point (32, 32) lands at the cell's corner (16, 16).
    painter.scale(size / 32.0, size / 32.0);
    glyphs[i](painter);
    painter.restore();
  }
  return strip;
}

// A photo: a framed landscape with a sun.
void Photo(QPainter& p, const QRectF& r, double angle = 0) {
  p.save();
  // Moving the origin to the rectangle's centre makes the rotation turn the photo about its own
  // middle.
  p.translate(r.center());
  p.rotate(angle);
  const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
  // The 1.5-wide white outline is later covered by a 1-wide ink outline, leaving a thin light rim
  // that separates overlapping photos.
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(kSky);
  p.drawRect(local);
  QPainterPath hill;
  hill.moveTo(local.bottomLeft());
  // The hill peaks 40% of the way across and 45% of the way down.
  hill.lineTo(local.left() + local.width() * 0.4, local.top() + local.height() * 0.45);
  hill.lineTo(local.right(), local.bottom());
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawPath(hill);
  p.setBrush(kOrange);
  // The sun's radius is a tenth of the photo's width, and it sits a quarter of the width in from
  // the right.
  p.drawEllipse(QPointF(local.right() - local.width() * 0.25, local.top() + local.height() * 0.28),
                local.width() * 0.1, local.width() * 0.1);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(local);
  p.restore();
}

void Grid(QPainter& p) {
  for (int r = 0; r < 3; ++r) {
    // Nine 8-unit photos on a 9-unit pitch span the grid from 3 to 29.
    for (int c = 0; c < 3; ++c) Photo(p, QRectF(3 + c * 9, 3 + r * 9, 8, 8));
  }
}

void Classic(QPainter& p) {
  Photo(p, QRectF(3, 3, 15, 12));
  Photo(p, QRectF(19, 3, 10, 20));
  Photo(p, QRectF(3, 16, 7, 13));
  Photo(p, QRectF(11, 16, 7, 13));
  Photo(p, QRectF(19, 24, 10, 5));
}

void Free(QPainter& p) {
  Photo(p, QRectF(3, 6, 14, 11), -12);
  Photo(p, QRectF(15, 4, 14, 11), 10);
  Photo(p, QRectF(8, 16, 16, 12), -4);
}

void Circular(QPainter& p) {
  for (int i = 0; i < 8; ++i) {
    p.save();
    // Eight photos, one every 45 degrees, each placed above the centre before rotating, ring a
    // ninth photo in the middle.
    p.translate(16, 16);
    p.rotate(i * 45);
    Photo(p, QRectF(-3.5, -14, 7, 7));
    p.restore();
  }
  Photo(p, QRectF(12, 12, 8, 8));
}

void Heart(QPainter& p) {
  QPainterPath heart;
  heart.moveTo(16, 28);
  heart.cubicTo(2, 18, 2, 6, 10, 5);
  heart.cubicTo(13, 5, 15, 7, 16, 10);
  heart.cubicTo(17, 7, 19, 5, 22, 5);
  heart.cubicTo(30, 6, 30, 18, 16, 28);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kRed);
  p.drawPath(heart);
  // Three small photos, two of them tilted, are placed on the heart after it is filled.
  Photo(p, QRectF(8, 9, 7, 6), -10);
  Photo(p, QRectF(17, 9, 7, 6), 10);
  Photo(p, QRectF(12.5, 16, 7, 6));
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
  p.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  // The barbs start as the shaft reversed from the tip and shortened to 6 units, then are turned
  // 30 degrees each way, so both hang back from the tip.
  const QLineF line(to, from);
  QLineF head(to, from);
  head.setLength(6);
  for (const double turn : {30.0, -30.0}) {
    QLineF side = head;
    side.setAngle(line.angle() + turn);
    p.drawLine(side);
  }
}

void Fill(QPainter& p) {
  Photo(p, QRectF(4, 14, 24, 15));
  Arrow(p, QPointF(16, 2), QPointF(16, 13), kBlue);
}

void Shuffle(QPainter& p) {
  Arrow(p, QPointF(4, 8), QPointF(28, 24), kBlue);
  Arrow(p, QPointF(4, 24), QPointF(28, 8), kOrange);
}

Glyph Highlighted(Glyph glyph) {
  // Paints a yellow rounded tile with an orange rim before the glyph, giving a highlighted copy of
  // any icon.
  return [glyph](QPainter& p) {
    p.setPen(QPen(kOrange, 1));
    p.setBrush(kHighlight);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
    glyph(p);
  };
}

// Stacked cards with the moved one in orange, and arrows saying how far it goes.
Glyph Stack(int movedLevel, bool up, int arrows) {
  // Each card sits 4 units further right and 6 units higher than the one below, and movedLevel
  // picks the orange card. Arrows are spaced 4 units apart from x 24; up arrows run from y 26 to
  // 6.
  return [=](QPainter& p) {
    for (int level = 0; level < 3; ++level) {
      p.setPen(QPen(kInk, 1));
      p.setBrush(level == movedLevel ? kOrange : kSky);
      p.drawRect(QRectF(3 + level * 4, 18 - level * 6, 14, 10));
    }
    for (int a = 0; a < arrows; ++a) {
      const double x = 24 + a * 4;
      Arrow(p, QPointF(x, up ? 26 : 4), QPointF(x, up ? 6 : 26), kBlue);
    }
  };
}

void Letter(QPainter& p, const QString& text, const QFont& font, const QColor& color) {
  p.setPen(color);
  p.setFont(font);
  p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
}

QFont GlyphFont(bool bold = true, bool italic = false, bool underline = false, bool strike = false) {
  // A fixed family and pixel size keep the letter glyphs the same whatever the widget font is; Qt
  // substitutes another family if this one is missing.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(22);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strike);
  return font;
}

Glyph Align(Qt::Alignment alignment) {
  return [alignment](QPainter& p) {
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
      const double width = i % 2 ? 16 : 24;
      // The rules at y 7, 13, 19 and 25 alternate between 24 and 16 units long; a 16-unit rule
      // spans 4–20 for left, 8–24 for centre and 12–28 for right.
      const double left = alignment == Qt::AlignLeft ? 4 : alignment == Qt::AlignRight ? 28 - width : 16 - width / 2;
      p.drawLine(QPointF(left, 7 + i * 6), QPointF(left + width, 7 + i * 6));
    }
  };
}

void Monitor(QPainter& p) {
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(3, 4, 26, 18), 2, 2);
  p.drawRect(QRectF(13, 22, 6, 4));
  p.drawRect(QRectF(9, 26, 14, 2));
}

// A curved arrow turning back to the left (Undo), or mirrored to the right (Redo).
Glyph TurningArrow(bool right) {
  return [right](QPainter& p) {
    if (right) {
      // Translating by 32 and flipping x mirrors the whole grid about its vertical centre, so one
      // path serves both directions.
      p.translate(32, 0);
      p.scale(-1, 1);
    }
    QPainterPath curve;
    curve.moveTo(9, 13);
    curve.cubicTo(QPointF(18, 5), QPointF(30, 10), QPointF(26, 22));
    curve.cubicTo(QPointF(24, 27), QPointF(20, 28), QPointF(16, 28));
    p.setPen(QPen(kBlue, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    QPainterPath head;
    // The triangular head sits at the curve's starting end near (9, 13).
    head.moveTo(2, 16);
    head.lineTo(13, 4);
    head.lineTo(16, 20);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPath(head);
  };
}

}  // namespace

QImage StyleStrip() {
  // Indices 0–6 are the plain glyphs, and 7–11 are highlighted copies of the first five, so a
  // plain index i in 0–4 has its highlighted form at i + 7.
  return Strip(32, {Grid, Classic, Free, Circular, Heart, Fill, Shuffle, Highlighted(Grid),
                    Highlighted(Classic), Highlighted(Free), Highlighted(Circular),
                    Highlighted(Heart)});
}

QImage PageStrip() {
  return Strip(32, {[](QPainter& p) { Photo(p, QRectF(3, 6, 26, 20)); },
                    [](QPainter& p) {
                      for (int r = 0; r < 4; ++r) {
                        for (int c = 0; c < 4; ++c) {
                          // A 4 x 4 checkerboard of 6-unit squares, alternating by the parity of
                          // row plus column.
                          p.fillRect(QRectF(4 + c * 6, 4 + r * 6, 6, 6), (r + c) % 2 ? kSky : kBlue);
                        }
                      }
                    }});
}

QImage PhotoStrip() {
  return Strip(32, {[](QPainter& p) {
                      Photo(p, QRectF(2, 8, 20, 16));
                      Letter(p, QStringLiteral("+"), GlyphFont(), kGreen);
                    },
                    [](QPainter& p) {
                      Photo(p, QRectF(2, 8, 20, 16));
                      Letter(p, QStringLiteral("\u00D7"), GlyphFont(), kRed);
                    },
                    Stack(1, true, 1), Stack(1, true, 2), Stack(1, false, 2), Stack(1, false, 1)});
}

QImage TextStrip() {
  return Strip(32, {[](QPainter& p) {
                      Letter(p, QStringLiteral("T"), GlyphFont(), kBlue);
                      Arrow(p, QPointF(26, 28), QPointF(26, 18), kGreen);
                    },
                    [](QPainter& p) {
                      Letter(p, QStringLiteral("T"), GlyphFont(), kBlue);
                      p.setPen(QPen(kRed, 3));
                      p.drawLine(QPointF(20, 20), QPointF(30, 30));
                      p.drawLine(QPointF(30, 20), QPointF(20, 30));
                    }});
}

QImage TextSmallStrip() {
  const auto letter = [](const QString& text, QFont font) {
    return Glyph([text, font](QPainter& p) { Letter(p, text, font, kInk); });
  };
  const std::vector<Glyph> switches = {letter(QStringLiteral("B"), GlyphFont(true)),
                                       letter(QStringLiteral("I"), GlyphFont(false, true)),
                                       letter(QStringLiteral("U"), GlyphFont(false, false, true)),
                                       letter(QStringLiteral("S"), GlyphFont(false, false, false, true)),
                                       Align(Qt::AlignLeft), Align(Qt::AlignHCenter),
                                       Align(Qt::AlignRight)};
  // Two blank cells come first, so the switch glyphs land at 2–8 and their highlighted copies at
  // 9–15; each switch's highlighted form is 7 cells after it, 16 cells in all.
  std::vector<Glyph> glyphs = {[](QPainter&) {}, [](QPainter&) {}};
  glyphs.insert(glyphs.end(), switches.begin(), switches.end());
  for (const Glyph& glyph : switches) glyphs.push_back(Highlighted(glyph));
  return Strip(16, glyphs);
}

// A 16-pixel strip with the left-turning arrow at index 0 and its mirror at index 1.
QImage UndoRedoStrip() { return Strip(16, {TurningArrow(false), TurningArrow(true)}); }

QImage ViewStrip() {
  return Strip(32, {[](QPainter& p) {
    Monitor(p);
    Photo(p, QRectF(6, 7, 20, 12));
  }});
}

QImage ExportStrip() {
  // Index 0 is a blue rounded case with a white tab and a photo, index 1 a monitor showing a
  // photo, and index 2 the same case with two ruled lines.
  return Strip(32, {[](QPainter& p) {
                      p.setPen(QPen(kInk, 1.5));
                      p.setBrush(kBlue);
                      p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
                      p.setBrush(Qt::white);
                      p.drawRect(QRectF(8, 3, 16, 10));
                      Photo(p, QRectF(9, 17, 14, 10));
                    },
                    [](QPainter& p) {
                      Monitor(p);
                      Photo(p, QRectF(5, 6, 22, 14));
                    },
                    [](QPainter& p) {
                      p.setPen(QPen(kInk, 1.5));
                      p.setBrush(kBlue);
                      p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
                      p.setBrush(Qt::white);
                      p.drawRect(QRectF(8, 3, 16, 10));
                      p.drawRect(QRectF(8, 17, 16, 10));
                      p.drawLine(QPointF(11, 21), QPointF(21, 21));
                      p.drawLine(QPointF(11, 24), QPointF(21, 24));
                    }});
}

}  // namespace pictavo
