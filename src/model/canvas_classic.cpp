#include "model/canvas.h"
#include "model/collagerandom.h"
#include "platform/privatemessages.h"

#include <QCoreApplication>

#include <algorithm>

namespace pictavo {
namespace {

// The rectangle of the tree's root: the content area less the outer gaps.
EdgeRect RootArea(const EdgeRect& content, int spacingX, int spacingY) {
  return {content.left + spacingX, content.top + spacingY, content.right - spacingX,
          content.bottom - spacingY};
}

// Replaces the split tree by a new one of (at most) `count` leaves over `area`; none for a
// count below 1. Returns the position of the first leaf in `canvas.splitNodes`.
size_t PlantSplitTree(Canvas& canvas, const EdgeRect& area, int count) {
  canvas.splitNodes.clear();
  canvas.splitRoot = nullptr;
  if (count < 1) return 0;
  canvas.splitNodes.push_back(std::make_unique<CMulitRect>(area, canvas.spacingX));
  canvas.splitRoot = canvas.splitNodes.back().get();
  canvas.BuildSplitTree(canvas.splitRoot, count - 1);
  return static_cast<size_t>(canvas.CompactSplitNodes());
}

// Makes the Classic list hold one cell per leaf, new cells empty and surplus cells destroyed
// with their photos, and gives the k-th leaf item k. A cell no leaf showed would still be
// drawn at its old frame and take dropped photos out of sight, so none is kept.
void DealCellsToLeaves(Canvas& canvas, size_t firstLeaf) {
  PhotoList& cells = canvas.classicPhotos;
  const size_t leafCount = canvas.splitNodes.size() - firstLeaf;
  if (cells.size() > leafCount) cells.resize(leafCount);
  while (cells.size() < leafCount) {
    cells.push_back(std::make_unique<CImgRect>());
    cells.back()->isCell = 1;
  }
  for (size_t k = 0; k < leafCount; ++k) {
    cells[k]->index = static_cast<int>(k);
    canvas.splitNodes[firstLeaf + k]->ShowPhoto(cells[k].get());
  }
}

}  // namespace

void Canvas::LayoutClassic(LayoutMode mode) {
  switch (mode) {
    case LayoutMode::Build: {
      if (!classicPhotos.empty()) {
        RestoreCarriedPhotos(CollageStyle::Classic);
        // Cells laid out again in another area would show crops of their old shapes.
        if (RootArea(ContentArea(), spacingX, spacingY) != classicArea) refitPending = 1;
        LayoutClassic(LayoutMode::Relayout);
        return;
      }
      SeedCollageRandomFromClock();
      const EdgeRect area = RootArea(ContentArea(), spacingX, spacingY);
      if (photoCount > 0) classicArea = area;
      DealCellsToLeaves(*this, PlantSplitTree(*this, area, photoCount));
      RestoreCarriedPhotos(CollageStyle::Classic);
      Repaint();
      return;
    }
    case LayoutMode::Relayout: {
      const EdgeRect area = RootArea(ContentArea(), spacingX, spacingY);
      if (splitRoot) splitRoot->Layout(area, spacingX);
      RescaleTexts(classicArea, area);
      classicArea = area;
      if (refitPending) QCoreApplication::postEvent(this, new QEvent(WM_CANVAS_REFIT));
      Repaint();
      return;
    }
    case LayoutMode::CountChanged: {
      // A selection beyond the new count must not survive.
      HideOverlays();
      selectedIndex = -1;
      const EdgeRect area = RootArea(ContentArea(), spacingX, spacingY);
      DealCellsToLeaves(*this, PlantSplitTree(*this, area, photoCount));
      for (const auto& cell : classicPhotos) cell->Refit();
      Repaint();
      return;
    }
    case LayoutMode::Reshape:
      return;  // Free style only
  }
}

void Canvas::BuildSplitTree(CMulitRect* node, int count) {
  while (count >= 1) {
    if (!node->Split(splitNodes)) return;
    if (count == 1) return;
    const int half = count / 2;
    count -= 1 + half;
    // The larger share goes to either side at random.
    const int pick = Trunc(CollageUniform() * 9 + 1);
    if (pick % 2 == 0) {
      BuildSplitTree(node->first, half);
      node = node->second;
    } else {
      BuildSplitTree(node->second, half);
      node = node->first;
    }
  }
}

int Canvas::CompactSplitNodes() {
  std::erase_if(splitNodes, [](const auto& node) { return node->discarded; });
  const auto firstLeaf = std::stable_partition(splitNodes.begin(), splitNodes.end(),
                                               [](const auto& node) { return node->isSplit; });
  return static_cast<int>(firstLeaf - splitNodes.begin());
}

}  // namespace pictavo
