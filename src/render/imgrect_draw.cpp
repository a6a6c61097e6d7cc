#include "model/imgrect.h"
#include "render/convexclip.h"
#include "render/quality.h"
#include "render/softshadow.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pictavo {
namespace {

constexpr QRgb kEmptySlotColor = 0xFFDEDEDE;
constexpr QRgb kEmptyOutlineColor = 0xFF787878;

QRectF ToQRectF(const FloatRect& r) { return QRectF(r.x, r.y, r.width, r.height); }

// Frame rotation about the frame centre, then the output scale and origin.
QTransform FrameToOutput(const CImgRect& item, const PhotoDrawContext& context) {
  const FloatRect& f = item.frame;
  return RotationAbout(item.frameAngle + item.frameAngleDelta, f.x + f.width * 0.5,
                       f.y + f.height * 0.5) *
         QTransform::fromScale(context.scaleX, context.scaleY) *
         QTransform::fromTranslate(context.offsetX, context.offsetY);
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

// A cell squeezed out by its gaps has no area: neither the screen nor an output draws it.
bool HasArea(const CImgRect& item) { return item.frame.width > 0 && item.frame.height > 0; }

void FillOutline(QPainter& painter, const QPolygonF& outline, const QBrush& brush) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(brush);
  painter.drawPolygon(outline);
  painter.setBrush(Qt::NoBrush);
}

// Whether the photo, mapped by `toOutput`, covers every corner of the frame's outline. A
// corner may miss by half a photo pixel: the brush repeats the photo's edge pixels there.
bool CoversFrame(const QTransform& toOutput, QSize photo, const QPolygonF& frameOutline) {
  bool invertible = false;
  const QTransform toPhoto = toOutput.inverted(&invertible);
  if (!invertible) return false;
  constexpr double kSlack = 0.5;
  for (const QPointF& corner : frameOutline) {
    const QPointF p = toPhoto.map(corner);
    if (p.x() < -kSlack || p.y() < -kSlack || p.x() > photo.width() + kSlack ||
        p.y() > photo.height() + kSlack) {
      return false;
    }
  }
  return true;
}

// The photo as a brush that maps it by `toOutput`. A brush repeats its image, so smooth
// sampling at an edge would blend in the opposite edge; a one-pixel rim that repeats the edge
// pixels keeps each edge its own colour. With `onWhite` the photo is laid on opaque white.
QBrush PhotoBrush(const QImage& photo, const QTransform& toOutput, bool onWhite) {
  const QImage source = photo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = source.width();
  const int h = source.height();
  QImage rimmed(w + 2, h + 2, QImage::Format_ARGB32_Premultiplied);
  if (rimmed.isNull()) return QBrush(photo);
  for (int y = 0; y < h + 2; ++y) {
    const int row = std::clamp(y - 1, 0, h - 1);
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row));
    auto* out = reinterpret_cast<QRgb*>(rimmed.scanLine(y));
    out[0] = in[0];
    std::copy(in, in + w, out + 1);
    out[w + 1] = in[w - 1];
    if (onWhite) {
      for (int x = 0; x < w + 2; ++x) {
        const int clear = 255 - qAlpha(out[x]);
        out[x] = qRgb(qRed(out[x]) + clear, qGreen(out[x]) + clear, qBlue(out[x]) + clear);
      }
    }
  }
  QBrush brush(rimmed);
  brush.setTransform(QTransform::fromTranslate(-1, -1) * toOutput);
  return brush;
}

}  // namespace

void CImgRect::RebuildCache(const PhotoDrawContext& context) {
  cache = QImage();
  const int width = Trunc(frame.width);
  const int height = Trunc(frame.height);
  if (width <= 0 || height <= 0) return;
  cache = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  const bool backed = isCell || context.BorderActive() || context.ShadowActive();
  if (backed) {
    cache.fill(kEmptySlotColor);
  } else {
    cache.fill(Qt::transparent);
  }
  QPainter painter(&cache);
  SetQualityHints(painter);
  if (!image) {
    if (!backed) {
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

void CImgRect::DrawBorder(QPainter& painter, QRgb color, const PhotoDrawContext& context) const {
  if (!context.BorderActive() || !HasArea(*this)) return;
  const float b = static_cast<float>(context.borderWidth);
  painter.setTransform(FrameToOutput(*this, context));
  painter.fillRect(QRectF(frame.x - b, frame.y - b, frame.width + 2 * b, frame.height + 2 * b),
                   QColor::fromRgba(color));
  painter.resetTransform();
}

void CImgRect::DrawShadow(QPainter& painter, QRgb color, const PhotoDrawContext& context) const {
  if (!context.ShadowActive() || !HasArea(*this)) return;
  const float b = static_cast<float>(context.borderWidth);
  const float sx = frame.x - b + static_cast<float>(context.shadowOffsetX);
  const float sy = frame.y - b + static_cast<float>(context.shadowOffsetY);
  const float sw = frame.width + 2 * b;
  const float sh = frame.height + 2 * b;
  const int left = Trunc(sx - 1);
  const int top = Trunc(sy - 1);
  const int width = Trunc(sx + sw + 2) - left;
  const int height = Trunc(sy + sh + 2) - top;
  if (width <= 0 || height <= 0) return;

  const int offsetX = std::abs(context.shadowOffsetX);
  const int offsetY = std::abs(context.shadowOffsetY);
  const double fade = std::min(
      std::max(static_cast<double>(offsetX) / width, static_cast<double>(offsetY) / height) +
          0.05,
      0.2);
  const int diameter = std::min((offsetX + offsetY) / 2, std::min(width, height) / 2);

  const QTransform transform = FrameToOutput(*this, context);
  const QImage sprite =
      RenderSoftShadow(QSize(width, height), diameter, fade, color, context.scaleX, context.scaleY);
  painter.setTransform(transform);
  painter.drawImage(QRectF(left, top, width, height), sprite);
  painter.resetTransform();
}

void CImgRect::DrawCached(QPainter& painter, const PhotoDrawContext& context) const {
  if (!HasArea(*this)) return;
  const QRectF target = ToQRectF(frame);
  if (!isCell) {
    painter.setTransform(RotationAbout(frameAngle + frameAngleDelta, frame.x + frame.width * 0.5,
                                       frame.y + frame.height * 0.5));
  }
  if (!cache.isNull()) {
    painter.drawImage(target, cache);
  } else if (isCell || context.BorderActive() || context.ShadowActive()) {
    painter.fillRect(target, QColor::fromRgba(kEmptySlotColor));
  } else {
    painter.setPen(QPen(QColor::fromRgba(kEmptyOutlineColor), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target);
  }
  painter.resetTransform();
}

void CImgRect::DrawFull(QPainter& painter, QRgb borderColor, const QImage& photo,
                        const PhotoDrawContext& context) const {
  if (!HasArea(*this)) return;
  DrawBorder(painter, borderColor, context);

  const QPolygonF frameOutline = FrameToOutput(*this, context).map(QPolygonF(ToQRectF(frame)));
  const bool backed =
      isCell ? context.ShadowActive() : (context.BorderActive() || context.ShadowActive());
  if (!image || photo.isNull()) {
    if (backed) FillOutline(painter, frameOutline, Qt::white);
    return;
  }

  // The whole photo lies in imageRect, shifted so that `source` falls on the frame and turned
  // by the image and frame angles about the frame centre.
  const QTransform imageTransform =
      QTransform::fromScale(imageRect.width / photo.width(), imageRect.height / photo.height()) *
      RotationAbout(imageAngle + imageAngleDelta + frameAngle + frameAngleDelta,
                    frame.width * 0.5 + imageOffsetX, frame.height * 0.5 + imageOffsetY) *
      QTransform::fromTranslate(frame.x - imageOffsetX, frame.y - imageOffsetY) *
      QTransform::fromScale(context.scaleX, context.scaleY) *
      QTransform::fromTranslate(context.offsetX, context.offsetY);

  // Filling an outline with the photo as a brush keeps the edges antialiased. A photo that
  // covers the frame fills the frame itself, with the backing laid into the photo, so that no
  // white shows through the frame's soft edge.
  if (CoversFrame(imageTransform, photo.size(), frameOutline)) {
    FillOutline(painter, frameOutline, PhotoBrush(photo, imageTransform, backed));
    return;
  }
  if (backed) FillOutline(painter, frameOutline, Qt::white);
  const QPolygonF photoOutline = imageTransform.map(QPolygonF(QRectF(photo.rect())));
  FillOutline(painter, IntersectConvex(frameOutline, photoOutline),
              PhotoBrush(photo, imageTransform, false));
}

}  // namespace pictavo
