/*
 * Cuts single icons out of two horizontal image strips by index.
 */
#include "shell/ribbon/ribbonimagestrips.h"

#include "shell/ribbon/ribbonlook.h"

namespace pictavo::ribbon {

void RibbonImageStrips::SetStrips(QImage large32, QImage small16) {
  large_ = std::move(large32);
  small_ = std::move(small16);
}

QImage RibbonImageStrips::Image(int index, bool large) const {
  const QImage& strip = large ? large_ : small_;
  const int side = large ? look::kLargeIcon : look::kSmallIcon;
  // For example, a large strip 96 pixels wide holds indices 0 to 2. Index 3 would need 128 pixels,
  // so it gives a null image.
  if (index < 0 || (index + 1) * side > strip.width()) return {};
  return strip.copy(index * side, 0, side, qMin(side, strip.height()));
}

}  // namespace pictavo::ribbon
