/*
 * Reads the EXIF orientation tag with libexif and applies it to a decoded image with Qt mirroring
 * and rotation. Unreadable data and values outside 1..8 fall back to 1, which leaves the image as
 * stored.
 */
#include "platform/exiforientation.h"

#include <QTransform>

#include <libexif/exif-data.h>

#include <limits>
#include <memory>

namespace pictavo {
namespace {

struct ExifDataUnref {
  void operator()(ExifData* data) const { exif_data_unref(data); }
};

constexpr int kUprightOrientation = 1;

QImage RotatedClockwise(const QImage& image, int degrees) {
  return image.transformed(QTransform().rotate(degrees));
}

}  // namespace

int ReadExifOrientation(const unsigned char* payload, std::size_t size) {
  // libexif takes an unsigned int length, so a larger payload is treated as upright rather than
  // passed on with a truncated length.
  if (size > std::numeric_limits<unsigned int>::max()) return kUprightOrientation;
  const std::unique_ptr<ExifData, ExifDataUnref> exif(exif_data_new());
  if (!exif) return kUprightOrientation;
  // Read the tags as stored: the default "fix-up" would add and rewrite entries.
  exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(exif.get(), payload, static_cast<unsigned int>(size));
  const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  // The tag is read only when it is a SHORT with at least one value and two bytes of data.
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2) {
    return kUprightOrientation;
  }
  const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
  return orientation >= 1 && orientation <= 8 ? orientation : kUprightOrientation;
}

bool OrientationTransposes(int orientation) {
  return orientation >= 5 && orientation <= 8;
}

QImage ApplyExifOrientation(const QImage& stored, int orientation) {
  switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    // Orientations 5 and 7 swap the axes: a quarter turn clockwise followed by a horizontal (5) or
    // vertical (7) mirror.
    case 5: return RotatedClockwise(stored, 90).mirrored(true, false);
    case 6: return RotatedClockwise(stored, 90);
    case 7: return RotatedClockwise(stored, 90).mirrored(false, true);
    case 8: return RotatedClockwise(stored, 270);
    default: return stored;
  }
}

}  // namespace pictavo
