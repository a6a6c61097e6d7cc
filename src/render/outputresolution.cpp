#include "render/outputresolution.h"

namespace pictavo {

QSize OutputDecodeSize(QSize fileSize, QSize coveredSize) {
  if (coveredSize.isEmpty() || coveredSize.width() >= fileSize.width() ||
      coveredSize.height() >= fileSize.height()) {
    return fileSize;
  }
  return coveredSize;
}

}  // namespace pictavo
