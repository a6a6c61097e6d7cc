#include "platform/jpegdecoder.h"

#include "platform/colorprofile.h"
#include "platform/decodebudget.h"
#include "platform/decodedimage.h"
#include "platform/exiforientation.h"
#include "platform/jpegscansource.h"

#include <QFile>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace pictavo {
namespace {

// libjpeg hands callbacks a pointer to `base`; being the first member, it converts back to the
// whole manager.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void JumpToGuard(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// libjpeg only warns when the data ends early (at the end of the file or at a marker inside
// the scan) and pads the image with grey; a photo with missing data counts as a failure here.
// So does a progressive file whose scans do not follow a valid progression (a scan sent again
// or out of order): such files are made to keep the decoder busy, and no encoder writes them.
// (Scans the data source leaves out never reach libjpeg, so they cannot break the progression.)
// Other warnings (stray bytes between markers, common in camera files) are ignored.
void StopOnDamagedData(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 &&
      (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_BOGUS_PROGRESSION)) {
    JumpToGuard(info);
  }
}

void DiscardMessage(j_common_ptr) {}

// Runs libjpeg calls; false if libjpeg reported an error. Errors arrive by longjmp into this
// frame, so neither it nor `step` may hold anything that has a destructor.
template <typename Step>
bool Guarded(JpegErrorManager& error, const Step& step) {
  if (setjmp(error.jump) != 0) return false;
  step();
  return true;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

constexpr J_COLOR_SPACE kQImageByteOrder =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
constexpr int kRowsPerRead = 16;
constexpr int kDctDenominator = 8;

// One JPEG file being decompressed: owns the file and the libjpeg state.
class JpegFile {
 public:
  explicit JpegFile(const QString& path)
      : file_(std::fopen(QFile::encodeName(path).constData(), "rbe")), source_(file_.get()) {
    jpeg_std_error(&error_.base);
    error_.base.error_exit = JumpToGuard;
    error_.base.emit_message = StopOnDamagedData;
    error_.base.output_message = DiscardMessage;
    info_.err = &error_.base;
    if (!file_) return;
    // Destroying is safe even when creation fails halfway, so it is owed from here on.
    created_ = true;
    valid_ = Guarded(error_, [this] { jpeg_create_decompress(&info_); });
  }
  ~JpegFile() {
    if (created_) jpeg_destroy_decompress(&info_);
  }
  JpegFile(const JpegFile&) = delete;
  JpegFile& operator=(const JpegFile&) = delete;

  // Reads the header and the EXIF orientation; false if this is not a readable JPEG.
  bool ReadHeader() {
    if (!valid_) return false;
    valid_ = Guarded(error_, [this] {
      info_.mem->max_memory_to_use = long(kImageAllocationLimitMB) * 1024 * 1024;
      source_.Attach(&info_);
      jpeg_save_markers(&info_, JPEG_APP0 + 1, 0xFFFF);
      jpeg_save_markers(&info_, JPEG_APP0 + 2, 0xFFFF);  // ICC profile
      jpeg_read_header(&info_, TRUE);
    });
    if (valid_) orientation_ = OrientationFromMarkers();
    if (valid_) iccProfile_ = IccProfileFromMarkers();
    return valid_;
  }

  int Orientation() const { return orientation_; }
  QSize StoredSize() const { return QSize(int(info_.image_width), int(info_.image_height)); }
  QSize UprightSize() const {
    return TransposedIf(StoredSize(), OrientationTransposes(orientation_));
  }

  // Sets the smallest DCT scale whose output covers `wanted` (stored orientation), or the
  // largest under the allocation limit, the output colour space and which scans are decoded;
  // returns the size libjpeg will produce, empty on error.
  QSize ConfigureOutput(QSize wanted, JpegScanUse scans) {
    info_.scale_num = SmallestDctScale(StoredSize(), wanted);
    info_.scale_denom = kDctDenominator;
    const bool cmyk = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = cmyk ? JCS_CMYK : kQImageByteOrder;
    if (!Guarded(error_, [this] { jpeg_calc_output_dimensions(&info_); })) return {};
    // A scale whose output is over the allocation limit steps down to the largest that is not.
    while (info_.scale_num > 1 && ExceedsAllocationLimit(OutputSize())) {
      --info_.scale_num;
      if (!Guarded(error_, [this] { jpeg_calc_output_dimensions(&info_); })) return {};
    }
    if (scans == JpegScanUse::ScaleNeeds) {
      source_.KeepOnlyUsedScans(info_);
      // Smoothing guesses the coefficients of scans that have not arrived yet; those left out
      // on purpose are meant to stay zero.
      info_.do_block_smoothing = FALSE;
    }
    return OutputSize();
  }

  // The embedded ICC profile, empty when there is none.
  const QByteArray& IccProfile() const { return iccProfile_; }

  QSize OutputSize() const { return QSize(int(info_.output_width), int(info_.output_height)); }

  // What libjpeg allocates beside the output: a progressive file keeps the coefficients of the
  // whole image (two bytes per sample) whatever the output scale.
  qint64 CoefficientBytes() const {
    constexpr qint64 kBytesPerCoefficient = 2;
    if (!info_.progressive_mode) return 0;
    return qint64(info_.image_width) * info_.image_height * info_.num_components *
           kBytesPerCoefficient;
  }

  // Decodes every scanline into `pixels`, which must have the configured output size.
  bool DecodeInto(QImage& pixels) {
    uchar* const bits = pixels.bits();
    const qsizetype bytesPerLine = pixels.bytesPerLine();
    const bool decoded = Guarded(error_, [this, bits, bytesPerLine] {
      jpeg_start_decompress(&info_);
      ReadRows(bits, bytesPerLine);
      jpeg_finish_decompress(&info_);
    });
    if (decoded && info_.out_color_space == JCS_CMYK) ConvertCmykToRgb(pixels);
    return decoded;
  }

 private:
  void ReadRows(uchar* bits, qsizetype bytesPerLine) {
    JSAMPROW rows[kRowsPerRead];
    while (info_.output_scanline < info_.output_height) {
      const JDIMENSION first = info_.output_scanline;
      const JDIMENSION count = std::min<JDIMENSION>(kRowsPerRead, info_.output_height - first);
      for (JDIMENSION i = 0; i < count; ++i) rows[i] = bits + (first + i) * bytesPerLine;
      jpeg_read_scanlines(&info_, rows, count);
    }
  }

  static int SmallestDctScale(QSize stored, QSize wanted) {
    const auto scaled = [](int side, int m) {
      return (qint64(side) * m + kDctDenominator - 1) / kDctDenominator;
    };
    for (int m = 1; m < kDctDenominator; ++m) {
      if (scaled(stored.width(), m) >= wanted.width() && scaled(stored.height(), m) >= wanted.height()) {
        return m;
      }
    }
    return kDctDenominator;
  }

  // Read with the header: the saved markers are freed once decoding ends.
  QByteArray IccProfileFromMarkers() {
    JOCTET* data = nullptr;
    unsigned int length = 0;
    const bool read = Guarded(error_, [this, &data, &length] {
      if (!jpeg_read_icc_profile(&info_, &data, &length)) data = nullptr;
    });
    if (!read || !data) return {};
    QByteArray profile(reinterpret_cast<const char*>(data), qsizetype(length));
    std::free(data);
    return profile;
  }

  int OrientationFromMarkers() const {
    static constexpr char kExifHeader[] = "Exif\0";  // with its terminator: "Exif\0\0"
    for (jpeg_saved_marker_ptr marker = info_.marker_list; marker; marker = marker->next) {
      if (marker->marker == JPEG_APP0 + 1 && marker->data_length >= sizeof kExifHeader &&
          std::memcmp(marker->data, kExifHeader, sizeof kExifHeader) == 0) {
        return ReadExifOrientation(marker->data, marker->data_length);
      }
    }
    return 1;
  }

  // CMYK from Adobe applications is stored inverted (255 = no ink).
  void ConvertCmykToRgb(QImage& pixels) const {
    const bool inverted = info_.saw_Adobe_marker;
    for (int y = 0; y < pixels.height(); ++y) {
      uchar* cmyk = pixels.scanLine(y);
      QRgb* rgb = reinterpret_cast<QRgb*>(cmyk);
      for (int x = 0; x < pixels.width(); ++x, cmyk += 4) {
        const int c = inverted ? cmyk[0] : 255 - cmyk[0];
        const int m = inverted ? cmyk[1] : 255 - cmyk[1];
        const int ye = inverted ? cmyk[2] : 255 - cmyk[2];
        const int k = inverted ? cmyk[3] : 255 - cmyk[3];
        rgb[x] = qRgb(c * k / 255, m * k / 255, ye * k / 255);
      }
    }
  }

  std::unique_ptr<std::FILE, FileCloser> file_;
  JpegScanSource source_;
  JpegErrorManager error_{};
  jpeg_decompress_struct info_{};
  bool created_ = false;
  bool valid_ = false;
  int orientation_ = 1;
  QByteArray iccProfile_;
};

}  // namespace

QImage DecodeJpeg(const QString& path, const TargetSizeRule& rule, JpegScanUse scans) {
  JpegFile jpeg(path);
  if (!jpeg.ReadHeader()) return {};
  const bool transposed = OrientationTransposes(jpeg.Orientation());
  const QSize storedTarget = TransposedIf(ResolveTargetSize(jpeg.UprightSize(), rule), transposed);
  const QSize decodedSize = jpeg.ConfigureOutput(storedTarget, scans);
  if (decodedSize.isEmpty() || ExceedsAllocationLimit(decodedSize)) return {};
  const DecodeBudget::Reservation memory =
      DecodeBudget::Shared().Reserve(ImageBytes(decodedSize) + jpeg.CoefficientBytes());
  if (!memory) return {};
  QImage pixels(decodedSize, QImage::Format_ARGB32_Premultiplied);
  if (pixels.isNull() || !jpeg.DecodeInto(pixels)) return {};
  return ConvertedToSrgb(
      ApplyExifOrientation(FinishDecodedImage(pixels, storedTarget), jpeg.Orientation()),
      ColorSpaceFromIcc(jpeg.IccProfile()));
}

QSize ReadJpegSize(const QString& path) {
  JpegFile jpeg(path);
  return jpeg.ReadHeader() ? jpeg.UprightSize() : QSize();
}

}  // namespace pictavo
