/*
 * Finds the end-of-image marker in JPEG data after the frame header, reading it piece by piece
 * with a small state machine in Feed. In entropy-coded data it searches for an 0xFF byte. The code
 * after that byte decides the next step: the end marker, a marker that carries no length and so
 * stays in entropy data, or a segment whose two-byte length is read and then skipped. The state,
 * the high length byte and the bytes still to skip all last from one Feed call to the next, so a
 * length or segment may be split across pieces. Each scan header is counted when it starts.
 */
#include "platform/jpegsegments.h"

#include <algorithm>
#include <cstring>

namespace pictavo {
namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr int kEndOfImage = 0xD9;
constexpr int kTemporary = 0x01;
constexpr int kStuffedZero = 0x00;
constexpr int kStartOfScan = 0xDA;

bool IsRestart(int code) { return code >= 0xD0 && code <= 0xD7; }

}  // namespace

// A marker read by the caller before this scanner existed is handled as if it had just followed an
// 0xFF, so the first byte fed is read in the state that marker leads to.
JpegEndOfImageScanner::JpegEndOfImageScanner(int pendingMarker) {
  if (pendingMarker != 0) StartMarker(pendingMarker);
}

void JpegEndOfImageScanner::StartMarker(int code) {
  if (code == kEndOfImage) {
    progress_ = Progress::ReachedEnd;
  } else if (IsRestart(code) || code == kTemporary || code == kStuffedZero) {
    state_ = State::EntropyData;
  } else {
    // Every other marker starts a segment whose length (including itself) follows.
    if (code == kStartOfScan) ++scansStarted_;
    state_ = State::LengthHigh;
  }
}

JpegEndOfImageScanner::Progress JpegEndOfImageScanner::Feed(QByteArrayView piece) {
  const auto* data = reinterpret_cast<const unsigned char*>(piece.data());
  const qsizetype size = piece.size();
  qsizetype at = 0;
  while (progress_ == Progress::NeedMore && at < size) {
    switch (state_) {
      case State::EntropyData: {
        // 0xFF is followed by a stuffed 0x00 or a restart marker; any other code after
        // (possibly repeated) 0xFF is the next marker.
        const void* found = std::memchr(data + at, kMarkerPrefix, size_t(size - at));
        // With no 0xFF in the rest of the piece, all of it is entropy data and the state stays
        // EntropyData for the next piece.
        if (!found) return progress_;
        at = static_cast<const unsigned char*>(found) - data + 1;
        state_ = State::AfterPrefix;
        break;
      }
      case State::AfterPrefix: {
        const int code = data[at++];
        // A repeated 0xFF is fill, so the state stays AfterPrefix and the next byte is read as the
        // code again.
        if (code != kMarkerPrefix) StartMarker(code);
        break;
      }
      case State::LengthHigh:
        lengthHigh_ = data[at++];
        state_ = State::LengthLow;
        break;
      case State::LengthLow: {
        // For example, the bytes 0x00 0x43 give 67, which leaves 65 bytes to skip.
        const int length = (lengthHigh_ << 8) | data[at++];
        // Lengths 0 and 1 cannot even cover the two length bytes, so the data counts as malformed
        // and the loop stops.
        if (length < 2) {
          progress_ = Progress::Malformed;
          break;
        }
        toSkip_ = length - 2;
        state_ = toSkip_ > 0 ? State::SkippingSegment : State::EntropyData;
        break;
      }
      case State::SkippingSegment: {
        // A segment may run past this piece; toSkip_ keeps the rest for the next Feed.
        const qsizetype skipped = std::min(toSkip_, size - at);
        at += skipped;
        toSkip_ -= skipped;
        if (toSkip_ == 0) state_ = State::EntropyData;
        break;
      }
    }
  }
  return progress_;
}

}  // namespace pictavo
