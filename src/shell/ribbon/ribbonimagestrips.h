#pragma once

#include <QImage>

namespace pictavo::ribbon {

// A category's two image strips: images side by side, image i of the large strip at
// x = i * 32, of the small strip at x = i * 16.
class RibbonImageStrips {
 public:
  void SetStrips(QImage large32, QImage small16);
  // Image `index` of the large (32 x 32) or small (16 x 16) strip; null when the strip does not
  // reach that far or index is negative.
  QImage Image(int index, bool large) const;

 private:
  QImage large_;
  QImage small_;
};

}  // namespace pictavo::ribbon
