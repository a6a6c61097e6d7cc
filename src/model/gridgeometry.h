#pragma once

#include "model/geometry.h"

#include <vector>

namespace pictavo {

// The cells of a rows x cols grid in `area`, in row-major order. Every cell has the same
// integer size; the gaps are `spacingX` / `spacingY` between cells and at the edges, and what
// truncation leaves over widens the last gaps. Nothing is clamped: too little room gives
// cells of zero or negative size.
std::vector<FloatRect> GridCells(const EdgeRect& area, int rows, int cols, int spacingX,
                                 int spacingY);

}  // namespace pictavo
