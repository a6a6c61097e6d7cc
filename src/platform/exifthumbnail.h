#pragma once

#include <QImage>
#include <QString>

namespace pictavo {

// The small picture a camera stores in the EXIF data of a JPEG, turned upright by the EXIF
// orientation, as Format_ARGB32_Premultiplied. Null when the file has none, when its longer side
// is below `minLongerSide`, or when its aspect is not the main image's (some cameras pad it with
// black bars, some editors leave a stale one behind after a crop). Reads only the file's header.
// Safe to call from several threads at once.
QImage LoadExifThumbnail(const QString& path, int minLongerSide);

}  // namespace pictavo
