#pragma once

#include <QByteArrayView>

namespace pictavo {

// Follows JPEG data (entropy-coded data and marker segments, from anywhere after the frame
// header) piece by piece until it reaches an EOI marker. Walks segments by their lengths and
// skips entropy-coded data without decoding it, so it is fast enough to check a whole photo, and
// it keeps only a few bytes of state, so the data can be read in chunks of any size.
class JpegEndOfImageScanner {
 public:
  enum class Progress { NeedMore, ReachedEnd, Malformed };

  // `pendingMarker` is a marker code already read just before the data (0 if none).
  explicit JpegEndOfImageScanner(int pendingMarker);

  // Scans the next piece of the data. Once it returns ReachedEnd or Malformed, further pieces
  // are not looked at.
  Progress Feed(QByteArrayView piece);

  // Scan headers passed so far.
  int ScansStarted() const { return scansStarted_; }

 private:
  enum class State { EntropyData, AfterPrefix, LengthHigh, LengthLow, SkippingSegment };

  void StartMarker(int code);

  State state_ = State::EntropyData;
  Progress progress_ = Progress::NeedMore;
  int lengthHigh_ = 0;
  qsizetype toSkip_ = 0;
  int scansStarted_ = 0;
};

}  // namespace pictavo
