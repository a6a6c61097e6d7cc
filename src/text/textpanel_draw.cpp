#include "text/textpanel.h"

#include "render/quality.h"
#include "text/captionlayout.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pictavo {
namespace {

// The shadow is drawn shrunk to this factor and stretched back, which softens its edges.
constexpr qreal kShadowShrink = 0.65f;
// The shadow bitmap never holds more pixels than this; a larger one is drawn coarser.
constexpr qreal kMostShadowPixels = 16.0 * 1024 * 1024;

QColor BoxColor(QRgb backColor, int backAlpha) {
  const auto alpha = static_cast<QRgb>(std::clamp(backAlpha, 0, 255));
  return QColor::fromRgba((backColor & 0x00FFFFFFu) | (alpha << 24));
}

void FillCaption(QPainter& painter, const CaptionOutline& caption, const QColor& color) {
  painter.fillPath(caption.glyphs, color);
  painter.fillPath(caption.bars, color);
}

// The shadow of the caption as it shows in `box` (the glyphs beyond the box are cut, so they
// cast none), lying `offset` / 0.65 away from it and drawn whole, also beyond the box. It is
// filled into a bitmap of 0.65 times the size it covers on the output, never finer than the
// caption's own pixels, and stretched back, which blurs its edges.
void DrawShadow(QPainter& painter, const CaptionOutline& caption, const QRectF& box,
                QPointF offset, QRgb color) {
  const QPointF shift = offset / kShadowShrink;
  const QRectF covered = box.united(box.translated(shift)).adjusted(-2, -2, 2, 2);
  const qreal outputScale = std::sqrt(std::abs(painter.worldTransform().determinant()));
  qreal pixelsPerUnit = std::min<qreal>(outputScale, 1.0) * kShadowShrink;
  const qreal area = covered.width() * covered.height() * pixelsPerUnit * pixelsPerUnit;
  if (area > kMostShadowPixels) pixelsPerUnit *= std::sqrt(kMostShadowPixels / area);
  const QSize size(static_cast<int>(std::ceil(covered.width() * pixelsPerUnit)),
                   static_cast<int>(std::ceil(covered.height() * pixelsPerUnit)));
  if (size.isEmpty()) return;
  QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
  if (bitmap.isNull()) return;
  bitmap.fill(Qt::transparent);
  {
    QPainter shadow(&bitmap);
    SetQualityHints(shadow);
    shadow.scale(pixelsPerUnit, pixelsPerUnit);
    shadow.translate(-covered.topLeft());
    shadow.translate(shift);
    shadow.setClipRect(box);
    FillCaption(shadow, caption, QColor::fromRgba(color));
  }
  const QSizeF drawn(size.width() / pixelsPerUnit, size.height() / pixelsPerUnit);
  painter.drawImage(QRectF(covered.topLeft(), drawn), bitmap);
}

}  // namespace

void CTextPanel::Draw(QPainter& painter, const TextDrawContext& context, int tx, int ty, double sx,
                      double sy, PageScale scale) const {
  const QRectF rect(box.x, box.y, box.width, box.height);
  painter.save();
  SetQualityHints(painter);
  painter.setClipRect(context.clip, Qt::IntersectClip);
  QTransform place = RotationAbout(static_cast<float>(angleDelta + angle), rect.center().x(),
                                   rect.center().y());
  place *= QTransform::fromScale(static_cast<float>(sx), static_cast<float>(sy));
  place *= QTransform::fromTranslate(tx, ty);
  painter.setTransform(place, true);

  if (context.backgroundOn) painter.fillRect(rect, BoxColor(backColor, backAlpha));

  if (!text.isEmpty() && !rect.isEmpty() && scale.x > 0 && scale.y > 0) {
    // The caption is set in page pixels in a box of the page's size, then brought to the box.
    const QRectF pageBox(0, 0, rect.width() * scale.x, rect.height() * scale.y);
    painter.translate(rect.topLeft());
    painter.scale(1.0 / scale.x, 1.0 / scale.y);
    const QPoint shadowOffset(shadowDx, shadowDy);
    const CaptionOutline caption =
        LayOutCaption(text, Font(), pageBox.size(), alignment, shadowOffset);
    if (context.shadowOn && (shadowDx > 0 || shadowDy > 0)) {
      DrawShadow(painter, caption, pageBox, shadowOffset, textShadowColor);
    }
    // Text that does not fit its box is cut at the box.
    painter.setClipRect(pageBox, Qt::IntersectClip);
    FillCaption(painter, caption, QColor::fromRgba(textColor));
  }
  painter.restore();
}

}  // namespace pictavo
