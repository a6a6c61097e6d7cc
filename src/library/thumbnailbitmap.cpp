/*
 * Makes thumbnails: a picture, taken from the embedded EXIF thumbnail or decoded, is sized to fit
 * the square with its aspect kept, then centred on white.
 */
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
  // Each side is at least 1, so scaling never gets an empty size, even for a very long, thin
  // picture.
  return {fitted.left, fitted.top, std::max(1, fitted.Width()), std::max(1, fitted.Height())};
}

}  // namespace

QImage MakeThumbnailPicture(const QString& path) {
  const QImage embedded = LoadExifThumbnail(path, kThumbnailSide);
  if (!embedded.isNull()) {
    // The target already keeps the aspect, so ignoring it here only sets the exact size.
    return embedded.scaled(ThumbnailTarget(embedded.size()).size(), Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
  }
  // LoadImage is given, for the upright size it finds, the size to produce.
  return LoadImage(path, [](QSize upright) { return ThumbnailTarget(upright).size(); });
}

QPoint ThumbnailPicturePosition(QSize size) {
  // Integer halves of the spare room: with a side of 95, a 95 x 60 picture sits at (0, 17).
  return {(kThumbnailSide - size.width()) / 2, (kThumbnailSide - size.height()) / 2};
}

QImage MakeThumbnailBitmap(const QString& path) {
  const QImage picture = MakeThumbnailPicture(path);
  QImage thumbnail(kThumbnailSide, kThumbnailSide, QImage::Format_ARGB32_Premultiplied);
  thumbnail.fill(Qt::white);
  if (!picture.isNull()) QPainter(&thumbnail).drawImage(ThumbnailPicturePosition(picture.size()), picture);
  return thumbnail;
}

}  // namespace pictavo
