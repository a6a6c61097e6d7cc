#pragma once

#include "model/collagestyle.h"
#include "model/imgrect.h"

#include <QImage>
#include <QRegion>
#include <QRgb>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace pictavo {

// Everything besides the items themselves that changes how the photos are drawn on screen.
struct PhotoLayerLook {
  QSize size;
  CollageStyle style = CollageStyle::None;
  QRgb shadowColor = 0;
  QRgb borderColor = 0;
  // The border and shadow the photos are drawn with, at window scale.
  PhotoDrawContext context;
  friend bool operator==(const PhotoLayerLook&, const PhotoLayerLook&) = default;
};

// The photos of the page with their shadows and borders, composed at window size on a
// transparent image. The background and the captions are drawn around it, so changing them
// reuses the layer; a change of a few photos redraws only the area they covered and cover.
class PhotoLayer {
 public:
  using DrawItem = std::function<void(QPainter&, const CImgRect&)>;

  // Brings the layer up to date with `items` in `look` and returns it.
  const QImage& Update(const std::vector<std::unique_ptr<CImgRect>>& items,
                       const PhotoLayerLook& look, const DrawItem& draw);
  // The layer as it was last brought up to date (null before the first update).
  const QImage& Image() const { return image_; }

  // What the layer remembers of one item: whatever changes the pixels it draws.
  struct ItemState {
    const CImgRect* item = nullptr;
    FloatRect frame;
    int isCell = 0;
    double angle = 0;
    qint64 cacheKey = 0;
    friend bool operator==(const ItemState&, const ItemState&) = default;
  };

 private:
  void Redraw(const std::vector<std::unique_ptr<CImgRect>>& items, const QRegion& area,
              const DrawItem& draw);

  QImage image_;
  PhotoLayerLook look_;
  std::vector<ItemState> states_;
};

}  // namespace pictavo
