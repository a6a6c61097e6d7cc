/*
 * A new list is built on each call; the entries are lower case and have no dot.
 */
#include "model/photoextensions.h"

namespace pictavo {

QStringList PhotoFileExtensions() {
  return {QStringLiteral("bmp"), QStringLiteral("jpeg"), QStringLiteral("jpg"),
          QStringLiteral("png"), QStringLiteral("gif"),  QStringLiteral("tif"),
          QStringLiteral("tiff"),
          // Formats of today's cameras and phones.
          QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("heif"),
          QStringLiteral("avif")};
}

}  // namespace pictavo
