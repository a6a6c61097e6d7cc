#include "render/outputresolution.h"

#include "platform/decodedimage.h"

#include <cmath>

namespace pictavo {

QSize OutputDecodeSize(QSize fileSize, QSize coveredSize) {
  QSize size = coveredSize;
  if (coveredSize.isEmpty() || coveredSize.width() >= fileSize.width() ||
      coveredSize.height() >= fileSize.height()) {
    size = fileSize;
  }
  // The largest size of that shape that can be decoded.
  while (!size.isEmpty() && ExceedsAllocationLimit(size)) {
    size = QSize(int(std::floor(size.width() * 0.9)), int(std::floor(size.height() * 0.9)));
  }
  return size;
}

}  // namespace pictavo
