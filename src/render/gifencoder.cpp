#include "render/gifencoder.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <memory>
#include <vector>

namespace pictavo {
namespace {

struct LiqAttrDestroy {
  void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct LiqImageDestroy {
  void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct LiqResultDestroy {
  void operator()(liq_result* result) const { liq_result_destroy(result); }
};
struct GifMapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
// Only for abandoning a file after an error; a finished file is closed by hand to check the result.
struct GifFileClose {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

using LiqAttrPtr = std::unique_ptr<liq_attr, LiqAttrDestroy>;
using LiqImagePtr = std::unique_ptr<liq_image, LiqImageDestroy>;
using LiqResultPtr = std::unique_ptr<liq_result, LiqResultDestroy>;
using GifMapPtr = std::unique_ptr<ColorMapObject, GifMapFree>;
using GifFilePtr = std::unique_ptr<GifFileType, GifFileClose>;

constexpr int kGifMaxSide = 65535;
constexpr int kMaxColors = 256;
constexpr int kOpaqueFrom = 128;  // lowest alpha that stays visible in the GIF
// libimagequant's speed (1 best .. 10 fastest). On a 3600 x 2400 collage, 8 quantizes in 0.3 s
// against 1.8 s for the default 4, and the dithered result differs by under 1 dB PSNR.
constexpr int kQuantizerSpeed = 8;
constexpr float kDitheringLevel = 1.0f;

// Straight RGBA in which every pixel is either opaque or (0, 0, 0, 0), so that all transparent
// pixels are one colour to the quantizer and carry no error into their neighbours when dithered.
QImage TwoLevelAlpha(const QImage& page, bool& hasTransparent) {
  QImage rgba = page.convertToFormat(QImage::Format_RGBA8888);
  hasTransparent = false;
  for (int y = 0; y < rgba.height(); ++y) {
    uchar* pixel = rgba.scanLine(y);
    for (int x = 0; x < rgba.width(); ++x, pixel += 4) {
      if (pixel[3] >= kOpaqueFrom) {
        pixel[3] = 255;
      } else {
        pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
        hasTransparent = true;
      }
    }
  }
  return rgba;
}

struct IndexedImage {
  std::vector<GifColorType> palette;
  int transparentIndex = NO_TRANSPARENT_COLOR;
  std::vector<GifPixelType> indices;  // width * height, row after row
};

// The palette entry other than `excluded` nearest to `color`; -1 when there is none.
int NearestOtherEntry(const std::vector<GifColorType>& palette, int excluded, const uchar* color) {
  int best = -1;
  int bestDistance = 0;
  for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
    if (i == excluded) continue;
    const int dr = palette[i].Red - color[0];
    const int dg = palette[i].Green - color[1];
    const int db = palette[i].Blue - color[2];
    const int distance = dr * dr + dg * dg + db * db;
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// Gives every transparent pixel the transparent entry and every opaque pixel another one (the
// dithering may move a pixel next to a transparent area onto the transparent entry).
void SettleTransparency(const QImage& rgba, IndexedImage& indexed) {
  const int width = rgba.width();
  for (int y = 0; y < rgba.height(); ++y) {
    const uchar* pixel = rgba.constScanLine(y);
    GifPixelType* index = indexed.indices.data() + size_t(y) * width;
    for (int x = 0; x < width; ++x, pixel += 4, ++index) {
      if (pixel[3] == 0) {
        *index = GifPixelType(indexed.transparentIndex);
      } else if (*index == indexed.transparentIndex) {
        int nearest = NearestOtherEntry(indexed.palette, indexed.transparentIndex, pixel);
        if (nearest < 0) {
          indexed.palette.push_back(GifColorType{pixel[0], pixel[1], pixel[2]});
          nearest = static_cast<int>(indexed.palette.size()) - 1;
        }
        *index = GifPixelType(nearest);
      }
    }
  }
}

bool Quantize(const QImage& rgba, bool hasTransparent, IndexedImage& indexed) {
  const LiqAttrPtr attr(liq_attr_create());
  if (!attr || liq_set_max_colors(attr.get(), kMaxColors) != LIQ_OK ||
      liq_set_speed(attr.get(), kQuantizerSpeed) != LIQ_OK) {
    return false;
  }
  const LiqImagePtr image(
      liq_image_create_rgba(attr.get(), rgba.constBits(), rgba.width(), rgba.height(), 0));
  if (!image) return false;
  if (hasTransparent && liq_image_add_fixed_color(image.get(), liq_color{0, 0, 0, 0}) != LIQ_OK) {
    return false;
  }
  liq_result* quantized = nullptr;
  if (liq_image_quantize(image.get(), attr.get(), &quantized) != LIQ_OK) return false;
  const LiqResultPtr result(quantized);
  if (liq_set_dithering_level(result.get(), kDitheringLevel) != LIQ_OK) return false;

  indexed.indices.resize(size_t(rgba.width()) * rgba.height());
  if (liq_write_remapped_image(result.get(), image.get(), indexed.indices.data(),
                               indexed.indices.size()) != LIQ_OK) {
    return false;
  }
  const liq_palette* palette = liq_get_palette(result.get());
  int lowestAlpha = 256;
  for (unsigned i = 0; i < palette->count; ++i) {
    const liq_color& color = palette->entries[i];
    indexed.palette.push_back(GifColorType{color.r, color.g, color.b});
    if (hasTransparent && color.a < lowestAlpha) {
      lowestAlpha = color.a;
      indexed.transparentIndex = static_cast<int>(i);
    }
  }
  // The fixed transparent colour is always in the palette; anything else is a quantizer fault.
  if (hasTransparent && lowestAlpha != 0) return false;
  if (hasTransparent) {
    // Transparent white, so that a viewer that ignores transparency shows white.
    indexed.palette[size_t(indexed.transparentIndex)] = GifColorType{255, 255, 255};
    SettleTransparency(rgba, indexed);
  }
  return true;
}

int WriteToDevice(GifFileType* gif, const GifByteType* data, int length) {
  auto* device = static_cast<QIODevice*>(gif->UserData);
  return static_cast<int>(device->write(reinterpret_cast<const char*>(data), length));
}

QString GifFailure(int error) {
  const char* reason = GifErrorString(error);  // null for codes giflib has no text for
  if (!reason) return QStringLiteral("the GIF encoder failed");
  return QStringLiteral("the GIF encoder failed (%1)").arg(QString::fromUtf8(reason).toLower());
}

bool WriteIndexed(IndexedImage& indexed, int width, int height, QIODevice& device,
                  QString& failure) {
  const int bits = GifBitSize(static_cast<int>(indexed.palette.size()));
  indexed.palette.resize(size_t(1) << bits, GifColorType{0, 0, 0});
  const GifMapPtr map(
      GifMakeMapObject(static_cast<int>(indexed.palette.size()), indexed.palette.data()));
  int error = E_GIF_SUCCEEDED;
  GifFilePtr gif(EGifOpen(&device, WriteToDevice, &error));
  if (!map || !gif) {
    failure = GifFailure(error);
    return false;
  }
  EGifSetGifVersion(gif.get(), true);
  bool written = EGifPutScreenDesc(gif.get(), width, height, bits, 0, map.get()) != GIF_ERROR;
  if (written && indexed.transparentIndex != NO_TRANSPARENT_COLOR) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, indexed.transparentIndex};
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    written = EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                               extension) != GIF_ERROR;
  }
  written =
      written && EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_ERROR;
  for (int y = 0; written && y < height; ++y) {
    written =
        EGifPutLine(gif.get(), indexed.indices.data() + size_t(y) * width, width) != GIF_ERROR;
  }
  if (!written) {
    failure = GifFailure(gif->Error);
    return false;
  }
  if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) {
    failure = GifFailure(error);
    return false;
  }
  return true;
}

}  // namespace

bool WriteGif(const QImage& page, QIODevice& device, QString& failure) {
  if (page.width() > kGifMaxSide || page.height() > kGifMaxSide) {
    failure = QStringLiteral("a GIF image can be at most %1 pixels wide and high").arg(kGifMaxSide);
    return false;
  }
  bool hasTransparent = false;
  const QImage rgba = TwoLevelAlpha(page, hasTransparent);
  IndexedImage indexed;
  if (rgba.isNull() || !Quantize(rgba, hasTransparent, indexed)) {
    failure = QStringLiteral("the colours could not be reduced to a GIF palette");
    return false;
  }
  return WriteIndexed(indexed, page.width(), page.height(), device, failure);
}

}  // namespace pictavo
