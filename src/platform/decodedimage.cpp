/*
 * Holds sizing helpers shared by the decoders: a rule picks the target size, byte counts assume
 * four bytes per pixel, and FinishDecodedImage converts to the loader's format and scales to the
 * target.
 */
#include "platform/decodedimage.h"

#include <algorithm>

namespace pictavo {

QSize ResolveTargetSize(QSize upright, const TargetSizeRule& rule) {
  if (!rule) return upright;
  const QSize wanted = rule(upright);
  return wanted.isValid() && !wanted.isEmpty() ? wanted : upright;
}

QSize TransposedIf(QSize size, bool transposed) {
  return transposed ? size.transposed() : size;
}

qint64 ImageBytes(QSize size) {
  constexpr qint64 kBytesPerPixel = 4;
  // Negative sides count as zero. A 6000x4000 image gives 96,000,000 bytes, computed in 64 bits so
  // large sizes do not overflow int.
  return qint64(std::max(0, size.width())) * std::max(0, size.height()) * kBytesPerPixel;
}

bool ExceedsAllocationLimit(QSize size) {
  constexpr qint64 kLimitBytes = qint64(kImageAllocationLimitMB) * 1024 * 1024;
  return ImageBytes(size) > kLimitBytes;
}

QImage FinishDecodedImage(const QImage& image, QSize target) {
  if (image.isNull() || target.isEmpty() || ExceedsAllocationLimit(target)) return {};
  QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (converted.size() == target) return converted;
  return converted.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace pictavo
