#pragma once

#include <array>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace pictavo {

// A libjpeg data source reading a JPEG file that can leave out the progressive scans a reduced
// decode has no use for. At a DCT scale of N/8 the inverse DCT of a component works from some
// of the low-frequency coefficients of each block; a scan whose spectral band starts above
// them, any later refinement of a band that lost such a scan, and up to 3/8 of the size the
// refinements of the luminance are cut from the data before libjpeg sees them, so their
// entropy-coded data (most of a photo) is skipped by looking for the next marker instead of
// being decoded. Everything else passes through unchanged.
//
// The scan headers are judged as libjpeg asks for them, so the scans after the first one are
// judged with the limits set between reading the header and starting the decompression.
class JpegScanSource {
 public:
  explicit JpegScanSource(std::FILE* file);
  JpegScanSource(const JpegScanSource&) = delete;
  JpegScanSource& operator=(const JpegScanSource&) = delete;

  // Makes this the data source of `info`; this object must outlive its use there.
  void Attach(j_decompress_ptr info);

  // Leaves out the scans that only carry coefficients the decode configured in `info` does not
  // use (from each component's scaled DCT size). Without this call every scan is kept.
  void KeepOnlyUsedScans(const jpeg_decompress_struct& info);

  // Encoders write about ten scans, rarely a few dozen. Every scan walks the blocks of the
  // whole image, so a file that sends hundreds of them counts as broken.
  static constexpr int kMaxScans = 200;

 private:
  static constexpr int kMaxComponents = 4;
  static constexpr int kCoefficients = 64;

  struct Manager {
    jpeg_source_mgr base;
    JpegScanSource* owner;
  };

  enum class State { Markers, Segment, KeptEntropyData, DroppedEntropyData };

  static void Init(j_decompress_ptr) {}
  static boolean Fill(j_decompress_ptr info);
  static void Skip(j_decompress_ptr info, long count);
  static void Term(j_decompress_ptr) {}

  // Hands libjpeg the next piece of data; false only on a read error.
  bool Hand(j_decompress_ptr info);
  // Ensures `count` bytes not handed over yet are buffered (fewer at the end of the file);
  // false on a read error or past the longest file read.
  bool Buffer(size_t count);
  void Give(j_decompress_ptr info, size_t count);
  void Drop(size_t count);
  void EndData(j_decompress_ptr info);
  bool Keeps(j_decompress_ptr info, const unsigned char* scanHeader, size_t length);
  static size_t EntropyDataLength(const unsigned char* data, size_t size);
  static int ComponentIndex(const jpeg_decompress_struct& info, int id);

  std::FILE* file_;
  Manager manager_{};
  std::vector<unsigned char> buffer_;
  size_t begin_ = 0;  // first byte not yet handed to libjpeg
  size_t end_ = 0;    // end of the bytes read from the file
  bool atEndOfFile_ = false;
  State state_ = State::Markers;
  size_t segmentLeft_ = 0;
  long long bytesRead_ = 0;
  int scansSeen_ = 0;
  bool filtering_ = false;
  // Per component: the last coefficient (in zigzag order) the decode uses, whether its
  // refinement scans go, and which coefficients lost a scan, so their later refinements must
  // go too.
  std::array<int, kMaxComponents> lastUsed_{};
  std::array<bool, kMaxComponents> dropRefinements_{};
  std::array<std::array<bool, kCoefficients>, kMaxComponents> dropped_{};
};

}  // namespace pictavo
