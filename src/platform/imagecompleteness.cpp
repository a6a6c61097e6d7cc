#include "platform/imagecompleteness.h"

#include <QFile>

#include <cstdlib>

namespace pictavo {
namespace {

// An unsigned little-endian number of `bytes` bytes; -1 when the file ends first.
qint64 ReadLittleEndian(QIODevice& file, int bytes) {
  const QByteArray data = file.read(bytes);
  if (data.size() != bytes) return -1;
  qint64 value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | quint8(data[i]);
  return value;
}

bool Skip(QIODevice& file, qint64 bytes) { return file.skip(bytes) == bytes; }

// A colour table of 2^(n+1) entries follows when bit 7 of the packed byte is set.
qint64 ColorTableBytes(int packed) {
  return (packed & 0x80) != 0 ? 3 * (qint64(1) << ((packed & 0x07) + 1)) : 0;
}

// Data sub-blocks: a length byte and that many bytes, until a length of zero.
bool SkipSubBlocks(QIODevice& file) {
  for (;;) {
    char length = 0;
    if (!file.getChar(&length)) return false;
    if (length == 0) return true;
    if (!Skip(file, quint8(length))) return false;
  }
}

bool GifFirstImageComplete(QIODevice& file) {
  constexpr int kHeaderBytes = 6;
  constexpr int kScreenBytesBeforePacked = 4;
  constexpr char kExtension = 0x21;
  constexpr char kImage = 0x2C;
  constexpr int kImageBytesBeforePacked = 8;
  if (!Skip(file, kHeaderBytes + kScreenBytesBeforePacked)) return false;
  const qint64 screenPacked = ReadLittleEndian(file, 1);
  if (screenPacked < 0 || !Skip(file, 2 + ColorTableBytes(int(screenPacked)))) return false;
  for (;;) {
    char block = 0;
    if (!file.getChar(&block)) return false;
    if (block == kExtension) {
      if (!Skip(file, 1) || !SkipSubBlocks(file)) return false;
    } else if (block == kImage) {
      if (!Skip(file, kImageBytesBeforePacked)) return false;
      const qint64 imagePacked = ReadLittleEndian(file, 1);
      constexpr int kLzwCodeSizeBytes = 1;
      return imagePacked >= 0 &&
             Skip(file, ColorTableBytes(int(imagePacked)) + kLzwCodeSizeBytes) &&
             SkipSubBlocks(file);
    } else {
      return false;  // the trailer or garbage before any image
    }
  }
}

// Run-length coded rows (RLE8 or RLE4): pairs of bytes up to the end-of-bitmap code 0, 1.
bool RunLengthDataComplete(QIODevice& file, bool fourBit) {
  for (;;) {
    const QByteArray pair = file.read(2);
    if (pair.size() != 2) return false;
    const int count = quint8(pair[0]);
    const int code = quint8(pair[1]);
    if (count != 0 || code == 0) continue;  // a run, or the end of a row
    if (code == 1) return true;             // the end of the bitmap
    if (code == 2) {                        // a move: two more bytes
      if (!Skip(file, 2)) return false;
      continue;
    }
    // `code` literal pixels, padded to a whole number of 16-bit words.
    const qint64 bytes = fourBit ? (code + 1) / 2 : code;
    if (!Skip(file, bytes + (bytes & 1))) return false;
  }
}

bool BmpPixelDataComplete(QIODevice& file) {
  constexpr int kCoreHeaderBytes = 12;
  constexpr int kInfoHeaderBytes = 40;
  enum Compression { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };
  if (!Skip(file, 10)) return false;
  const qint64 pixelOffset = ReadLittleEndian(file, 4);
  const qint64 headerBytes = ReadLittleEndian(file, 4);
  qint64 width = 0;
  qint64 height = 0;
  qint64 bitsPerPixel = 0;
  qint64 compression = kRgb;
  if (headerBytes == kCoreHeaderBytes) {
    width = ReadLittleEndian(file, 2);
    height = ReadLittleEndian(file, 2);
    bitsPerPixel = Skip(file, 2) ? ReadLittleEndian(file, 2) : -1;
  } else if (headerBytes >= kInfoHeaderBytes) {
    width = qint32(ReadLittleEndian(file, 4));
    height = std::llabs(qint32(ReadLittleEndian(file, 4)));  // negative: rows stored top down
    bitsPerPixel = Skip(file, 2) ? ReadLittleEndian(file, 2) : -1;
    compression = ReadLittleEndian(file, 4);
  } else {
    return true;  // a header Qt does not read either
  }
  if (pixelOffset < 0 || width <= 0 || bitsPerPixel <= 0 || compression < 0) return true;
  if (compression == kRle8 || compression == kRle4) {
    return file.seek(pixelOffset) && RunLengthDataComplete(file, compression == kRle4);
  }
  if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) {
    return true;  // JPEG or PNG inside, which Qt does not read either
  }
  const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
  const qint64 available = file.size() - pixelOffset;
  return available >= 0 && height <= available / rowBytes;
}

}  // namespace

bool HoldsWholeImage(const QString& path, const QByteArray& format) {
  const bool gif = format == "gif";
  if (!gif && format != "bmp") return true;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return gif ? GifFirstImageComplete(file) : BmpPixelDataComplete(file);
}

}  // namespace pictavo
