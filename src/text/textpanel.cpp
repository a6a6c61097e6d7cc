/*
 * Gives a caption item its font, its measured box, its hit tests and its preview state. Font
 * builds the face that UpdateSize measures with. UpdateSize turns the page-pixel size into window
 * pixels, and GetBounds and Contains work on that window-pixel box.
 */
#include "text/textpanel.h"

#include "render/quality.h"
#include "text/captionlayout.h"
#include "text/fallbackfont.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace pictavo {

QFont CTextPanel::Font() const {
  QFont font = FontWithFallback(fontName);
  // A size of 0 or below becomes 1, so the font always gets a positive pixel size.
  font.setPixelSize(std::max(fontSize, 1));
  font.setBold(bold != 0);
  font.setItalic(italic != 0);
  font.setUnderline(underline != 0);
  font.setStrikeOut(strikeout != 0);
  return font;
}

int CTextPanel::StyleBits() const {
  return (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0) | (strikeout ? 8 : 0);
}

void CTextPanel::UpdateSize(PageScale scale) {
  if (text.isEmpty()) return;
  const QSizeF size = CaptionBoxSize(text, Font(), QPoint(shadowDx, shadowDy));
  // A 400 x 100 page-pixel size at scale 2 x 2 becomes a 200 x 50 window-pixel box; x and y keep
  // their values.
  box.width = static_cast<float>(size.width() / scale.x);
  box.height = static_cast<float>(size.height() / scale.y);
}

EdgeRect CTextPanel::GetBounds() const {
  // The diagonal is as far as the box reaches at any angle: a 30 x 40 box gives 50, and the
  // square's side comes from 52.
  const float diagonal = std::sqrt(box.width * box.width + box.height * box.height);
  const int side = Trunc(diagonal + 2.0);
  const int left = Trunc(box.x + box.width * 0.5) - side / 2;
  const int top = Trunc(box.y + box.height * 0.5) - side / 2;
  return {left, top, left + side, top + side};
}

bool CTextPanel::Contains(int x, int y) const {
  const QRectF rect(box.x, box.y, box.width, box.height);
  // Only the committed angle counts, not angleDelta, so a gesture in progress does not move the
  // hit area.
  const QPolygonF turned =
      RotationAbout(angle, rect.center().x(), rect.center().y()).map(QPolygonF(rect));
  return turned.containsPoint(QPointF(x, y), Qt::OddEvenFill);
}

CTextPanel::Look CTextPanel::GetLook() const {
  return {fontName, fontSize, textColor, backColor, textShadowColor, box};
}

void CTextPanel::SetLook(const Look& look) {
  fontName = look.fontName;
  fontSize = look.fontSize;
  textColor = look.textColor;
  backColor = look.backColor;
  textShadowColor = look.textShadowColor;
  box = look.box;
}

}  // namespace pictavo
