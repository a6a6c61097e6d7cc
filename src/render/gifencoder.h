#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

namespace pictavo {

// Writes `page` to `device` as a single-frame GIF: at most 256 colours chosen by libimagequant
// with full dithering. Pixels with alpha < 128 all share one palette entry marked transparent;
// all others are opaque. On failure returns false and sets `failure` to a lower-case phrase
// saying what went wrong (no final period).
bool WriteGif(const QImage& page, QIODevice& device, QString& failure);

}  // namespace pictavo
