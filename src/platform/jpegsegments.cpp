#include "platform/jpegsegments.h"

#include <cstring>

namespace pictavo {
namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr int kEndOfImage = 0xD9;
constexpr int kTemporary = 0x01;

bool IsRestart(int code) { return code >= 0xD0 && code <= 0xD7; }

}  // namespace

bool JpegDataReachesEndOfImage(QByteArrayView rest, int pendingMarker) {
  const auto* data = reinterpret_cast<const unsigned char*>(rest.data());
  const qsizetype size = rest.size();
  qsizetype at = 0;
  int marker = pendingMarker;
  for (;;) {
    if (marker == 0) {
      // Entropy-coded data: 0xFF is followed by a stuffed 0x00 or a restart marker; any other
      // code after (possibly repeated) 0xFF is the next marker.
      const void* found = std::memchr(data + at, kMarkerPrefix, size_t(size - at));
      if (!found) return false;
      at = static_cast<const unsigned char*>(found) - data + 1;
      while (at < size && data[at] == kMarkerPrefix) ++at;
      if (at >= size) return false;
      const int code = data[at++];
      if (code == 0x00 || IsRestart(code) || code == kTemporary) continue;
      marker = code;
    }
    if (marker == kEndOfImage) return true;
    if (IsRestart(marker) || marker == kTemporary) {
      marker = 0;
      continue;
    }
    // Every other marker starts a segment whose length (including itself) follows.
    if (size - at < 2) return false;
    const qsizetype length = (qsizetype(data[at]) << 8) | data[at + 1];
    if (length < 2 || size - at < length) return false;
    at += length;
    marker = 0;
  }
}

}  // namespace pictavo
