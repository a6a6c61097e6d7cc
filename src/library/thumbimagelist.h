#pragma once

#include <QImage>

#include <vector>

namespace pictavo {

// The thumbnails of the list, indexed by image number. Items refer to their image by number, so
// deleting an item leaves the images (and the numbers of the others) as they are. Each is the
// picture fitted in the 95 x 95 square without the square's margins (the list draws those in
// its own colours), kept at 24 bits per pixel: at most 27 KB whatever the size of the photo.
class CThumbImageList {
 public:
  // Adds a copy of `thumbnail` (null for a file that did not decode) and returns its number.
  int Add(const QImage& thumbnail);
  // The picture of `number`; null when there is none.
  QImage Image(int number) const;
  int Count() const { return static_cast<int>(images_.size()); }
  void RemoveAll() { images_.clear(); }

 private:
  std::vector<QImage> images_;
};

}  // namespace pictavo
