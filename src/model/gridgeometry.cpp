/*
 * Splits an area into equal cells whose integer size is computed once and then stepped across by
 * row and column.
 */
#include "model/gridgeometry.h"

#include <cstddef>

namespace pictavo {

std::vector<FloatRect> GridCells(const EdgeRect& area, int rows, int cols, int spacingX,
                                 int spacingY) {
  std::vector<FloatRect> cells;
  if (rows <= 0 || cols <= 0) return cells;
  // Integer division truncates, so with a width of 101, 3 columns and spacing 4, each cell is (101
  // - 16) / 3 = 28 wide, the lefts are 4, 36 and 68, and the last gap is 5.
  const int w = (area.right - (cols + 1) * spacingX - area.left) / cols;
  const int h = (area.bottom - (rows + 1) * spacingY - area.top) / rows;
  cells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int left = area.left + spacingX + c * (spacingX + w);
      const int top = area.top + spacingY + r * (spacingY + h);
      cells.push_back({static_cast<float>(left), static_cast<float>(top), static_cast<float>(w),
                       static_cast<float>(h)});
    }
  }
  return cells;
}

}  // namespace pictavo
