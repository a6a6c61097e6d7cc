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
  canvas.collage.splitNodes.clear();
  canvas.collage.splitRoot = nullptr;
  if (count < 1) return 0;
  canvas.collage.splitNodes.push_back(std::make_unique<CMulitRect>(area, canvas.collage.spacingX));
  canvas.collage.splitRoot = canvas.collage.splitNodes.back().get();
  canvas.BuildSplitTree(canvas.collage.splitRoot, count - 1);
  return static_cast<size_t>(canvas.CompactSplitNodes());
}

// A tree whose cuts fail (cells of 10 pixels or less) shows fewer leaves than it was asked
// for; another random tree may do better.
constexpr int kPlantAttempts = 20;

// The split tree taken out of the canvas, to be put back when a new one cannot replace it.
struct SplitTree {
  std::vector<std::unique_ptr<CMulitRect>> nodes;
  CMulitRect* root = nullptr;
};

SplitTree TakeSplitTree(Canvas& canvas) {
  SplitTree tree{std::move(canvas.collage.splitNodes), canvas.collage.splitRoot};
  canvas.collage.splitNodes.clear();
  canvas.collage.splitRoot = nullptr;
  return tree;
}

// Puts `tree` back; returns the position of its first leaf.
size_t PutSplitTree(Canvas& canvas, SplitTree& tree) {
  canvas.collage.splitNodes = std::move(tree.nodes);
  canvas.collage.splitRoot = tree.root;
  return static_cast<size_t>(canvas.CompactSplitNodes());
}

size_t LeafCount(const Canvas& canvas, size_t firstLeaf) {
  return canvas.collage.splitNodes.size() - firstLeaf;
}

// Plants trees of `count` leaves over `area` until one shows them all, at most kPlantAttempts
// times, and keeps the one with the most leaves. Returns the position of its first leaf.
size_t PlantFullestTree(Canvas& canvas, const EdgeRect& area, int count) {
  const size_t wanted = static_cast<size_t>(std::max(count, 0));
  size_t firstLeaf = PlantSplitTree(canvas, area, count);
  for (int attempt = 1; attempt < kPlantAttempts && LeafCount(canvas, firstLeaf) < wanted;
       ++attempt) {
    const size_t bestFirstLeaf = firstLeaf;
    const size_t bestLeaves = LeafCount(canvas, firstLeaf);
    SplitTree best = TakeSplitTree(canvas);
    firstLeaf = PlantSplitTree(canvas, area, count);
    if (LeafCount(canvas, firstLeaf) <= bestLeaves) {
      PutSplitTree(canvas, best);
      firstLeaf = bestFirstLeaf;
    }
  }
  return firstLeaf;
}

// Removes cells until `keep` remain: empty cells first, from the end, then the last ones.
void DropSurplusCells(PhotoList& cells, size_t keep) {
  for (size_t i = cells.size(); i-- > 0 && cells.size() > keep;) {
    if (cells[i]->path.isEmpty()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (cells.size() > keep) cells.resize(keep);
}

// Makes the Classic list hold one cell per leaf, new cells empty, and gives the k-th leaf
// item k. A cell no leaf showed would still be drawn at its old frame and take dropped photos
// out of sight, so none is kept; empty cells go before cells with photos. The count follows
// the cells, so the status line and the ribbon show what the page holds.
void DealCellsToLeaves(Canvas& canvas, size_t firstLeaf) {
  PhotoList& cells = canvas.collage.classicPhotos;
  const size_t leafCount = LeafCount(canvas, firstLeaf);
  DropSurplusCells(cells, leafCount);
  while (cells.size() < leafCount) {
    cells.push_back(std::make_unique<CImgRect>());
    cells.back()->isCell = 1;
  }
  for (size_t k = 0; k < leafCount; ++k) {
    cells[k]->index = static_cast<int>(k);
    canvas.collage.splitNodes[firstLeaf + k]->ShowPhoto(cells[k].get());
  }
  canvas.collage.photoCount = static_cast<int>(cells.size());
}

// Deals the cells, the first `count` of them, onto a new random mosaic. When even the fullest
// of the new mosaics cannot show every photo of those cells, the page keeps its mosaic and its
// cells. Returns whether the mosaic was replaced.
bool Replant(Canvas& canvas, const EdgeRect& area, int count) {
  PhotoList& cells = canvas.collage.classicPhotos;
  const auto kept = std::min(cells.size(), static_cast<size_t>(std::max(count, 0)));
  const auto photos = static_cast<size_t>(std::count_if(
      cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(kept),
      [](const auto& cell) { return !cell->path.isEmpty(); }));
  SplitTree old = TakeSplitTree(canvas);
  const size_t firstLeaf = PlantFullestTree(canvas, area, count);
  if (old.root && LeafCount(canvas, firstLeaf) < photos) {
    PutSplitTree(canvas, old);
    canvas.collage.photoCount = static_cast<int>(cells.size());
    return false;
  }
  cells.resize(kept);
  DealCellsToLeaves(canvas, firstLeaf);
  return true;
}

}  // namespace

void Canvas::LayoutClassic(LayoutMode mode) {
  // The geometry is measured in this window from here on.
  collage.windowSize = size();
  switch (mode) {
    case LayoutMode::Build: {
      if (!collage.classicPhotos.empty()) {
        // The count may have been read anew: the list holds one cell per leaf of it.
        if (collage.photoCount != static_cast<int>(collage.classicPhotos.size())) {
          LayoutClassic(LayoutMode::CountChanged);
        }
        RestoreCarriedPhotos(CollageStyle::Classic);
        // Cells laid out again in another area would show crops of their old shapes.
        if (RootArea(ContentArea(), collage.spacingX, collage.spacingY) != collage.classicArea)
          refitPending = 1;
        LayoutClassic(LayoutMode::Relayout);
        return;
      }
      SeedCollageRandomFromClock();
      const EdgeRect area = RootArea(ContentArea(), collage.spacingX, collage.spacingY);
      if (collage.photoCount > 0) collage.classicArea = area;
      DealCellsToLeaves(*this, PlantFullestTree(*this, area, collage.photoCount));
      RestoreCarriedPhotos(CollageStyle::Classic);
      Repaint();
      return;
    }
    case LayoutMode::Relayout: {
      const EdgeRect area = RootArea(ContentArea(), collage.spacingX, collage.spacingY);
      if (collage.splitRoot) collage.splitRoot->Layout(area, collage.spacingX);
      RescaleTexts(collage.classicArea, area);
      collage.classicArea = area;
      if (refitPending) QCoreApplication::postEvent(this, new QEvent(WM_CANVAS_REFIT));
      Repaint();
      return;
    }
    case LayoutMode::CountChanged: {
      // A selection beyond the new count must not survive.
      HideOverlays();
      selectedIndex = -1;
      if (Replant(*this, RootArea(ContentArea(), collage.spacingX, collage.spacingY),
                  collage.photoCount)) {
        const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
        for (const auto& cell : collage.classicPhotos) cell->Refit(context);
      }
      Repaint();
      return;
    }
    case LayoutMode::Reshape:
      return;  // Free style only
  }
}

void Canvas::ShuffleClassic() {
  ClearSelection();
  HideSplitOverlay();
  const int cells = static_cast<int>(collage.classicPhotos.size());
  if (cells > 0 &&
      Replant(*this, RootArea(ContentArea(), collage.spacingX, collage.spacingY), cells)) {
    const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
    for (const auto& cell : collage.classicPhotos) cell->Refit(context);
  }
  Repaint();
}

void Canvas::BuildSplitTree(CMulitRect* node, int count) {
  while (count >= 1) {
    if (!node->Split(collage.splitNodes)) return;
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
  std::erase_if(collage.splitNodes, [](const auto& node) { return node->discarded; });
  const auto firstLeaf = std::stable_partition(collage.splitNodes.begin(), collage.splitNodes.end(),
                                               [](const auto& node) { return node->isSplit; });
  return static_cast<int>(firstLeaf - collage.splitNodes.begin());
}

}  // namespace pictavo
