#pragma once

#include "model/geometry.h"
#include "text/textdrawcontext.h"

#include <QFont>
#include <QRect>
#include <QRgb>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace pictavo {

// Font sizes a text accepts; outside them it would draw nothing or need more memory than a page.
inline constexpr int kSmallestFontSize = 1;
inline constexpr int kLargestFontSize = 1000;

// Page pixels per window pixel, across and down. A caption is set in page pixels, as it is on
// the exported page, so it keeps its line breaks and proportions at any window size.
struct PageScale {
  double x = 1.0;
  double y = 1.0;
};

// A caption on the collage: a string in one font, size and style, aligned in its box, with an
// optional translucent background box and a soft shadow, rotated about the box centre.
// The box is in window pixels; the font size and the shadow offsets are in page pixels; Draw
// scales it all to any output.
class CTextPanel {
 public:
  CTextPanel() = default;
  virtual ~CTextPanel() = default;
  CTextPanel(const CTextPanel&) = default;
  CTextPanel& operator=(const CTextPanel&) = delete;

  // Sets the box's width and height to hold the text's ink on its typed lines, plus room for
  // the shadow, with `scale` page pixels to a window pixel. An empty text keeps its box.
  void UpdateSize(PageScale scale);
  // A square about the box centre that holds the box at any rotation (left, top, right, bottom).
  EdgeRect GetBounds() const;
  // Whether the window point lies in the box turned by the committed angle.
  bool Contains(int x, int y) const;
  // Draws the item: a window point is rotated about the box centre, scaled by (sx, sy) and
  // moved by (tx, ty); the text is set in page pixels, `scale` of them to a window pixel.
  // Clipped to the context's clip; the glyphs are cut at the box, their shadow is not.
  void Draw(QPainter& painter, const TextDrawContext& context, int tx, int ty, double sx, double sy,
            PageScale scale) const;

  // What the ribbon's live preview may change: the font, its size, the colours, and the box
  // that a new font or size measures again. Kept to be put back when a preview ends.
  struct Look {
    QString fontName;
    int fontSize = 0;
    QRgb textColor = 0;
    QRgb backColor = 0;
    QRgb textShadowColor = 0;
    FloatRect box;
  };
  Look GetLook() const;
  void SetLook(const Look& look);

  // The font the item is drawn with: family, pixel size and the four style flags.
  QFont Font() const;
  // The style flags as bits: bold 1, italic 2, underline 4, strikeout 8.
  int StyleBits() const;

  // Fields, in declaration order.
  QString text;  // lines are separated by '\n'
  QString fontName = QStringLiteral("Arial");
  int fontSize = 32;  // page pixels
  QRgb textColor = 0xFF000000;
  int bold = 0;
  int italic = 0;
  int underline = 0;
  int strikeout = 0;
  QRgb backColor = 0xFF000000;  // the alpha byte is not used; backAlpha is
  int backAlpha = 80;
  int alignment = 0;  // 0 left, 1 centre, 2 right
  int shadowDx = 1;  // page pixels
  int shadowDy = 1;
  QRgb textShadowColor = 0xFF787878;
  FloatRect box{5, 5, 10, 10};
  double angle = 0;       // committed rotation, degrees clockwise
  double angleDelta = 0;  // rotation of a gesture in progress
  int deleteMark = 0;
};

using TextList = std::vector<std::unique_ptr<CTextPanel>>;

}  // namespace pictavo
