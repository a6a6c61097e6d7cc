/*
 * Draws the photo pane's button images, each a strip of four 20 x 20 faces side by side: normal,
 * hover, pressed and disabled. DrawStrip paints each face as a rounded gradient box in that look's
 * colours, moves the painter onto it and calls the glyph there, telling it through `ink` whether
 * to draw in colour or greyed. DrawPaneButtonImages pairs each file name with a strip whose glyph
 * combines a base picture (photo, folder or list) with a badge.
 */
#include "library/panebuttonimages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace pictavo {
namespace {

constexpr int kSide = 20;
// Must match the number of Look values, as each index in DrawStrip is cast to a Look.
constexpr int kLooks = 4;

enum class Look { Normal, Hover, Pressed, Disabled };

struct LookColors {
  QColor top;
  QColor bottom;
  QColor border;
};

LookColors ColorsOf(Look look) {
  switch (look) {
    case Look::Hover: return {QColor(0xE5F1FB), QColor(0xC4E0F7), QColor(0x3C7FB1)};
    case Look::Pressed: return {QColor(0xB8D8F0), QColor(0x9CC8EA), QColor(0x2C628B)};
    case Look::Disabled: return {QColor(0xF7F7F7), QColor(0xEDEDED), QColor(0xC8C8C8)};
    case Look::Normal: break;
  }
  // Normal, and any value the switch does not name, get these colours.
  return {QColor(0xFBFBFB), QColor(0xDDDDDD), QColor(0x9A9A9A)};
}

// Draws a glyph in a 20 x 20 box; `ink` says whether it is in colour or greyed out.
using Glyph = std::function<void(QPainter&, bool ink)>;

QColor Tone(QColor colour, bool ink) {
  if (ink) return colour;
  const int grey = qGray(colour.rgb());
  // Greys are lifted into 160 to 223, so a greyed glyph stays light: 0x505050 has grey 80 and
  // becomes 180.
  return QColor(160 + grey / 4, 160 + grey / 4, 160 + grey / 4);
}

void Photo(QPainter& p, bool ink, QRectF frame) {
  p.setPen(QPen(Tone(QColor(0x505050), ink), 1));
  p.setBrush(Tone(QColor(0x8FC8F0), ink));
  p.drawRect(frame);
  QPainterPath hill;
  // The half-pixel insets keep the hill inside the frame's 1-pixel line.
  hill.moveTo(frame.left() + 0.5, frame.bottom() - 0.5);
  hill.lineTo(frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.45);
  hill.lineTo(frame.left() + frame.width() * 0.65, frame.top() + frame.height() * 0.7);
  hill.lineTo(frame.left() + frame.width() * 0.8, frame.top() + frame.height() * 0.55);
  hill.lineTo(frame.right() - 0.5, frame.bottom() - 0.5);
  hill.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Tone(QColor(0x3E9A3E), ink));
  p.drawPath(hill);
  p.setBrush(Tone(QColor(0xF5C518), ink));
  // A small sun near the upper right of the frame.
  p.drawEllipse(QPointF(frame.right() - frame.width() * 0.25, frame.top() + frame.height() * 0.3),
                1.6, 1.6);
}

void Folder(QPainter& p, bool ink) {
  p.setPen(QPen(Tone(QColor(0x9A6B12), ink), 1));
  p.setBrush(Tone(QColor(0xF0C040), ink));
  QPainterPath folder;
  folder.moveTo(3.5, 6.5);
  folder.lineTo(7.5, 6.5);
  folder.lineTo(9, 8);
  folder.lineTo(15.5, 8);
  folder.lineTo(15.5, 15.5);
  folder.lineTo(3.5, 15.5);
  folder.closeSubpath();
  p.drawPath(folder);
  p.setBrush(Tone(QColor(0xF8D868), ink));
  // The front of the folder, drawn over the lower part of the back and its tab.
  p.drawRect(QRectF(3.5, 9.5, 12, 6));
}

// A round badge in the lower right corner with a plus, minus or cross.
enum class Badge { Plus, Minus, Cross };

void DrawBadge(QPainter& p, bool ink, Badge badge) {
  const QPointF centre(14.5, 14.5);
  p.setPen(QPen(Qt::white, 1));
  // Plus is green; minus and cross are red.
  p.setBrush(Tone(badge == Badge::Plus ? QColor(0x2E9E3E) : QColor(0xD03030), ink));
  p.drawEllipse(centre, 4.5, 4.5);
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::FlatCap));
  if (badge == Badge::Cross) {
    p.drawLine(centre + QPointF(-2, -2), centre + QPointF(2, 2));
    p.drawLine(centre + QPointF(-2, 2), centre + QPointF(2, -2));
    return;
  }
  p.drawLine(centre + QPointF(-2.5, 0), centre + QPointF(2.5, 0));
  if (badge == Badge::Plus) p.drawLine(centre + QPointF(0, -2.5), centre + QPointF(0, 2.5));
}

void ListLines(QPainter& p, bool ink) {
  p.setPen(QPen(Tone(QColor(0x505050), ink), 1));
  p.setBrush(Tone(QColor(0xFFFFFF), ink));
  p.drawRect(QRectF(3.5, 3.5, 11, 12));
  p.setPen(QPen(Tone(QColor(0x6A8FB5), ink), 1.4));
  for (const double y : {6.5, 9.5, 12.5}) p.drawLine(QPointF(5.5, y), QPointF(12.5, y));
}

QImage DrawStrip(const Glyph& glyph) {
  // No alpha channel; the white fill is what shows at the rounded corners outside the face.
  QImage strip(kSide * kLooks, kSide, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < kLooks; ++k) {
    const auto look = static_cast<Look>(k);
    const LookColors colours = ColorsOf(look);
    // Saved and restored per face, so the translations do not add up from one face to the next.
    p.save();
    p.translate(k * kSide, 0);
    QLinearGradient face(0, 0, 0, kSide);
    face.setColorAt(0, colours.top);
    face.setColorAt(1, colours.bottom);
    p.setPen(QPen(colours.border, 1));
    p.setBrush(face);
    // The half-pixel offset puts the 1-pixel border on whole pixel rows and columns.
    p.drawRoundedRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1), 3, 3);
    // Only the glyph moves one pixel down and right, so the pressed button looks pushed in.
    if (look == Look::Pressed) p.translate(1, 1);
    // Only the disabled face gets greyed ink.
    glyph(p, look != Look::Disabled);
    p.restore();
  }
  return strip;
}

}  // namespace

// The list order and names are fixed; each image is drawn anew on every call.
std::vector<PaneButtonImage> DrawPaneButtonImages() {
  return {
      {QStringLiteral("addPhoto.bmp"), DrawStrip([](QPainter& p, bool ink) {
         Photo(p, ink, QRectF(2.5, 3.5, 13, 10));
         DrawBadge(p, ink, Badge::Plus);
       })},
      {QStringLiteral("addFolder.bmp"), DrawStrip([](QPainter& p, bool ink) {
         Folder(p, ink);
         DrawBadge(p, ink, Badge::Plus);
       })},
      {QStringLiteral("delPhoto.bmp"), DrawStrip([](QPainter& p, bool ink) {
         Photo(p, ink, QRectF(2.5, 3.5, 13, 10));
         DrawBadge(p, ink, Badge::Minus);
       })},
      {QStringLiteral("clearPhoto.bmp"), DrawStrip([](QPainter& p, bool ink) {
         ListLines(p, ink);
         DrawBadge(p, ink, Badge::Cross);
       })},
  };
}

}  // namespace pictavo
