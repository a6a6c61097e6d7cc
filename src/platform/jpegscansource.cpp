#include "platform/jpegscansource.h"

#include <algorithm>
#include <cstring>

#include <jerror.h>

namespace pictavo {
namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStuffedZero = 0x00;
constexpr size_t kReadBytes = 64 * 1024;
// A marker segment's length field counts itself and at most 65533 bytes more.
constexpr size_t kLongestSegment = 2 + 0xFFFF;
// Far more than any photo; a longer file counts as broken (a sparse file with an endless tail,
// say), so reading it stops there.
constexpr long long kMaxFileBytes = 256LL << 20;

bool IsRestart(unsigned char code) { return code >= 0xD0 && code <= 0xD7; }

// Markers that stand alone; every other one starts a segment with a length.
bool HasLength(unsigned char code) {
  constexpr unsigned char kTemporary = 0x01;
  constexpr unsigned char kStartOfImage = 0xD8;
  return !(code == kMarkerPrefix || code == kStuffedZero || code == kTemporary ||
           IsRestart(code) || code == kStartOfImage || code == kEndOfImage);
}

// The position of each (row, column) coefficient of a block in zigzag order.
constexpr std::array<int, 64> ZigzagIndexOfNatural() {
  std::array<int, 64> index{};
  int row = 0;
  int column = 0;
  for (int i = 0; i < 64; ++i) {
    index[size_t(row * 8 + column)] = i;
    const bool up = (row + column) % 2 == 0;
    if (up) {
      if (column == 7) ++row;
      else if (row == 0) ++column;
      else --row, ++column;
    } else {
      if (row == 7) ++column;
      else if (column == 0) ++row;
      else ++row, --column;
    }
  }
  return index;
}

// The last zigzag position among the coefficients an inverse DCT producing n x n pixels reads:
// libjpeg's 2 x 2 transform reads the odd frequencies up to 7 too, its 4 x 4 one every
// frequency but 4, the others the n x n lowest.
int LastCoefficientFor(int scaledSize) {
  static constexpr std::array<int, 64> kZigzag = ZigzagIndexOfNatural();
  const int n = std::clamp(scaledSize, 1, 8);
  int last = 0;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const auto read = [n](int frequency) {
        return frequency < n || (n == 2 && frequency % 2 == 1) || (n == 4 && frequency != 4);
      };
      if (read(row) && read(column)) last = std::max(last, kZigzag[size_t(row * 8 + column)]);
    }
  }
  return last;
}

}  // namespace

JpegScanSource::JpegScanSource(std::FILE* file)
    : file_(file), buffer_(kReadBytes + kLongestSegment) {
  manager_.base.init_source = Init;
  manager_.base.fill_input_buffer = Fill;
  manager_.base.skip_input_data = Skip;
  manager_.base.resync_to_restart = jpeg_resync_to_restart;
  manager_.base.term_source = Term;
  manager_.owner = this;
}

void JpegScanSource::Attach(j_decompress_ptr info) {
  info->src = &manager_.base;
}

void JpegScanSource::KeepOnlyUsedScans(const jpeg_decompress_struct& info) {
  if (!info.progressive_mode || info.num_components > kMaxComponents) return;
  filtering_ = true;
  // Colour components stored at half resolution get a larger transform than the luminance
  // (libjpeg scales them up that way instead of upsampling), so they may need more.
  for (int c = 0; c < info.num_components; ++c) {
    lastUsed_[size_t(c)] = LastCoefficientFor(info.comp_info[c].DCT_scaled_size);
  }
  // Up to 3/8 of the size each output pixel averages more than 2 x 2 of the photo's: the
  // lowest bits of the luminance coefficients, which its refinement scans carry (a third of a
  // photo's data), make no visible difference there (44 dB or more from the decode of every
  // scan on photos, bench/jpeg_scans_bench; at 4/8 fine textures came under 40 dB).
  constexpr int kLargestScaleWithoutRefinements = 3;
  const bool luminanceFirst =
      info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_GRAYSCALE;
  dropRefinements_[0] =
      luminanceFirst && info.comp_info[0].DCT_scaled_size <= kLargestScaleWithoutRefinements;
}

boolean JpegScanSource::Fill(j_decompress_ptr info) {
  JpegScanSource& self = *reinterpret_cast<Manager*>(info->src)->owner;
  if (!self.Hand(info)) ERREXIT(info, JERR_FILE_READ);
  return TRUE;
}

void JpegScanSource::Skip(j_decompress_ptr info, long count) {
  jpeg_source_mgr& source = *info->src;
  while (count > long(source.bytes_in_buffer)) {
    count -= long(source.bytes_in_buffer);
    source.bytes_in_buffer = 0;
    Fill(info);
  }
  if (count > 0) {
    source.next_input_byte += count;
    source.bytes_in_buffer -= size_t(count);
  }
}

bool JpegScanSource::Buffer(size_t count) {
  if (end_ - begin_ >= count || atEndOfFile_) return true;
  // Everything before begin_ has been handed over and used.
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  count = std::min(count, buffer_.size());
  while (end_ < count && !atEndOfFile_) {
    const size_t room = std::min(kReadBytes, buffer_.size() - end_);
    const size_t got = std::fread(buffer_.data() + end_, 1, room, file_);
    end_ += got;
    bytesRead_ += static_cast<long long>(got);
    if (bytesRead_ > kMaxFileBytes) return false;
    if (got < room) {
      if (std::ferror(file_)) return false;
      atEndOfFile_ = true;
    }
  }
  return true;
}

void JpegScanSource::Give(j_decompress_ptr info, size_t count) {
  info->src->next_input_byte = buffer_.data() + begin_;
  info->src->bytes_in_buffer = count;
  begin_ += count;
}

void JpegScanSource::Drop(size_t count) { begin_ += count; }

// The data stops before its end-of-image marker: libjpeg is told so (which the decoder treats
// as broken data) and gets an end-of-image marker to stop at.
void JpegScanSource::EndData(j_decompress_ptr info) {
  static const JOCTET kEnd[] = {kMarkerPrefix, kEndOfImage};
  WARNMS(info, JWRN_JPEG_EOF);
  info->src->next_input_byte = kEnd;
  info->src->bytes_in_buffer = sizeof kEnd;
}

bool JpegScanSource::Hand(j_decompress_ptr info) {
  for (;;) {
    if (!Buffer(kReadBytes)) return false;
    const size_t buffered = end_ - begin_;
    if (buffered == 0) {
      EndData(info);
      return true;
    }
    const unsigned char* const data = buffer_.data() + begin_;
    switch (state_) {
      case State::Segment: {
        const size_t count = std::min(segmentLeft_, buffered);
        segmentLeft_ -= count;
        if (segmentLeft_ == 0) state_ = State::Markers;
        Give(info, count);
        return true;
      }
      case State::Markers: {
        if (data[0] != kMarkerPrefix) {
          // Stray bytes between segments: libjpeg would skip them too.
          const void* next = std::memchr(data, kMarkerPrefix, buffered);
          Drop(next ? size_t(static_cast<const unsigned char*>(next) - data) : buffered);
          continue;
        }
        if (buffered < 2) {
          Give(info, buffered);
          return true;
        }
        const unsigned char code = data[1];
        if (!HasLength(code)) {
          Give(info, code == kMarkerPrefix ? 1 : 2);
          return true;
        }
        if (!Buffer(4)) return false;
        if (end_ - begin_ < 4) {
          Give(info, end_ - begin_);
          return true;
        }
        const size_t length = 2 + ((size_t(buffer_[begin_ + 2]) << 8) | buffer_[begin_ + 3]);
        if (code != kStartOfScan) {
          // Other segments pass whole, in pieces if long; their contents are never mistaken
          // for markers.
          state_ = State::Segment;
          segmentLeft_ = length;
          continue;
        }
        // A scan header is judged only when libjpeg asks for it.
        if (!Buffer(length)) return false;
        if (end_ - begin_ < length) {
          Give(info, end_ - begin_);
          return true;
        }
        if (++scansSeen_ > kMaxScans) ERREXIT(info, JERR_BAD_PROGRESSION);
        if (Keeps(info, buffer_.data() + begin_, length)) {
          state_ = State::KeptEntropyData;
          Give(info, length);
          return true;
        }
        state_ = State::DroppedEntropyData;
        Drop(length);
        continue;
      }
      case State::KeptEntropyData:
      case State::DroppedEntropyData: {
        const size_t count = EntropyDataLength(data, buffered);
        const bool atMarker = count + 1 < buffered;
        if (count == 0 && !atMarker) {
          // Only a 0xFF is left, and the file has ended.
          EndData(info);
          return true;
        }
        const bool dropping = state_ == State::DroppedEntropyData;
        if (atMarker) state_ = State::Markers;
        if (dropping) {
          Drop(count);
          continue;
        }
        if (count == 0) continue;
        Give(info, count);
        return true;
      }
    }
  }
}

// Entropy-coded data runs to the next marker that is neither a stuffed zero nor a restart
// marker. Returns how many of the bytes belong to it; a trailing 0xFF whose code is not
// buffered yet is left out.
size_t JpegScanSource::EntropyDataLength(const unsigned char* data, size_t size) {
  size_t at = 0;
  for (;;) {
    const void* found = std::memchr(data + at, kMarkerPrefix, size - at);
    if (!found) return size;
    at = size_t(static_cast<const unsigned char*>(found) - data);
    if (at + 1 >= size) return at;
    const unsigned char code = data[at + 1];
    if (code == kStuffedZero || IsRestart(code)) {
      at += 2;
    } else {
      return at;  // fill bytes (0xFF 0xFF) belong to the marker that follows
    }
  }
}

// Judges a scan from its header: FF DA, length, Ns, Ns x (Cs, Td/Ta), Ss, Se, Ah/Al.
bool JpegScanSource::Keeps(j_decompress_ptr info, const unsigned char* header, size_t length) {
  if (!filtering_ || length < 5) return true;
  const size_t components = header[4];
  if (components == 0 || 5 + 2 * components + 3 > length) return true;
  const unsigned char* const band = header + 5 + 2 * components;
  const int first = band[0];
  const int last = std::min<int>(band[1], kCoefficients - 1);
  const bool refinement = (band[2] >> 4) != 0;
  // DC scans always stay; broken headers are left for libjpeg to refuse.
  if (first == 0 || first > last) return true;
  std::array<int, kMaxComponents> indices{};
  for (size_t i = 0; i < components; ++i) {
    const int index = ComponentIndex(*info, header[5 + 2 * i]);
    if (index < 0 || i >= indices.size()) return true;
    indices[i] = index;
  }
  bool keep = false;
  for (size_t i = 0; i < components; ++i) {
    const size_t c = size_t(indices[i]);
    keep = keep || (refinement ? !dropRefinements_[c] &&
                                     std::none_of(dropped_[c].begin() + first,
                                                  dropped_[c].begin() + last + 1,
                                                  [](bool d) { return d; })
                               : first <= lastUsed_[c]);
  }
  if (keep) return true;
  for (size_t i = 0; i < components; ++i) {
    auto& dropped = dropped_[size_t(indices[i])];
    std::fill(dropped.begin() + first, dropped.begin() + last + 1, true);
  }
  return false;
}

int JpegScanSource::ComponentIndex(const jpeg_decompress_struct& info, int id) {
  for (int c = 0; c < info.num_components; ++c) {
    if (info.comp_info[c].component_id == id) return c;
  }
  return -1;
}

}  // namespace pictavo
