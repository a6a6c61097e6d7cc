/*
 * Formats the status line text from a style index, the page size and the photo count.
 */
#include "shell/collagestatus.h"

#include <array>

namespace pictavo {

QString CollageStatusLine(int styleIndex, int width, int height, int photoNumber) {
  static const std::array<const char*, 6> kNames = {"None", "Grid",     "Classic",
                                                     "Free", "Circular", "Heart"};
  // Any index outside 0..5 shows as "None" instead of reading past the table.
  const char* name = styleIndex >= 0 && styleIndex < 6 ? kNames[static_cast<size_t>(styleIndex)] : "None";
  return QStringLiteral("Collage Style : %1       Collage Size : %2 x %3  in pixels       Photo Number : %4     ")
      .arg(QLatin1String(name))
      .arg(width)
      .arg(height)
      .arg(photoNumber);
}

}  // namespace pictavo
