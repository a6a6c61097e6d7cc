#include "model/canvas.h"
#include "model/gridgeometry.h"
#include "platform/privatemessages.h"

#include <QCoreApplication>

#include <algorithm>

namespace pictavo {
namespace {

size_t GridCellCount(int rows, int cols) {
  return static_cast<size_t>(std::max(rows, 0) * std::max(cols, 0));
}

}  // namespace

void Canvas::LayoutGrid(LayoutMode mode) {
  switch (mode) {
    case LayoutMode::Build: {
      if (!gridPhotos.empty()) {
        // The window may have changed while another style was shown: crop to the new cells.
        if (!(gridArea == ContentArea())) refitPending = 1;
        // Rows and columns are read anew on entry: the list holds one cell for each.
        if (gridPhotos.size() != GridCellCount(gridRows, gridCols)) {
          LayoutGrid(LayoutMode::CountChanged);
        }
        RestoreCarriedPhotos(CollageStyle::Grid);
        LayoutGrid(LayoutMode::Relayout);
        return;
      }
      gridArea = ContentArea();
      for (const FloatRect& cell : GridCells(gridArea, gridRows, gridCols, spacingX, spacingY)) {
        auto item = std::make_unique<CImgRect>();
        item->isCell = 1;
        item->frame = cell;
        item->index = static_cast<int>(gridPhotos.size());
        gridPhotos.push_back(std::move(item));
      }
      RestoreCarriedPhotos(CollageStyle::Grid);
      Repaint();
      return;
    }
    case LayoutMode::Relayout: {
      const EdgeRect area = ContentArea();
      const std::vector<FloatRect> cells =
          GridCells(area, gridRows, gridCols, spacingX, spacingY);
      for (size_t k = 0; k < cells.size() && k < gridPhotos.size(); ++k) {
        gridPhotos[k]->frame = cells[k];
      }
      RescaleTexts(gridArea, area);
      gridArea = area;
      if (refitPending) QCoreApplication::postEvent(this, new QEvent(WM_CANVAS_REFIT));
      Repaint();
      return;
    }
    case LayoutMode::CountChanged: {
      // A selection beyond the new count must not survive.
      HideOverlays();
      selectedIndex = -1;
      const size_t wanted = GridCellCount(gridRows, gridCols);
      if (wanted > gridPhotos.size()) {
        while (gridPhotos.size() < wanted) {
          auto item = std::make_unique<CImgRect>();
          item->isCell = 1;
          gridPhotos.push_back(std::move(item));
        }
      } else {
        gridPhotos.resize(wanted);
      }
      const std::vector<FloatRect> cells =
          GridCells(ContentArea(), gridRows, gridCols, spacingX, spacingY);
      for (size_t k = 0; k < cells.size(); ++k) {
        gridPhotos[k]->index = static_cast<int>(k);
        gridPhotos[k]->frame = cells[k];
        gridPhotos[k]->Refit();
      }
      Repaint();
      return;
    }
    case LayoutMode::Reshape:
      return;  // Free style only
  }
}

}  // namespace pictavo
