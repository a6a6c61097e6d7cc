#pragma once

#include <QSize>

namespace pictavo {

// The size at which to decode a photo of `fileSize` pixels (upright) that covers
// `coveredSize` pixels of the output: the covered size, or the whole file when the photo is
// enlarged, so the output never gets fewer pixels than the photo has to give; but never more
// than one decode may take (kImageAllocationLimitMB), keeping the shape.
QSize OutputDecodeSize(QSize fileSize, QSize coveredSize);

}  // namespace pictavo
