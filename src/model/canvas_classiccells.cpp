#include "model/canvas.h"
#include "platform/privatemessages.h"

#include <QCoreApplication>
#include <QRect>

#include <cstdlib>

namespace pictavo {
namespace {

// The leaf whose rectangle holds `point`, looked for from the last node back (the leaves
// follow the inner nodes after every compaction); null when there is none.
CMulitRect* LeafAt(const SplitNodeList& nodes, QPoint point) {
  for (auto node = nodes.rbegin(); node != nodes.rend() && !(*node)->isSplit; ++node) {
    const EdgeRect& r = (*node)->rect;
    if (r.left <= point.x() && point.x() < r.right && r.top <= point.y() && point.y() < r.bottom) {
      return node->get();
    }
  }
  return nullptr;
}

// Repaints `area` with the room the photos' shadows may take around it.
void RepaintAround(Canvas& canvas, const EdgeRect& area) {
  const int dx = std::abs(canvas.collage.shadowOffsetX);
  const int dy = std::abs(canvas.collage.shadowOffsetY);
  canvas.update(QRect(area.left, area.top, area.Width(), area.Height()).adjusted(-dx, -dy, dx, dy));
}

}  // namespace

// The view keeps the Classic "Num:" edit equal to the number of cells.
void Canvas::TellViewCellsChanged(bool added, bool removed) {
  if (!parentWidget()) return;
  ClassicCellsChangedEvent changed(added, removed);
  QCoreApplication::sendEvent(parentWidget(), &changed);
}

void Canvas::SplitCell(QPoint point, int orientation) {
  if (orientation != kHorizontalCut && orientation != kVerticalCut) return;
  CMulitRect* leaf = LeafAt(collage.splitNodes, point);
  if (!leaf) return;
  // The photo stays in the top or left part; the other part is a new empty cell.
  leaf->Cut(orientation, collage.splitNodes);
  if (leaf->first->photo) leaf->first->photo->Refit(PhotoDrawContext::ForScreen(collage));
  auto cell = std::make_unique<CImgRect>();
  cell->isCell = 1;
  cell->index = static_cast<int>(collage.classicPhotos.size());
  leaf->second->ShowPhoto(cell.get());
  collage.classicPhotos.push_back(std::move(cell));
  CompactSplitNodes();
  TellViewCellsChanged(true, false);
  ++collage.photoCount;
  RepaintAround(*this, leaf->rect);
}

void Canvas::MergeCell(QPoint point) {
  CMulitRect* leaf = LeafAt(collage.splitNodes, point);
  // The only cell of the page has nothing to merge with and stays.
  if (!leaf || !leaf->parent) return;
  CMulitRect& parent = *leaf->parent;
  CMulitRect& sibling = leaf == parent.first ? *parent.second : *parent.first;
  const int removed = leaf->photo ? leaf->photo->index : -1;
  // The sibling's cell, or its whole subtree, takes the parent's rectangle.
  leaf->photo = nullptr;
  leaf->discarded = true;
  sibling.discarded = true;
  parent.PromoteChild(sibling);
  parent.RefitLeaves(PhotoDrawContext::ForScreen(collage));
  CompactSplitNodes();
  RemoveClassicPhoto(removed);
  TellViewCellsChanged(false, true);
  --collage.photoCount;
  RepaintAround(*this, parent.rect);
}

void Canvas::RemoveClassicPhoto(int index) {
  if (index < 0 || index >= static_cast<int>(collage.classicPhotos.size())) return;
  collage.classicPhotos.erase(collage.classicPhotos.begin() + index);
  for (size_t k = static_cast<size_t>(index); k < collage.classicPhotos.size(); ++k) {
    collage.classicPhotos[k]->index = static_cast<int>(k);
  }
  if (selectedIndex == index) {
    selectedIndex = -1;
  } else if (selectedIndex > index) {
    --selectedIndex;
  }
}

}  // namespace pictavo
