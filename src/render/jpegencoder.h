#pragma once

#include <QImage>
#include <QIODevice>
#include <QString>

namespace pictavo {

// Writes `image` (opaque; any QImage format) to `device` as a baseline JPEG with libjpeg-turbo:
// the given quality, full colour resolution (4:4:4, no chroma subsampling, so coloured edges
// stay sharp) and an embedded sRGB profile. On failure returns false and sets `failure`.
bool WriteJpeg(const QImage& image, int quality, QIODevice& device, QString& failure);

}  // namespace pictavo
