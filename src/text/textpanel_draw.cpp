#include "text/textpanel.h"

#include "render/quality.h"
#include "text/textoutline.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace pictavo {
namespace {

// The shadow is drawn shrunk to this factor and stretched back, which softens its edges.
constexpr qreal kShadowShrink = 0.65f;

QColor BoxColor(QRgb backColor, int backAlpha) {
  const auto alpha = static_cast<QRgb>(std::clamp(backAlpha, 0, 255));
  return QColor::fromRgba((backColor & 0x00FFFFFFu) | (alpha << 24));
}

// The outline filled into a bitmap of 0.65 times the box, offset by the shadow; drawn into the
// box it lies (dx, dy) / 0.65 away from the text and blurred by the stretch.
QImage ShadowBitmap(const QPainterPath& outline, const QRectF& box, int dx, int dy, QRgb color) {
  QImage bitmap(Trunc(box.width() * kShadowShrink), Trunc(box.height() * kShadowShrink),
                QImage::Format_ARGB32_Premultiplied);
  if (bitmap.isNull()) return bitmap;
  bitmap.fill(Qt::transparent);
  QTransform shrink = QTransform::fromScale(kShadowShrink, kShadowShrink);
  shrink *= QTransform::fromTranslate(dx, dy);
  QPainter painter(&bitmap);
  SetQualityHints(painter);
  painter.fillPath(shrink.map(outline), QColor::fromRgba(color));
  return bitmap;
}

}  // namespace

void CTextPanel::Draw(QPainter& painter, int tx, int ty, double sx, double sy) const {
  const QRectF rect(box.x, box.y, box.width, box.height);
  painter.save();
  SetQualityHints(painter);
  painter.setClipRect(s_clipRect, Qt::IntersectClip);
  QTransform place = RotationAbout(static_cast<float>(angleDelta + angle), rect.center().x(),
                                   rect.center().y());
  place *= QTransform::fromScale(static_cast<float>(sx), static_cast<float>(sy));
  place *= QTransform::fromTranslate(tx, ty);
  painter.setTransform(place, true);

  if (s_backgroundOn) painter.fillRect(rect, BoxColor(backColor, backAlpha));

  const QPainterPath outline = TextOutline(text, Font(), rect.width(), alignment);
  if (s_shadowOn && (shadowDx > 0 || shadowDy > 0) && !rect.isEmpty()) {
    const QImage shadow = ShadowBitmap(outline, rect, shadowDx, shadowDy, textShadowColor);
    if (!shadow.isNull() && !shadow.size().isEmpty()) painter.drawImage(rect, shadow);
  }
  // Text that does not fit its box is cut at the box.
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.fillPath(outline.translated(rect.topLeft()), QColor::fromRgba(textColor));
  painter.restore();
}

}  // namespace pictavo
