/*
 * Handles the right-click menu, which only the Classic style has. A text under the pointer takes
 * the click and no menu opens. Otherwise the overlays are put away, the cell under the pointer
 * becomes the selection while the menu runs, and the chosen action's integer data picks a split or
 * merge. stepName is set before each operation.
 */
#include "interaction/cadjustfreepic.h"
#include "interaction/cellmenu.h"
#include "interaction/cselectdlg.h"
#include "model/canvas.h"
#include "shell/commandids.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace pictavo {

// Only the Classic style has a menu: it splits or merges the cell under the pointer.
void Canvas::contextMenuEvent(QContextMenuEvent* event) {
  if (collage.style != CollageStyle::Classic) return;
  const QPoint point = event->pos();
  HitTestText(point.x(), point.y());
  if (selectedText) return;
  if (adjustFreePic) adjustFreePic->Hide();
  HideTextOverlay();
  if (selectDlg) selectDlg->Hide();
  selectedIndex = HitTestPhoto(point);
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(collage.classicPhotos.size())) return;
  QMenu menu(this);
  FillCellMenu(menu, *collage.classicPhotos[static_cast<size_t>(selectedIndex)]);
  const QAction* chosen = menu.exec(event->globalPos());
  // A dismissed menu returns no action, which maps to 0 and falls to default.
  switch (chosen ? chosen->data().toInt() : 0) {
    case ID_SPLIT_LEFT_RIGHT:
      stepName = tr("Split Cell");
      SplitCell(point, kVerticalCut);
      break;
    case ID_SPLIT_TOP_BOTTOM:
      stepName = tr("Split Cell");
      SplitCell(point, kHorizontalCut);
      break;
    case ID_MERGE_CELL:
      stepName = tr("Merge Cells");
      MergeCell(point);
      break;
    default:
      break;
  }
  // The cell is unselected again after any choice, including none.
  selectedIndex = -1;
}

}  // namespace pictavo
