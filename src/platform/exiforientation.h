#pragma once

#include <QImage>

#include <cstddef>

namespace pictavo {

// The orientation tag (1..8) of IFD0 in an APP1 Exif payload (starting with "Exif\0\0");
// 1 when the payload has none or an invalid one.
int ReadExifOrientation(const unsigned char* payload, std::size_t size);

// True when `orientation` swaps width and height (5..8).
bool OrientationTransposes(int orientation);

// `stored` turned upright according to EXIF `orientation`.
QImage ApplyExifOrientation(const QImage& stored, int orientation);

}  // namespace pictavo
