/*
 * Adds the three cell commands to a menu, each action tagged with its command id, and disables a
 * split along a side that is too short.
 */
#include "interaction/cellmenu.h"

#include "interaction/cellmenuicons.h"
#include "model/imgrect.h"
#include "shell/commandids.h"

#include <QMenu>

namespace pictavo {
namespace {

// The comparison is strict, so a 12-pixel side disables its split and a 12.5-pixel side enables
// it.
constexpr float kSmallestSplitSide = 12.0f;

}  // namespace

void FillCellMenu(QMenu& menu, const CImgRect& cell) {
  QAction* leftRight = menu.addAction(SplitLeftRightIcon(), QStringLiteral("Split L/R"));
  leftRight->setData(ID_SPLIT_LEFT_RIGHT);
  leftRight->setEnabled(cell.frame.width > kSmallestSplitSide);
  QAction* topBottom = menu.addAction(SplitTopBottomIcon(), QStringLiteral("Split T/B"));
  topBottom->setData(ID_SPLIT_TOP_BOTTOM);
  topBottom->setEnabled(cell.frame.height > kSmallestSplitSide);
  QAction* merge = menu.addAction(MergeCellsIcon(), QStringLiteral("Merge"));
  merge->setData(ID_MERGE_CELL);
}

}  // namespace pictavo
