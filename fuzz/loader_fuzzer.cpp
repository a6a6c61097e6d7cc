// Feeds arbitrary bytes to the image loader as the photo pane, the editor and the outputs read a
// file: the size from the header, the embedded EXIF thumbnail, a small decode (a JPEG's smallest
// DCT scale, a progressive JPEG's DC scans) and, for images of modest size, a full decode.
#include "fuzzinput.h"

#include "platform/exifthumbnail.h"
#include "platform/imageloader.h"

#include <algorithm>

namespace {

// Full decodes of larger images only cost time; the small decode covers their headers.
constexpr qint64 kMaxFullDecodePixels = 1024 * 1024;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartQtForFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzInputFile input;
  const QString& path = input.Hold(data, size);
  const QSize upright = pictavo::ReadImageSize(path);
  pictavo::LoadExifThumbnail(path, 1);
  pictavo::LoadImage(path, [](QSize upright) {
    return QSize(std::min(upright.width(), 17), std::min(upright.height(), 13));
  });
  if (!upright.isEmpty() && qint64(upright.width()) * upright.height() <= kMaxFullDecodePixels) {
    pictavo::LoadImage(path);
  }
  return 0;
}
