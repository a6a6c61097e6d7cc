#include "render/jpegencoder.h"

#include <QColorSpace>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace pictavo {
namespace {

// libjpeg reports errors by calling error_exit, which must not return; it jumps back into
// Compress. `base` comes first so that libjpeg's pointer to it converts back.
struct CompressErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<CompressErrors*>(info->err)->jump, 1);
}

constexpr J_COLOR_SPACE kRgb32ByteOrder =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Compresses the RGB32 `pixels` into a buffer that libjpeg allocates (`*bytes`, to be freed
// with std::free). An error jumps back here, so this frame holds nothing with a destructor.
bool Compress(jpeg_compress_struct& info, CompressErrors& errors, const QImage& pixels,
              int quality, const QByteArray& profile, unsigned char** bytes,
              unsigned long* size) {
  if (setjmp(errors.jump) != 0) return false;
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, bytes, size);
  info.image_width = JDIMENSION(pixels.width());
  info.image_height = JDIMENSION(pixels.height());
  info.input_components = 4;
  info.in_color_space = kRgb32ByteOrder;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  if (!profile.isEmpty()) {
    jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET*>(profile.constData()),
                           unsigned(profile.size()));
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uchar*>(pixels.constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

bool WriteJpeg(const QImage& image, int quality, QIODevice& device, QString& failure) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  if (pixels.isNull()) {
    failure = QStringLiteral("there is not enough memory to prepare the image");
    return false;
  }
  CompressErrors errors{};
  jpeg_compress_struct info{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpBack;
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  const bool compressed = Compress(info, errors, pixels, quality,
                                   QColorSpace(QColorSpace::SRgb).iccProfile(), &bytes, &size);
  jpeg_destroy_compress(&info);  // safe wherever Compress stopped: the struct started zeroed
  const bool written = compressed && device.write(reinterpret_cast<const char*>(bytes),
                                                  qint64(size)) == qint64(size);
  std::free(bytes);
  if (!compressed) {
    failure = QStringLiteral("the JPEG encoder failed");
  } else if (!written) {
    failure = QStringLiteral("writing to the disk failed");
  }
  return written;
}

}  // namespace pictavo
