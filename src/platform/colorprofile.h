#pragma once

#include <QByteArray>
#include <QColorSpace>
#include <QImage>

struct heif_image_handle;

// Photos are drawn in sRGB, as the screen and the written files expect. A photo that carries
// another colour space (Adobe RGB from a camera, Display P3 from a phone, ProPhoto from a raw
// converter) is converted when it is decoded, so it keeps its colours everywhere.
namespace pictavo {

// `image` (decoded pixels in `space`) converted to sRGB and tagged so. An invalid space (no
// profile, or one Qt cannot read) leaves the pixels as they are.
QImage ConvertedToSrgb(QImage image, const QColorSpace& space);

// The colour space an ICC profile describes; invalid for no profile (without Qt's complaint).
QColorSpace ColorSpaceFromIcc(const QByteArray& profile);

// The colour space a HEIF/AVIF image declares: its ICC profile, or its coded primaries and
// transfer curve; invalid when it declares none or one that cannot be converted.
QColorSpace HeifColorSpace(const heif_image_handle* handle);

}  // namespace pictavo
