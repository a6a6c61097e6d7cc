#pragma once

#include <QPoint>
#include <QSize>

namespace pictavo {

// The thumbnail list shows square thumbnails in two columns.
inline constexpr int kThumbnailSide = 95;
inline constexpr int kThumbnailPitch = 105;
inline constexpr int kThumbnailMargin = 10;
inline constexpr int kThumbnailColumns = 2;

// Top-left corner of item `index` in the list's contents: (10, 10), (115, 10), (10, 115), ...
inline QPoint ThumbnailPosition(int index) {
  return {kThumbnailMargin + (index % kThumbnailColumns) * kThumbnailPitch,
          kThumbnailMargin + (index / kThumbnailColumns) * kThumbnailPitch};
}

// Height of the contents holding `count` items, with the margin below the last row.
inline int ThumbnailContentsHeight(int count) {
  const int rows = (count + kThumbnailColumns - 1) / kThumbnailColumns;
  return rows == 0 ? 0 : ThumbnailPosition((rows - 1) * kThumbnailColumns).y() + kThumbnailPitch;
}

}  // namespace pictavo
