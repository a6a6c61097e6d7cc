/*
 * Decodes HEIF/AVIF primary images through libheif. OpenPrimaryImage keeps the context alive
 * beside its handle. DecodeHeif reserves the full-size pixels in the shared budget, decodes to
 * interleaved 8-bit RGBA, then scales to the target and converts to sRGB. ReadHeifSize stops after
 * opening.
 */
#include "platform/heifdecoder.h"

#include "platform/colorprofile.h"
#include "platform/decodebudget.h"
#include "platform/decodedimage.h"
#include "platform/heifhandles.h"

#include <QFile>

namespace pictavo {
namespace {

// The handle is declared after the context, so it is released first.
struct PrimaryImage {
  HeifContextPtr context;
  HeifImageHandlePtr handle;
};

PrimaryImage OpenPrimaryImage(const QString& path) {
  PrimaryImage primary{NewHeifContext(), nullptr};
  if (!primary.context) return {};
  const QByteArray fileName = QFile::encodeName(path);
  if (heif_context_read_from_file(primary.context.get(), fileName.constData(), nullptr).code !=
      heif_error_Ok) {
    return {};
  }
  heif_image_handle* handle = nullptr;
  if (heif_context_get_primary_image_handle(primary.context.get(), &handle).code != heif_error_Ok) {
    return {};
  }
  primary.handle.reset(handle);
  return primary;
}

QSize UprightSize(const heif_image_handle* handle) {
  const QSize size(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
  // A zero or negative side gives an invalid size, so callers only need to test isEmpty.
  return size.isEmpty() ? QSize() : size;
}

}  // namespace

bool IsHeifData(const QByteArray& head) {
  const auto* data = reinterpret_cast<const uint8_t*>(head.constData());
  return heif_check_filetype(data, int(head.size())) == heif_filetype_yes_supported;
}

QImage DecodeHeif(const QString& path, const TargetSizeRule& rule) {
  const PrimaryImage primary = OpenPrimaryImage(path);
  if (!primary.handle) return {};
  const QSize upright = UprightSize(primary.handle.get());
  // The limit is checked on the full size, because that is what libheif allocates, not the smaller
  // target.
  if (upright.isEmpty() || ExceedsAllocationLimit(upright)) return {};
  const QSize target = ResolveTargetSize(upright, rule);
  // libheif decodes the whole image, whatever size is wanted.
  const DecodeBudget::Reservation memory = DecodeBudget::Shared().Reserve(ImageBytes(upright));
  // An empty reservation means the image is larger than the whole budget.
  if (!memory) return {};

  const HeifDecodingOptionsPtr options(heif_decoding_options_alloc());
  if (!options) return {};
  // Images with more than 8 bits per channel are reduced, so the interleaved RGBA plane has one
  // byte per channel.
  options->convert_hdr_to_8bit = 1;
  heif_image* decoded = nullptr;
  if (heif_decode_image(primary.handle.get(), &decoded, heif_colorspace_RGB,
                        heif_chroma_interleaved_RGBA, options.get()).code != heif_error_Ok) {
    return {};
  }
  const HeifImagePtr image(decoded);
  int stride = 0;
  const uint8_t* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
  const int width = heif_image_get_width(decoded, heif_channel_interleaved);
  const int height = heif_image_get_height(decoded, heif_channel_interleaved);
  if (!pixels || width <= 0 || height <= 0) return {};
  // FinishDecodedImage converts to another format, so the result owns its pixels.
  const QImage view(pixels, width, height, stride, QImage::Format_RGBA8888);
  // The colour space is applied after scaling, so the conversion only touches target-size pixels.
  return ConvertedToSrgb(FinishDecodedImage(view, target), HeifColorSpace(primary.handle.get()));
}

QSize ReadHeifSize(const QString& path) {
  const PrimaryImage primary = OpenPrimaryImage(path);
  return primary.handle ? UprightSize(primary.handle.get()) : QSize();
}

}  // namespace pictavo
