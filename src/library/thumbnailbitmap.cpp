#include "library/thumbnailbitmap.h"

#include "library/thumbgrid.h"
#include "model/geometry.h"
#include "platform/exifthumbnail.h"
#include "platform/imageloader.h"

#include <QPainter>

#include <algorithm>

namespace pictavo {
namespace {

// Where a picture of `size` lies in the square; never thinner than one pixel.
QRect ThumbnailTarget(QSize size) {
  const EdgeRect fitted = FitAspectRect(size.width(), size.height(), kThumbnailSide, kThumbnailSide);
  return {fitted.left, fitted.top, std::max(1, fitted.Width()), std::max(1, fitted.Height())};
}

}  // namespace

QImage MakeThumbnailBitmap(const QString& path) {
  QRect target;
  QImage picture = LoadExifThumbnail(path, kThumbnailSide);
  if (!picture.isNull()) {
    target = ThumbnailTarget(picture.size());
    picture = picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else {
    picture = LoadImage(path, [&target](QSize upright) {
      target = ThumbnailTarget(upright);
      return target.size();
    });
  }
  QImage thumbnail(kThumbnailSide, kThumbnailSide, QImage::Format_ARGB32_Premultiplied);
  thumbnail.fill(Qt::white);
  if (!picture.isNull()) QPainter(&thumbnail).drawImage(target.topLeft(), picture);
  return thumbnail;
}

}  // namespace pictavo
