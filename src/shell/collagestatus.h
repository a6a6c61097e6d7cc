#pragma once

#include <QString>

namespace pictavo {

// The status line of the collage: style name (index 0..5: None, Grid, Classic, Free, Circular,
// Heart), page size and photo number, in the program's own wording and spacing.
QString CollageStatusLine(int styleIndex, int width, int height, int photoNumber);

}  // namespace pictavo
