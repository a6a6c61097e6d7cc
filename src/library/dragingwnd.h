#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace pictavo {

// The translucent picture that follows the pointer while photos are dragged: the first photo
// stretched over at most 50 x 50 pixels with its aspect (400 x 300 gives 50 x 37), 183/255
// opaque, and the number of photos in red on blue in its middle when there are two or more.
// The drag shows it with its lower right corner 2 pixels above and left of the pointer, so it
// is never under the pointer and never takes the drop.
class CDragingWnd {
 public:
  static constexpr int kSide = 50;
  static constexpr int kOpacity = 183;

  // Measures the photo and draws the picture.
  void Setup(const QString& path, int photoCount);

  const QImage& Picture() const { return picture_; }
  // The pointer's place in the picture.
  QPoint HotSpot() const { return {windowWidth + 2, windowHeight + 2}; }

  QString imagePath;
  int count = 0;
  int windowWidth = kSide;
  int windowHeight = kSide;

 private:
  void Paint();

  QImage picture_;
};

}  // namespace pictavo
