#pragma once

#include <QImage>
#include <QString>

namespace pictavo {

// The thumbnail of an image file: a white 95 x 95 square with the whole picture fitted and
// centred in it (FitAspectRect), upright. A file that does not decode gives a plain white square.
// A JPEG's embedded EXIF thumbnail is used when it is large enough, which spares decoding the
// photo. Safe to call from several threads at once.
QImage MakeThumbnailBitmap(const QString& path);

}  // namespace pictavo
