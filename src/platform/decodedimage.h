#pragma once

#include "platform/imageloader.h"

#include <QImage>
#include <QSize>

// Steps every decoder shares: turning the caller's rule into a size, guarding the allocation limit
// and bringing the decoded pixels to the loader's format and exact size.
namespace pictavo {

// The size the rule asks for, or `upright` when there is no rule or it asks for full size.
QSize ResolveTargetSize(QSize upright, const TargetSizeRule& rule);

// `size` with width and height swapped when `transposed` is set.
QSize TransposedIf(QSize size, bool transposed);

// Bytes of a 32-bit image of `size`.
qint64 ImageBytes(QSize size);

// True when a 32-bit image of `size` would need more than kImageAllocationLimitMB.
bool ExceedsAllocationLimit(QSize size);

// `image` as Format_ARGB32_Premultiplied with exactly `target` size (smoothly scaled when it
// differs); null if `image` is null or `target` is over the allocation limit.
QImage FinishDecodedImage(const QImage& image, QSize target);

}  // namespace pictavo
