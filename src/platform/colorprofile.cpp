#include "platform/colorprofile.h"

#include <libheif/heif.h>

#include <memory>

namespace pictavo {
namespace {

struct NclxFree {
  void operator()(heif_color_profile_nclx* profile) const { heif_nclx_color_profile_free(profile); }
};

QColorSpace FromNclx(const heif_image_handle* handle) {
  heif_color_profile_nclx* read = nullptr;
  const heif_error error = heif_image_handle_get_nclx_color_profile(handle, &read);
  // libheif may hand over a profile even when it refuses one of its values; it is ours to free.
  const std::unique_ptr<heif_color_profile_nclx, NclxFree> nclx(read);
  if (error.code != heif_error_Ok || !nclx) return {};
  // Phones code Display P3 this way; sRGB needs nothing, and wide HDR spaces are not ours.
  if (nclx->color_primaries == heif_color_primaries_SMPTE_EG_432_1 &&
      nclx->transfer_characteristics == heif_transfer_characteristic_IEC_61966_2_1) {
    return QColorSpace(QColorSpace::DisplayP3);
  }
  return {};
}

}  // namespace

QImage ConvertedToSrgb(QImage image, const QColorSpace& space) {
  const QColorSpace srgb(QColorSpace::SRgb);
  if (image.isNull() || !space.isValid()) return image;
  if (space != srgb) {
    image.setColorSpace(space);
    image.convertToColorSpace(srgb);
  }
  image.setColorSpace(srgb);
  return image;
}

QColorSpace ColorSpaceFromIcc(const QByteArray& profile) {
  return profile.isEmpty() ? QColorSpace() : QColorSpace::fromIccProfile(profile);
}

QColorSpace HeifColorSpace(const heif_image_handle* handle) {
  switch (heif_image_handle_get_color_profile_type(handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
      QByteArray icc(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), '\0');
      if (icc.isEmpty() ||
          heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok) {
        return {};
      }
      return ColorSpaceFromIcc(icc);
    }
    case heif_color_profile_type_nclx: return FromNclx(handle);
    case heif_color_profile_type_not_present: break;
  }
  return {};
}

}  // namespace pictavo
