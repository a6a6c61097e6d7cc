/*
 * Lays out the Grid style's cells in the canvas window and keeps the cell list in step with the
 * row and column counts. Build creates one cell item for each grid position on a first visit. When
 * cells already exist from an earlier visit, it resyncs their count, restores the carried photos
 * and relayouts. Relayout moves the existing cells into the current content area and rescales
 * texts from the previous area. CountChanged grows or shrinks the list and refits every cell.
 * collage.gridArea records the area the frames were last laid out in, and Relayout reads it before
 * replacing it.
 */
#include "model/canvas.h"
#include "model/gridgeometry.h"
#include "platform/privatemessages.h"

#include <QCoreApplication>

#include <algorithm>

namespace pictavo {
namespace {

// Negative counts, such as the -1 that entering another style stores, count as zero, so a Grid
// with unset rows or columns has no cells.
size_t GridCellCount(int rows, int cols) {
  return static_cast<size_t>(std::max(rows, 0) * std::max(cols, 0));
}

}  // namespace

void Canvas::LayoutGrid(LayoutMode mode) {
  // The geometry is measured in this window from here on.
  collage.windowSize = size();
  switch (mode) {
    case LayoutMode::Build: {
      if (!collage.gridPhotos.empty()) {
        // The window may have changed while another style was shown: crop to the new cells.
        if (!(collage.gridArea == ContentArea())) refitPending = 1;
        // Rows and columns are read anew on entry: the list holds one cell for each.
        if (collage.gridPhotos.size() != GridCellCount(collage.gridRows, collage.gridCols)) {
          // CountChanged resizes the list to rows x cols and refits each cell before the carried
          // photos are handed out.
          LayoutGrid(LayoutMode::CountChanged);
        }
        RestoreCarriedPhotos(CollageStyle::Grid);
        // Moves the frames into the current content area and posts the refit when refitPending was
        // set above.
        LayoutGrid(LayoutMode::Relayout);
        return;
      }
      // First entry: remember the area the cells are built in, so Relayout can rescale texts from
      // it later.
      collage.gridArea = ContentArea();
      for (const FloatRect& cell : GridCells(collage.gridArea, collage.gridRows, collage.gridCols,
                                             collage.spacingX, collage.spacingY)) {
        auto item = std::make_unique<CImgRect>();
        item->isCell = 1;
        item->frame = cell;
        // The list position is the cell's row-major grid position, 0 to rows x cols - 1.
        item->index = static_cast<int>(collage.gridPhotos.size());
        collage.gridPhotos.push_back(std::move(item));
      }
      // Carried photos fill the new cells in list order; cells past the end of the carried list
      // stay empty.
      RestoreCarriedPhotos(CollageStyle::Grid);
      Repaint();
      return;
    }
    case LayoutMode::Relayout: {
      const EdgeRect area = ContentArea();
      const std::vector<FloatRect> cells =
          GridCells(area, collage.gridRows, collage.gridCols, collage.spacingX, collage.spacingY);
      // Bounded by both sizes, so frames are assigned only to positions that exist in both lists.
      for (size_t k = 0; k < cells.size() && k < collage.gridPhotos.size(); ++k) {
        collage.gridPhotos[k]->frame = cells[k];
      }
      // Must run before gridArea is overwritten, because the texts are scaled from the old area to
      // the new one.
      RescaleTexts(collage.gridArea, area);
      collage.gridArea = area;
      // The refit runs later from the event queue, after this layout and repaint have finished.
      if (refitPending) QCoreApplication::postEvent(this, new QEvent(WM_CANVAS_REFIT));
      Repaint();
      return;
    }
    case LayoutMode::CountChanged: {
      // A selection beyond the new count must not survive.
      HideOverlays();
      selectedIndex = -1;
      const size_t wanted = GridCellCount(collage.gridRows, collage.gridCols);
      if (wanted > collage.gridPhotos.size()) {
        while (collage.gridPhotos.size() < wanted) {
          auto item = std::make_unique<CImgRect>();
          item->isCell = 1;
          collage.gridPhotos.push_back(std::move(item));
        }
      } else {
        // Shrinking drops the cells at the end of the list together with their photos; for
        // example, going from 3 x 3 to 2 x 2 keeps cells 0 to 3.
        collage.gridPhotos.resize(wanted);
      }
      const std::vector<FloatRect> cells = GridCells(
          ContentArea(), collage.gridRows, collage.gridCols, collage.spacingX, collage.spacingY);
      const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
      // GridCells and GridCellCount both give zero for a non-positive count, so cells.size()
      // equals the list size here.
      for (size_t k = 0; k < cells.size(); ++k) {
        collage.gridPhotos[k]->index = static_cast<int>(k);
        collage.gridPhotos[k]->frame = cells[k];
        collage.gridPhotos[k]->Refit(context);
      }
      Repaint();
      return;
    }
    // Has no effect on a Grid.
    case LayoutMode::Reshape:
      return;  // Free style only
  }
}

}  // namespace pictavo
