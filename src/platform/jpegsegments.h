#pragma once

#include <QByteArrayView>

namespace pictavo {

// True when the JPEG data `rest` (entropy-coded data and marker segments, taken from anywhere
// after the frame header) reaches an EOI marker before it ends. `pendingMarker` is a marker code
// already read just before `rest` (0 if none). Walks segments by their lengths and skips
// entropy-coded data without decoding it, so it is fast enough to check a whole photo.
bool JpegDataReachesEndOfImage(QByteArrayView rest, int pendingMarker);

}  // namespace pictavo
