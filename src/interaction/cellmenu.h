#pragma once

class QMenu;

namespace pictavo {

class CImgRect;

// Fills `menu` with the commands of the Classic cell menu for `cell`: "Split L/R", "Split T/B"
// and "Merge", each action carrying its command id as data. A cut is offered only where both
// parts would keep some room: "Split L/R" is disabled for a cell 12 pixels wide or less,
// "Split T/B" for one 12 pixels high or less.
void FillCellMenu(QMenu& menu, const CImgRect& cell);

}  // namespace pictavo
