#pragma once

#include <QImage>
#include <QString>

namespace pictavo {

// The picture of an image file's thumbnail: the whole picture, upright, at the size it takes
// when fitted in a 95 x 95 square (FitAspectRect); null when the file does not decode. A JPEG's
// embedded EXIF thumbnail is used when it is large enough, which spares decoding the photo.
// Safe to call from several threads at once.
QImage MakeThumbnailPicture(const QString& path);

// Where a thumbnail picture of `size` stands in the 95 x 95 square: centred.
QPoint ThumbnailPicturePosition(QSize size);

// The thumbnail of an image file: a white 95 x 95 square with its picture centred in it. A file
// that does not decode gives a plain white square.
QImage MakeThumbnailBitmap(const QString& path);

}  // namespace pictavo
