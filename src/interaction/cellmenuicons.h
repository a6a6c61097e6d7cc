#pragma once

#include <QIcon>

namespace pictavo {

// The small pictures of the Classic cell menu, drawn in code: a cell cut by a vertical line,
// a cell cut by a horizontal line, and two cells joined into one.
QIcon SplitLeftRightIcon();
QIcon SplitTopBottomIcon();
QIcon MergeCellsIcon();

}  // namespace pictavo
