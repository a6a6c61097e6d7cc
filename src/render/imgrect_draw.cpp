#include "model/imgrect.h"
#include "render/quality.h"
#include "render/softshadow.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pictavo {
namespace {

constexpr QRgb kEmptySlotColor = 0xFFDEDEDE;
constexpr QRgb kEmptyOutlineColor = 0xFF787878;

QRectF ToQRectF(const FloatRect& r) { return QRectF(r.x, r.y, r.width, r.height); }

// Frame rotation about the frame centre, then the output scale and origin.
QTransform FrameToOutput(const CImgRect& item) {
  const FloatRect& f = item.frame;
  return RotationAbout(item.frameAngle + item.frameAngleDelta, f.x + f.width * 0.5,
                       f.y + f.height * 0.5) *
         QTransform::fromScale(CImgRect::s_scaleX, CImgRect::s_scaleY) *
         QTransform::fromTranslate(CImgRect::s_offsetX, CImgRect::s_offsetY);
}

// Draws `image` into `target` through `transform`; a strong reduction is done beforehand
// with an area filter, which keeps fine detail that bilinear sampling would alias.
void DrawImageInto(QPainter& painter, const QTransform& transform, const QRectF& target,
                   const QImage& image) {
  const QSizeF onDevice = transform.mapRect(QRectF(QPointF(), target.size())).size();
  const bool strongReduction = onDevice.width() * 2 < image.width() &&
                               onDevice.height() * 2 < image.height();
  painter.setTransform(transform);
  if (strongReduction) {
    const QSize reduced(std::max(1, static_cast<int>(std::ceil(target.width()))),
                        std::max(1, static_cast<int>(std::ceil(target.height()))));
    painter.drawImage(target, image.scaled(reduced, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
  } else {
    painter.drawImage(target, image);
  }
}

}  // namespace

void CImgRect::RebuildCache() {
  cache = QImage();
  const int width = Trunc(frame.width);
  const int height = Trunc(frame.height);
  if (width <= 0 || height <= 0) return;
  cache = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  if (isCell || BorderActive() || ShadowActive()) {
    cache.fill(kEmptySlotColor);
  } else {
    cache.fill(Qt::transparent);
  }
  QPainter painter(&cache);
  SetQualityHints(painter);
  if (!image) {
    if (!isCell && !BorderActive() && !ShadowActive()) {
      // The outline of an empty Free item, drawn inside its rectangle.
      painter.setPen(QPen(QColor::fromRgba(kEmptyOutlineColor), 2.0));
      painter.drawRect(QRectF(1, 1, width - 3, height - 3));
    }
    return;
  }
  const QTransform transform =
      RotationAbout(imageAngle + imageAngleDelta, imageRect.width / 2, imageRect.height / 2) *
      QTransform::fromTranslate(-imageOffsetX, -imageOffsetY);
  DrawImageInto(painter, transform, QRectF(0, 0, imageRect.width, imageRect.height), *image);
}

void CImgRect::DrawBorder(QPainter& painter, QRgb color) const {
  if (!BorderActive()) return;
  const float b = static_cast<float>(s_borderWidth);
  painter.setTransform(FrameToOutput(*this));
  painter.fillRect(QRectF(frame.x - b, frame.y - b, frame.width + 2 * b, frame.height + 2 * b),
                   QColor::fromRgba(color));
  painter.resetTransform();
}

void CImgRect::DrawShadow(QPainter& painter, QRgb color) const {
  if (!ShadowActive()) return;
  const float b = static_cast<float>(s_borderWidth);
  const float sx = frame.x - b + static_cast<float>(s_shadowOffsetX);
  const float sy = frame.y - b + static_cast<float>(s_shadowOffsetY);
  const float sw = frame.width + 2 * b;
  const float sh = frame.height + 2 * b;
  const int left = Trunc(sx - 1);
  const int top = Trunc(sy - 1);
  const int width = Trunc(sx + sw + 2) - left;
  const int height = Trunc(sy + sh + 2) - top;
  if (width <= 0 || height <= 0) return;

  const int offsetX = std::abs(s_shadowOffsetX);
  const int offsetY = std::abs(s_shadowOffsetY);
  const double fade = std::min(
      std::max(static_cast<double>(offsetX) / width, static_cast<double>(offsetY) / height) +
          0.05,
      0.2);
  const int diameter = std::min((offsetX + offsetY) / 2, std::min(width, height) / 2);

  const QTransform transform = FrameToOutput(*this);
  const QImage sprite =
      RenderSoftShadow(QSize(width, height), diameter, fade, color, s_scaleX, s_scaleY);
  painter.setTransform(transform);
  painter.drawImage(QRectF(left, top, width, height), sprite);
  painter.resetTransform();
}

void CImgRect::DrawCached(QPainter& painter) const {
  if (frame.width <= 0 || frame.height <= 0) return;  // a cell squeezed out by its gaps
  const QRectF target = ToQRectF(frame);
  if (!isCell) {
    painter.setTransform(RotationAbout(frameAngle + frameAngleDelta, frame.x + frame.width * 0.5,
                                       frame.y + frame.height * 0.5));
  }
  if (!cache.isNull()) {
    painter.drawImage(target, cache);
  } else if (isCell || BorderActive() || ShadowActive()) {
    painter.fillRect(target, QColor::fromRgba(kEmptySlotColor));
  } else {
    painter.setPen(QPen(QColor::fromRgba(kEmptyOutlineColor), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target);
  }
  painter.resetTransform();
}

void CImgRect::DrawFull(QPainter& painter, QRgb borderColor, const QImage& photo) const {
  DrawBorder(painter, borderColor);

  const QTransform frameTransform = FrameToOutput(*this);
  QPainterPath framePath;
  framePath.addPolygon(frameTransform.map(QPolygonF(ToQRectF(frame))));
  framePath.closeSubpath();

  const bool backed = isCell ? ShadowActive() : (BorderActive() || ShadowActive());
  if (backed) painter.fillPath(framePath, Qt::white);
  if (!image || photo.isNull()) return;

  // The whole photo lies in imageRect, shifted so that `source` falls on the frame and turned
  // by the image and frame angles about the frame centre.
  const QTransform imageTransform =
      QTransform::fromScale(imageRect.width / photo.width(), imageRect.height / photo.height()) *
      RotationAbout(imageAngle + imageAngleDelta + frameAngle + frameAngleDelta,
                    frame.width * 0.5 + imageOffsetX, frame.height * 0.5 + imageOffsetY) *
      QTransform::fromTranslate(frame.x - imageOffsetX, frame.y - imageOffsetY) *
      QTransform::fromScale(s_scaleX, s_scaleY) *
      QTransform::fromTranslate(s_offsetX, s_offsetY);
  QPainterPath photoPath;
  photoPath.addPolygon(imageTransform.map(QPolygonF(QRectF(photo.rect()))));
  photoPath.closeSubpath();

  // Filling the clipped outline with the photo as a brush keeps the edges antialiased.
  QBrush brush(photo);
  brush.setTransform(imageTransform);
  painter.fillPath(framePath.intersected(photoPath), brush);
}

}  // namespace pictavo
