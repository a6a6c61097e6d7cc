/*
 * Writes photo files for tests, in many formats, from one gradient picture with a red square in
 * its top-left corner, so a test can check colours and orientation. Most formats go through Qt's
 * writers or libheif. GIF and PNG bytes are built by hand, and libjpeg encodes a JPEG with a fixed
 * five-scan script that can be split and reassembled. Other writers make deliberately odd files:
 * EXIF orientation or thumbnail segments, repeated scans, truncated data, a false frame size, a
 * PNG with almost no pixel data, and plain text. Each writer returns the written path, or an empty
 * string when any step fails.
 */
#include "support/fixtures.h"

#include "platform/heifhandles.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace fixtures {
namespace {

// The marker square's colour; it sits in the upright top-left corner of every gradient photo.
constexpr QRgb kMarkerRed = 0xFFFF0000;
// One quality for every JPEG, from Qt's writer and from libjpeg alike.
constexpr int kJpegQuality = 95;

QString WriteBytes(const QString& dir, const QString& name, const QByteArray& bytes) {
  const QString path = QDir(dir).filePath(name);
  QFile file(path);
  // A failed open or a short write gives an empty path rather than a half-written file's path.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path;
}

QByteArray EncodeJpeg(const QImage& image, JpegScans scans = JpegScans::Baseline) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(kJpegQuality);
  writer.setProgressiveScanWrite(scans == JpegScans::Progressive);
  // An empty result stands for a failed encode; the callers check isEmpty.
  return writer.write(image) ? bytes : QByteArray();
}

void AppendBigEndian(QByteArray& out, quint32 value, int bytes) {
  // Most significant byte first: 0x0112 in 2 bytes gives 01 12, while the little-endian writer
  // below gives 12 01.
  for (int i = bytes - 1; i >= 0; --i) out.append(char((value >> (8 * i)) & 0xFF));
}

void AppendLittleEndian(QByteArray& out, quint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

// ---- EXIF orientation ----

// Where upright pixel (x, y) is stored in an image of storedW x storedH for each EXIF
// orientation, straight from the meaning of the tag (where row 0 and column 0 are shown).
QPoint StoredPosition(int orientation, int x, int y, int storedW, int storedH) {
  // Example: orientation 6 with a 4 x 2 upright image is stored 2 x 4, and upright (0, 0) lands at
  // (0, 4 - 1 - 0) = (0, 3).
  switch (orientation) {
    case 2: return {storedW - 1 - x, y};
    case 3: return {storedW - 1 - x, storedH - 1 - y};
    case 4: return {x, storedH - 1 - y};
    case 5: return {y, x};
    case 6: return {y, storedH - 1 - x};
    case 7: return {storedW - 1 - y, storedH - 1 - x};
    case 8: return {storedW - 1 - y, x};
    default: return {x, y};
  }
}

QImage StoredForOrientation(const QImage& upright, int orientation) {
  // Orientations 5 to 8 swap rows and columns, so the stored image has width and height exchanged.
  const bool transposed = orientation >= 5;
  const QSize storedSize = transposed ? upright.size().transposed() : upright.size();
  QImage stored(storedSize, upright.format());
  for (int y = 0; y < upright.height(); ++y) {
    for (int x = 0; x < upright.width(); ++x) {
      const QPoint at = StoredPosition(orientation, x, y, storedSize.width(), storedSize.height());
      stored.setPixel(at, upright.pixel(x, y));
    }
  }
  return stored;
}

// An APP1 segment holding a TIFF header and IFD0 with the single Orientation (0x0112) entry.
QByteArray ExifOrientationSegment(int orientation, ExifByteOrder byteOrder) {
  const bool intel = byteOrder == ExifByteOrder::Intel;
  // Both helpers share one signature, so every field below is written in the chosen byte order.
  const auto append = intel ? AppendLittleEndian : AppendBigEndian;
  QByteArray tiff(intel ? "II" : "MM");
  append(tiff, 42, 2);
  append(tiff, 8, 4);               // IFD0 follows the header
  append(tiff, 1, 2);               // one entry
  append(tiff, 0x0112, 2);          // Orientation
  append(tiff, 3, 2);               // SHORT
  append(tiff, 1, 4);               // one value
  append(tiff, quint32(orientation), 2);
  append(tiff, 0, 2);               // padding of the 4-byte value field
  append(tiff, 0, 4);               // no next IFD
  // The segment length counts its own two bytes and the payload but not the marker: 6 + 26 TIFF
  // bytes + 2 = 34.
  const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
  QByteArray segment("\xFF\xE1", 2);
  AppendBigEndian(segment, quint32(payload.size() + 2), 2);
  return segment + payload;
}

// APP1 with IFD0 (the orientation) and IFD1 pointing at the embedded JPEG, little-endian.
QByteArray ExifThumbnailSegment(const QByteArray& thumbnailJpeg, int orientation) {
  constexpr quint16 kShort = 3;
  constexpr quint16 kLong = 4;
  constexpr quint32 kIfd0 = 8;
  // Offsets count from the TIFF header: IFD1 starts after IFD0's count, one 12-byte entry and the
  // next-IFD link, at 8 + 2 + 12 + 4 = 26; the thumbnail follows IFD1's two entries at 26 + 2 + 24
  // + 4 = 56.
  constexpr quint32 kIfd1 = kIfd0 + 2 + 12 + 4;
  constexpr quint32 kThumbnail = kIfd1 + 2 + 2 * 12 + 4;
  const auto appendEntry = [](QByteArray& tiff, quint16 tag, quint16 type, quint32 value) {
    AppendLittleEndian(tiff, tag, 2);
    AppendLittleEndian(tiff, type, 2);
    AppendLittleEndian(tiff, 1, 4);
    AppendLittleEndian(tiff, value, 4);  // a SHORT sits in the first two bytes
  };
  QByteArray tiff("II");
  AppendLittleEndian(tiff, 42, 2);
  AppendLittleEndian(tiff, kIfd0, 4);
  AppendLittleEndian(tiff, 1, 2);
  appendEntry(tiff, 0x0112, kShort, quint32(orientation));
  // IFD0 links on to IFD1, whose entries give the thumbnail's offset and byte length.
  AppendLittleEndian(tiff, kIfd1, 4);
  AppendLittleEndian(tiff, 2, 2);
  appendEntry(tiff, 0x0201, kLong, kThumbnail);
  appendEntry(tiff, 0x0202, kLong, quint32(thumbnailJpeg.size()));
  // No IFD after IFD1; the thumbnail bytes then start exactly at kThumbnail.
  AppendLittleEndian(tiff, 0, 4);
  tiff += thumbnailJpeg;
  const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
  QByteArray segment("\xFF\xE1", 2);
  AppendBigEndian(segment, quint32(payload.size() + 2), 2);
  return segment + payload;
}

// ---- progressive JPEG with a scan script of our own ----

struct ScanParts {
  QByteArray head;           // up to the first scan's tables
  QList<QByteArray> scans;   // each with the tables sent before it
  QByteArray tail;           // the end-of-image marker
};

// Splits JPEG data at its scans: a scan is the run of table segments just before its header,
// the header and its entropy-coded data.
ScanParts SplitScans(const QByteArray& jpeg) {
  ScanParts parts;
  const auto byteAt = [&jpeg](qsizetype at) { return quint8(jpeg[at]); };
  const auto segmentEnd = [&](qsizetype at) {
    // `at` points at the 0xFF of a marker; the big-endian length that follows counts itself, so a
    // segment with length 67 at offset 20 ends at 89.
    return at + 2 + ((qsizetype(byteAt(at + 2)) << 8) | byteAt(at + 3));
  };
  // Entropy-coded data ends at a marker other than a stuffed zero or a restart.
  const auto isMarker = [&](qsizetype at) {
    // 0xFF followed by 0 is a stuffed data byte, and D0 to D7 (masked with F8 to D0) are restart
    // markers; neither ends the scan.
    return byteAt(at) == 0xFF && byteAt(at + 1) != 0 && (byteAt(at + 1) & 0xF8) != 0xD0;
  };
  qsizetype at = 2;  // after SOI
  qsizetype tablesStart = -1;
  // Walks segment by segment until the end-of-image marker or too few bytes remain for a header.
  while (at + 4 <= jpeg.size() && byteAt(at + 1) != 0xD9) {
    const int code = byteAt(at + 1);
    if (code == 0xDA) {
      // A run of tables just before the scan header belongs to that scan; for the first scan
      // everything before it becomes the head.
      const qsizetype start = tablesStart >= 0 ? tablesStart : at;
      if (parts.scans.isEmpty()) parts.head = jpeg.left(start);
      // The scan's data runs from the end of its header to the next real marker.
      qsizetype end = segmentEnd(at);
      while (end + 1 < jpeg.size() && !isMarker(end)) ++end;
      parts.scans.append(jpeg.mid(start, end - start));
      tablesStart = -1;
      at = end;
      continue;
    }
    // Only quantisation, Huffman and restart-interval segments count as tables; any other segment
    // ends the run, so it isn't moved into the next scan.
    const bool table = code == 0xC4 || code == 0xDB || code == 0xDD;
    if (!table) {
      tablesStart = -1;
    } else if (tablesStart < 0) {
      tablesStart = at;
    }
    at = segmentEnd(at);
  }
  // What is left, starting at the end-of-image marker, becomes the tail.
  parts.tail = jpeg.mid(at);
  return parts;
}

QByteArray EncodeJpegWithOwnScans(const QImage& image) {
  // Packed RGB888 rows match the three interleaved components handed to libjpeg below.
  QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer itself; it is copied and then released with free at the
  // end.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(rgb.width());
  info.image_height = JDIMENSION(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults are set before the quality and the scan script, since they would overwrite both.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  info.optimize_coding = TRUE;
  static const jpeg_scan_info kScript[] = {
      {3, {0, 1, 2, 0}, 0, 0, 0, 1},   // DC less its lowest bit
      {3, {0, 1, 2, 0}, 0, 0, 1, 0},   // the DC refinement
      {1, {0, 0, 0, 0}, 1, 63, 0, 0},  // AC of each component, all bits
      {1, {1, 0, 0, 0}, 1, 63, 0, 0},
      {1, {2, 0, 0, 0}, 1, 63, 0, 0},
  };
  // Five scans in this script; WriteJpegRepeatingScan relies on exactly that count.
  info.scan_info = kScript;
  info.num_scans = int(std::size(kScript));
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = rgb.scanLine(int(info.next_scanline));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
  std::free(buffer);
  return bytes;
}

// ---- GIF ----

// A 6x6x6 colour cube (which holds pure red exactly) padded to 256 entries.
int CubeIndex(QRgb colour) {
  // Each channel is rounded to 0..5: 255 gives (1275 + 127) / 255 = 5 and 128 gives 767 / 255 = 3,
  // so pure red is index 5 x 36 = 180.
  const auto level = [](int channel) { return (channel * 5 + 127) / 255; };
  return level(qRed(colour)) * 36 + level(qGreen(colour)) * 6 + level(qBlue(colour));
}

class LzwBitWriter {
 public:
  void Write(int code, int width) {
    // Codes are packed least significant bit first above the bits still pending; two 9-bit codes
    // make 18 bits, flushing two bytes and keeping 2 bits.
    pending_ |= quint32(code) << pendingBits_;
    pendingBits_ += width;
    while (pendingBits_ >= 8) {
      bytes_.append(char(pending_ & 0xFF));
      pending_ >>= 8;
      pendingBits_ -= 8;
    }
  }
  QByteArray Finish() {
    // A last partial byte is written with its unused high bits zero.
    if (pendingBits_ > 0) bytes_.append(char(pending_ & 0xFF));
    return bytes_;
  }

 private:
  QByteArray bytes_;
  quint32 pending_ = 0;
  int pendingBits_ = 0;
};

// Uncompressed LZW: every pixel is a literal 9-bit code, with a clear code often enough that the
// decoder's table never grows past 9 bits.
QByteArray EncodeGif(const QImage& image) {
  constexpr int kMinCodeSize = 8;
  constexpr int kClear = 256;
  constexpr int kEnd = 257;
  constexpr int kCodeWidth = 9;
  // After a clear the decoder adds one table entry per code from the second code on, so 250
  // literals take the next code to at most 258 + 249 = 507, below the 512 that would need 10 bits.
  constexpr int kLiteralsPerClear = 250;
  QByteArray gif("GIF89a");
  AppendLittleEndian(gif, quint32(image.width()), 2);
  AppendLittleEndian(gif, quint32(image.height()), 2);
  gif.append(char(0xF7));  // global colour table of 256 entries
  // Background colour index 0 and no pixel aspect ratio.
  gif.append(2, '\0');
  for (int i = 0; i < 256; ++i) {
    // Entries 0 to 215 are the cube, each level times 51 so that 5 maps to 255; entries 216 to 255
    // are black padding.
    const int r = i < 216 ? i / 36 : 0;
    const int g = i < 216 ? (i / 6) % 6 : 0;
    const int b = i < 216 ? i % 6 : 0;
    gif.append(char(r * 51)).append(char(g * 51)).append(char(b * 51));
  }
  gif.append(char(0x2C));
  // Image descriptor at left 0, top 0 with the full size and no local colour table.
  AppendLittleEndian(gif, 0, 4);
  AppendLittleEndian(gif, quint32(image.width()), 2);
  AppendLittleEndian(gif, quint32(image.height()), 2);
  gif.append('\0');
  // LZW minimum code size 8, which makes 256 the clear code, 257 the end code and 9 bits the first
  // code width.
  gif.append(char(kMinCodeSize));

  LzwBitWriter codes;
  // Starting at the limit makes the very first code a clear.
  int sinceClear = kLiteralsPerClear;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (sinceClear == kLiteralsPerClear) {
        codes.Write(kClear, kCodeWidth);
        sinceClear = 0;
      }
      codes.Write(CubeIndex(image.pixel(x, y)), kCodeWidth);
      ++sinceClear;
    }
  }
  codes.Write(kEnd, kCodeWidth);
  const QByteArray data = codes.Finish();
  // The code stream goes out in sub-blocks of at most 255 bytes, each preceded by its length byte.
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    gif.append(char(block.size())).append(block);
  }
  // A zero-length block ends the image data, and 0x3B ends the file.
  gif.append('\0');
  gif.append(char(0x3B));
  return gif;
}

// ---- PNG ----

quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= quint8(byte);
    // Bitwise reflected CRC-32: 0u - (crc & 1) is all ones when the low bit is set, so the
    // polynomial is applied only then.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray PngChunk(const QByteArray& type, const QByteArray& data) {
  QByteArray chunk;
  // The length counts only the data, while the CRC covers the type and the data.
  AppendBigEndian(chunk, quint32(data.size()), 4);
  const QByteArray body = type + data;
  chunk.append(body);
  AppendBigEndian(chunk, Crc32(body), 4);
  return chunk;
}

// ---- HEIF ----

QString WriteHeif(const QString& path, const QImage& photo, heif_compression_format format) {
  const pictavo::HeifContextPtr context = pictavo::NewHeifContext();
  heif_encoder* rawEncoder = nullptr;
  // Every failing libheif step returns an empty path; the smart pointers release whatever was
  // already made.
  if (!context ||
      heif_context_get_encoder_for_format(context.get(), format, &rawEncoder).code != heif_error_Ok) {
    return {};
  }
  const pictavo::HeifEncoderPtr encoder(rawEncoder);
  heif_encoder_set_lossy_quality(encoder.get(), 90);

  heif_image* rawImage = nullptr;
  if (heif_image_create(photo.width(), photo.height(), heif_colorspace_RGB,
                        heif_chroma_interleaved_RGB, &rawImage).code != heif_error_Ok) {
    return {};
  }
  const pictavo::HeifImagePtr image(rawImage);
  if (heif_image_add_plane(rawImage, heif_channel_interleaved, photo.width(), photo.height(), 8)
          .code != heif_error_Ok) {
    return {};
  }
  int stride = 0;
  // The stride can exceed width x 3, so each row start is found from the stride, not from the
  // width.
  uint8_t* plane = heif_image_get_plane(rawImage, heif_channel_interleaved, &stride);
  for (int y = 0; y < photo.height(); ++y) {
    uint8_t* out = plane + qsizetype(y) * stride;
    for (int x = 0; x < photo.width(); ++x, out += 3) {
      const QRgb colour = photo.pixel(x, y);
      out[0] = uint8_t(qRed(colour));
      out[1] = uint8_t(qGreen(colour));
      out[2] = uint8_t(qBlue(colour));
    }
  }
  heif_image_handle* rawHandle = nullptr;
  if (heif_context_encode_image(context.get(), rawImage, encoder.get(), nullptr, &rawHandle).code !=
      heif_error_Ok) {
    return {};
  }
  const pictavo::HeifImageHandlePtr handle(rawHandle);
  // encodeName gives the file name in the local 8-bit encoding the C interface takes.
  const QByteArray fileName = QFile::encodeName(path);
  if (heif_context_write_to_file(context.get(), fileName.constData()).code != heif_error_Ok) {
    return {};
  }
  return path;
}

QString WriteWithQt(const QString& path, const QImage& photo, const QByteArray& format) {
  QImageWriter writer(path, format);
  // The quality setting only matters to formats that use it, such as JPEG and WebP.
  writer.setQuality(kJpegQuality);
  return writer.write(photo) ? path : QString();
}

}  // namespace

QImage GradientPhoto(int w, int h) {
  QImage photo(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Red stays 64, green rises along x and blue down y; for w = 5, x = 2 gives 127 and x = 4
      // gives 255, and a width or height of 1 avoids dividing by zero.
      line[x] = qRgb(64, w > 1 ? x * 255 / (w - 1) : 0, h > 1 ? y * 255 / (h - 1) : 0);
    }
  }
  // The marker is an eighth of the shorter side but at least 2 pixels: 120 x 80 gives 10, 8 x 8
  // gives 2, and it is clipped to images smaller than that.
  const int side = std::max(2, std::min(w, h) / 8);
  for (int y = 0; y < std::min(side, h); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    std::fill(line, line + std::min(side, w), kMarkerRed);
  }
  return photo;
}

QString WritePhoto(const QString& dir, const QString& name, int w, int h) {
  const QString path = QDir(dir).filePath(name);
  // The suffix is compared in lower case, so "A.JPG" is written as JPEG; an unknown suffix writes
  // nothing and gives an empty path.
  const QString extension = QFileInfo(name).suffix().toLower();
  const QImage photo = GradientPhoto(w, h);
  if (extension == "jpg" || extension == "jpeg") return WriteWithQt(path, photo, "jpeg");
  if (extension == "tif" || extension == "tiff") return WriteWithQt(path, photo, "tiff");
  if (extension == "png" || extension == "bmp" || extension == "webp") {
    return WriteWithQt(path, photo, extension.toLatin1());
  }
  if (extension == "gif") return WriteBytes(dir, name, EncodeGif(photo));
  if (extension == "heic") return WriteHeif(path, photo, heif_compression_HEVC);
  if (extension == "avif") return WriteHeif(path, photo, heif_compression_AV1);
  return {};
}

QString WriteJpegWithOrientation(const QString& dir, const QString& name, int uprightW,
                                 int uprightH, int orientation, ExifByteOrder byteOrder) {
  // The pixels are rearranged so that a reader applying the tag sees the upright gradient with the
  // marker at top-left.
  const QImage stored = StoredForOrientation(GradientPhoto(uprightW, uprightH), orientation);
  QByteArray jpeg = EncodeJpeg(stored);
  if (jpeg.isEmpty()) return {};
  // Inserted at offset 2, straight after the start-of-image marker, so the APP1 segment comes
  // first.
  jpeg.insert(2, ExifOrientationSegment(orientation, byteOrder));  // right after SOI
  return WriteBytes(dir, name, jpeg);
}

QString WriteJpegWithExifThumbnail(const QString& dir, const QString& name, int w, int h,
                                   const QImage& thumbnail, int orientation) {
  QByteArray jpeg = EncodeJpeg(GradientPhoto(w, h));
  if (jpeg.isEmpty()) return {};
  // The thumbnail is encoded separately and carried inside the EXIF segment of the main JPEG.
  jpeg.insert(2, ExifThumbnailSegment(EncodeJpeg(thumbnail), orientation));
  return WriteBytes(dir, name, jpeg);
}

QString WriteProgressiveJpeg(const QString& dir, const QString& name, int w, int h) {
  const QByteArray jpeg = EncodeJpeg(GradientPhoto(w, h), JpegScans::Progressive);
  return jpeg.isEmpty() ? QString() : WriteBytes(dir, name, jpeg);
}

QString WriteJpegRepeatingScan(const QString& dir, const QString& name, int w, int h,
                               RepeatedScan repeated, int times) {
  const ScanParts parts = SplitScans(EncodeJpegWithOwnScans(GradientPhoto(w, h)));
  constexpr int kScriptScans = 5;
  // A split that doesn't give the script's five scans gives no file.
  if (parts.scans.size() != kScriptScans) return {};
  // Index 1 is the DC refinement; index 4 is the last AC scan, that of the third component.
  const qsizetype index = repeated == RepeatedScan::DcRefinement ? 1 : kScriptScans - 1;
  QByteArray jpeg = parts.head;
  for (qsizetype i = 0; i < parts.scans.size(); ++i) {
    // The chosen scan is copied `times` times and every other scan once, so 3 repeats it three
    // times and 0 drops it.
    for (int copy = 0; copy < (i == index ? times : 1); ++copy) jpeg += parts.scans[i];
  }
  jpeg += parts.tail;
  return WriteBytes(dir, name, jpeg);
}

QString WriteTruncatedPhoto(const QString& dir, const QString& name, int w, int h) {
  const QString path = WritePhoto(dir, name, w, h);
  if (path.isEmpty()) return {};
  QFile file(path);
  // The written file is cut to half its length in place.
  return file.resize(file.size() / 2) ? path : QString();
}

QString WriteTruncatedJpeg(const QString& dir, const QString& name, JpegScans scans) {
  const QByteArray jpeg = EncodeJpeg(GradientPhoto(320, 240), scans);
  if (jpeg.isEmpty()) return {};
  // Half of a 320 x 240 JPEG, baseline or progressive as asked.
  return WriteBytes(dir, name, jpeg.left(jpeg.size() / 2));
}

QString WriteJpegClaimingSize(const QString& dir, const QString& name, int w, int h) {
  // The image is really 64 x 48; only the frame header's height and width are replaced by the
  // claimed size.
  QByteArray jpeg = EncodeJpeg(GradientPhoto(64, 48));
  // Baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
  const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
  if (frame < 0) return {};
  QByteArray size;
  AppendBigEndian(size, quint32(h), 2);
  AppendBigEndian(size, quint32(w), 2);
  // frame + 5 skips the two marker bytes, the two length bytes and the precision byte, and 4 bytes
  // hold height then width.
  jpeg.replace(frame + 5, 4, size);
  return WriteBytes(dir, name, jpeg);
}

QString WriteTextFile(const QString& dir, const QString& name) {
  return WriteBytes(dir, name, "This is a shopping list, not a photo.\nMilk\nBread\nEggs\n");
}

QString WritePngHeaderOnly(const QString& dir, const QString& name, int w, int h) {
  QByteArray header;
  // The 13 bytes of IHDR: width, height, bit depth, colour type and three zero method bytes.
  AppendBigEndian(header, quint32(w), 4);
  AppendBigEndian(header, quint32(h), 4);
  header.append(char(8));  // bit depth
  header.append(char(2));  // truecolour
  header.append(3, '\0');  // deflate, adaptive filtering, no interlace
  // Image data of one filter byte: a zlib stream holding one stored deflate block.
  const QByteArray firstByteOnly("\x78\x01\x01\x01\x00\xFE\xFF\x00\x00\x01\x00\x01", 12);
  // The header claims w x h pixels, while the image data holds only a single filter byte.
  const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) +
                         PngChunk("IDAT", firstByteOnly) + PngChunk("IEND", {});
  return WriteBytes(dir, name, png);
}

pictavo::TargetSizeRule FixedSize(QSize size) {
  // The rule ignores the size it is given and always answers `size`.
  return [size](QSize) { return size; };
}

bool ColorNear(QRgb actual, QRgb expected, int tolerance) {
  // Each of the four channels, alpha included, must lie within the tolerance; with tolerance 2,
  // 0xFF102030 and 0xFF112030 are near.
  return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
         std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
         std::abs(qBlue(actual) - qBlue(expected)) <= tolerance &&
         std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

}  // namespace fixtures
