/*
 * Stores thumbnails in a vector, converted to 24-bit RGB on the way in, and hands them back by
 * their position.
 */
#include "library/thumbimagelist.h"

namespace pictavo {

int CThumbImageList::Add(const QImage& thumbnail) {
  images_.push_back(thumbnail.convertToFormat(QImage::Format_RGB888));
  // The number is the vector index, and it stays valid until RemoveAll.
  return Count() - 1;
}

QImage CThumbImageList::Image(int number) const {
  // Out-of-range numbers, including an item's default of -1, give a null image.
  if (number < 0 || number >= Count()) return {};
  return images_[static_cast<size_t>(number)];
}

}  // namespace pictavo
