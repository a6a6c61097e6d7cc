#include "platform/exifthumbnail.h"

#include "platform/exiforientation.h"
#include "platform/nothrow.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSize>

#include <libexif/exif-data.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace pictavo {
namespace {

// The camera's data lies in front of the frame header; a header this far in is not a camera's.
constexpr qint64 kMaxHeaderBytes = 1 << 20;

struct JpegHeader {
  QByteArray exifPayload;  // APP1 payload starting with "Exif\0\0"; empty when there is none
  QSize storedSize;        // from the frame header; empty when it was not reached
};

bool IsFrameMarker(int marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsStandaloneMarker(int marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

int BigEndian16(const QByteArray& bytes, qsizetype at) {
  return (static_cast<uchar>(bytes[at]) << 8) | static_cast<uchar>(bytes[at + 1]);
}

// Walks the marker segments from the start of the image to its frame header.
JpegHeader ReadJpegHeader(const QString& path) {
  JpegHeader header;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.read(2) != "\xFF\xD8") return header;
  while (file.pos() < kMaxHeaderBytes) {
    char byte = 0;
    if (!file.getChar(&byte) || static_cast<uchar>(byte) != 0xFF) return header;
    int marker = 0xFF;
    while (marker == 0xFF) {  // fill bytes may precede a marker
      if (!file.getChar(&byte)) return header;
      marker = static_cast<uchar>(byte);
    }
    if (IsStandaloneMarker(marker)) continue;
    if (marker == 0xD9 || marker == 0xDA) return header;  // end of image, start of scan
    const QByteArray lengthBytes = file.read(2);
    if (lengthBytes.size() != 2) return header;
    const int length = BigEndian16(lengthBytes, 0);
    if (length < 2) return header;
    const QByteArray payload = file.read(length - 2);
    if (payload.size() != length - 2) return header;
    if (marker == 0xE1 && header.exifPayload.isEmpty() &&
        payload.startsWith(QByteArrayView("Exif\0\0", 6))) {
      header.exifPayload = payload;
    } else if (IsFrameMarker(marker) && payload.size() >= 5) {
      header.storedSize = QSize(BigEndian16(payload, 3), BigEndian16(payload, 1));
      return header;
    }
  }
  return header;
}

struct ExifDataUnref {
  void operator()(ExifData* data) const { exif_data_unref(data); }
};

QByteArray EmbeddedThumbnailBytes(const QByteArray& exifPayload) {
  const std::unique_ptr<ExifData, ExifDataUnref> exif(exif_data_new());
  if (!exif) return {};
  exif_data_load_data(exif.get(), reinterpret_cast<const unsigned char*>(exifPayload.constData()),
                      static_cast<unsigned int>(exifPayload.size()));
  if (!exif->data || exif->size == 0) return {};
  return QByteArray(reinterpret_cast<const char*>(exif->data), exif->size);
}

// The embedded picture, decoded only as a JPEG of thumbnail size: Qt would otherwise try every
// format it knows on the bytes, and some of them (SVG) can pull other files into the picture.
QImage DecodeThumbnailJpeg(QByteArray bytes) {
  constexpr int kMaxThumbnailSide = 2048;
  if (!bytes.startsWith("\xFF\xD8\xFF")) return {};
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "jpeg");
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (size.isEmpty() || std::max(size.width(), size.height()) > kMaxThumbnailSide) return {};
  return reader.read();
}

// True when the thumbnail is the main image scaled, give or take one thumbnail pixel.
bool SameAspect(QSize thumbnail, QSize main) {
  const qint64 mismatch = qint64(thumbnail.height()) * main.width() - qint64(thumbnail.width()) * main.height();
  return std::llabs(mismatch) <= std::max(main.width(), main.height());
}

}  // namespace

QImage LoadExifThumbnail(const QString& path, int minLongerSide) {
  return ResultOrEmpty([&path, minLongerSide]() -> QImage {
    const JpegHeader header = ReadJpegHeader(path);
    if (header.exifPayload.isEmpty() || header.storedSize.isEmpty()) return {};
    const QImage stored = DecodeThumbnailJpeg(EmbeddedThumbnailBytes(header.exifPayload));
    if (stored.isNull() || std::max(stored.width(), stored.height()) < minLongerSide ||
        !SameAspect(stored.size(), header.storedSize)) {
      return {};
    }
    const int orientation =
        ReadExifOrientation(reinterpret_cast<const unsigned char*>(header.exifPayload.constData()),
                            static_cast<std::size_t>(header.exifPayload.size()));
    return ApplyExifOrientation(stored, orientation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  });
}

}  // namespace pictavo
