#pragma once

#include "model/canvas.h"

#include <QImage>

namespace renderhelpers {

// Makes `canvas` show the Free style with one item per frame.
inline void ShowFreeItems(pictavo::Canvas& canvas, std::initializer_list<pictavo::FloatRect> frames) {
  canvas.collage.freePhotos.clear();
  for (const pictavo::FloatRect& frame : frames) {
    auto item = std::make_unique<pictavo::CImgRect>();
    item->frame = frame;
    item->index = static_cast<int>(canvas.collage.freePhotos.size());
    canvas.collage.freePhotos.push_back(std::move(item));
  }
  canvas.collage.style = pictavo::CollageStyle::Free;
}

inline int Alpha(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

}  // namespace renderhelpers
