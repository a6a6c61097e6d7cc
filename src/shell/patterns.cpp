/*
 * Draws the square background tiles of the Pattern gallery. DrawPattern turns a number from 1 to
 * kPatternCount into a drawing kind, a palette and a side length. It fills the tile with the
 * palette's ground and passes it to DrawKind for the shapes. Numbers outside that range give a
 * null QImage. The grid and the bricks draw only their top and left lines, so when the tile
 * repeats, the next tile supplies the bottom and right ones.
 */
#include "shell/patterns.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace pictavo {
namespace {

// The three colours of one pattern: ground fills the whole tile first, and ink and accent draw the
// shapes over it.
struct Palette {
  QColor ground;
  QColor ink;
  QColor accent;
};

// The palette is picked by which run of nine a pattern number falls in: numbers 1 to 9 use the
// first palette, 10 to 18 the second, and so on.
const std::array<Palette, 4> kPalettes = {{
    {QColor(0xF6, 0xF1, 0xE7), QColor(0xD9, 0xC3, 0x9B), QColor(0xB5, 0x8E, 0x5A)},
    {QColor(0xE8, 0xF2, 0xFA), QColor(0x9C, 0xC3, 0xE6), QColor(0x3D, 0x7C, 0xB8)},
    {QColor(0xFB, 0xEC, 0xEF), QColor(0xF2, 0xB5, 0xC2), QColor(0xC9, 0x5B, 0x75)},
    {QColor(0xEE, 0xF5, 0xE6), QColor(0xB8, 0xD8, 0x9E), QColor(0x5E, 0x9A, 0x4A)},
}};

// The number of drawings DrawKind tells apart: cases 0 to 7, plus the plaid of the default case,
// which kind 8 reaches.
constexpr int kKinds = 9;

// The path runs from the point 0.45 × size below the centre, up the left lobe to the notch 0.15 ×
// size above it, then down the mirrored right lobe back to the point.
void Heart(QPainter& p, QPointF centre, double size) {
  QPainterPath heart;
  heart.moveTo(centre.x(), centre.y() + size * 0.45);
  heart.cubicTo(centre.x() - size * 0.6, centre.y(), centre.x() - size * 0.4, centre.y() - size * 0.5,
                centre.x(), centre.y() - size * 0.15);
  heart.cubicTo(centre.x() + size * 0.4, centre.y() - size * 0.5, centre.x() + size * 0.6, centre.y(),
                centre.x(), centre.y() + size * 0.45);
  p.drawPath(heart);
}

void DrawKind(QPainter& p, int kind, int s, const Palette& c) {
  p.setPen(Qt::NoPen);
  switch (kind) {
    case 0:  // checks
      p.fillRect(0, 0, s / 2, s / 2, c.ink);
      p.fillRect(s / 2, s / 2, s / 2, s / 2, c.ink);
      break;
    case 1: {  // diagonal stripes that join across tiles
      p.setBrush(c.ink);
      for (const int offset : {-s, 0, s}) {
        p.drawPolygon(QPolygonF({QPointF(offset, 0), QPointF(offset + s / 2.0, 0),
                                 QPointF(offset + s, s), QPointF(offset + s / 2.0, s)}));
      }
      break;
    }
    case 2:  // polka dots
      p.setBrush(c.accent);
      p.drawEllipse(QPointF(s / 4.0, s / 4.0), s / 8.0, s / 8.0);
      p.drawEllipse(QPointF(s * 0.75, s * 0.75), s / 8.0, s / 8.0);
      break;
    case 3:  // fine grid
      p.setPen(QPen(c.ink, 1));
      p.drawLine(0, 0, s, 0);
      p.drawLine(0, 0, 0, s);
      p.setPen(QPen(c.accent, 1, Qt::DotLine));
      p.drawLine(0, s / 2, s, s / 2);
      p.drawLine(s / 2, 0, s / 2, s);
      break;
    case 4: {  // waves
      p.setPen(QPen(c.accent, 2));
      QPainterPath wave;
      wave.moveTo(0, s / 2.0);
      wave.cubicTo(s / 4.0, s * 0.2, s / 4.0, s * 0.2, s / 2.0, s / 2.0);
      wave.cubicTo(s * 0.75, s * 0.8, s * 0.75, s * 0.8, s, s / 2.0);
      p.drawPath(wave);
      break;
    }
    case 5:  // bricks
      p.setPen(QPen(c.ink, 2));
      p.drawLine(0, 0, s, 0);
      p.drawLine(0, s / 2, s, s / 2);
      p.drawLine(s / 4, 0, s / 4, s / 2);
      p.drawLine(s * 3 / 4, s / 2, s * 3 / 4, s);
      break;
    case 6:  // hearts
      p.setBrush(c.accent);
      Heart(p, QPointF(s / 4.0, s / 4.0), s / 3.0);
      Heart(p, QPointF(s * 0.75, s * 0.75), s / 3.0);
      break;
    case 7:  // diamonds
      p.setBrush(c.ink);
      p.drawPolygon(QPolygonF({QPointF(s / 2.0, s * 0.1), QPointF(s * 0.9, s / 2.0),
                               QPointF(s / 2.0, s * 0.9), QPointF(s * 0.1, s / 2.0)}));
      break;
    default: {  // plaid
      QColor band = c.ink;
      band.setAlpha(140);
      p.fillRect(0, s / 3, s, s / 4, band);
      p.fillRect(s / 3, 0, s / 4, s, band);
      p.setPen(QPen(c.accent, 1));
      p.drawLine(0, s * 3 / 4, s, s * 3 / 4);
      p.drawLine(s * 3 / 4, 0, s * 3 / 4, s);
      break;
    }
  }
}

}  // namespace

QImage DrawPattern(int number) {
  if (number < 1 || number > kPatternCount) return {};
  // Pattern 34 gives kind 33 % 9 = 6 (hearts), palette 33 / 9 = 3 and side 32 + 8 × 3 = 56.
  // Because 34 ends the fourth run at kind 6, diamonds and plaid occur only three times.
  const int kind = (number - 1) % kKinds;
  const Palette& palette = kPalettes[static_cast<size_t>((number - 1) / kKinds) % kPalettes.size()];
  const int side = 32 + 8 * ((number - 1) / kKinds);  // 32, 40, 48, 56 pixels
  QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
  tile.fill(palette.ground);
  QPainter painter(&tile);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawKind(painter, kind, side, palette);
  return tile;
}

}  // namespace pictavo
