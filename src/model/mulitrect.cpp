/*
 * Keeps the Classic layout's split tree, in which every node is a rectangle. Split and Cut turn a
 * leaf into two child nodes that are appended to the owning list. Layout and LayoutKeepGaps
 * recompute the children's rectangles from each stored ratio, top down, and move the leaves'
 * photos. The band and move methods serve dragging a cut, and PromoteChild folds a child into its
 * parent. The gap between two parts is divided by FirstHalfGap: a gap of 5 gives 3 to the first
 * part and 2 to the second.
 */
#include "model/mulitrect.h"

#include "model/collagerandom.h"
#include "model/imgrect.h"

#include <algorithm>

namespace pictavo {
namespace {

// A leaf must keep this many pixels across a cut that is dragged.
constexpr int kMinDraggedLeafSide = 5;
// The smallest side a leaf may have and still be cut in two.
constexpr int kMinCutSide = 11;
// Where GetMinLeafSize starts from.
constexpr int kMinLeafSizeStart = 5000;

// The part of a gap that the first side of a cut gives up; the second gives up the rest.
// An odd gap costs the first side one pixel more.
int FirstHalfGap(int gap) { return (gap + 1) / 2; }

}  // namespace

CMulitRect::CMulitRect(const EdgeRect& nodeRect, int nodeGap) : rect(nodeRect), gap(nodeGap) {}

CMulitRect::~CMulitRect() = default;

bool CMulitRect::Split(SplitNodeList& owner) {
  // With kMinCutSide at 11, a leaf 10 pixels wide is left uncut and the call returns false.
  if (rect.Width() < kMinCutSide || rect.Height() < kMinCutSide) return false;
  // The >= sends a square to a horizontal cut.
  Cut(rect.Height() >= rect.Width() ? kHorizontalCut : kVerticalCut, owner);
  return true;
}

void CMulitRect::Cut(int lineOrientation, SplitNodeList& owner) {
  orientation = lineOrientation;
  // A uniform draw of 0.5 gives 0.5 * 20 + 45 = 55, so the ratio is 0.55.
  ratio = Trunc(CollageUniform() * 20 + 45) / 100.0;
  isSplit = true;
  const int e = FirstHalfGap(gap);
  const int f = gap - e;
  const auto [firstRect, secondRect] = ChildRects(rect, e, f);
  // The pointer is read after each push_back. The list holds unique_ptrs, so growing the vector
  // moves only the pointers, and `first` keeps pointing at the same node.
  owner.push_back(std::make_unique<CMulitRect>(firstRect, gap));
  first = owner.back().get();
  owner.push_back(std::make_unique<CMulitRect>(secondRect, gap));
  second = owner.back().get();
  first->parent = second->parent = this;
  first->halfGap = e;
  second->halfGap = f;
  // Only leaves show photos, so the photo passes to the first new leaf and this node lets go of
  // it.
  if (photo) {
    first->ShowPhoto(photo);
    photo = nullptr;
  }
}

int CMulitRect::CutOffset(const EdgeRect& area) const {
  return orientation == kHorizontalCut ? Trunc(area.Height() * ratio)
                                       : Trunc(area.Width() * ratio);
}

std::pair<EdgeRect, EdgeRect> CMulitRect::ChildRects(const EdgeRect& area, int firstGap,
                                                     int secondGap) const {
  // Example: with a cut offset of 50 and gaps of 3 and 2, the first part ends at top + 47 and the
  // second part starts at top + 52.
  const int s = CutOffset(area);
  if (orientation == kHorizontalCut) {
    return {{area.left, area.top, area.right, area.top + s - firstGap},
            {area.left, area.top + s + secondGap, area.right, area.bottom}};
  }
  return {{area.left, area.top, area.left + s - firstGap, area.bottom},
          {area.left + s + secondGap, area.top, area.right, area.bottom}};
}

// The children get their halfGap after their own layout. LayoutKeepGaps later reads these values
// back.
void CMulitRect::Layout(const EdgeRect& area, int newGap) {
  rect = area;
  gap = newGap;
  if (!isSplit) {
    PlacePhoto();
    return;
  }
  const int e = FirstHalfGap(newGap);
  const int f = newGap - e;
  const auto [firstRect, secondRect] = ChildRects(area, e, f);
  first->Layout(firstRect, newGap);
  second->Layout(secondRect, newGap);
  first->halfGap = e;
  second->halfGap = f;
}

// The gaps are taken from the children's stored halfGap rather than worked out again, so gaps set
// earlier survive a resize.
void CMulitRect::LayoutKeepGaps(const EdgeRect& area) {
  rect = area;
  if (!isSplit) {
    PlacePhoto();
    return;
  }
  const auto [firstRect, secondRect] = ChildRects(area, first->halfGap, second->halfGap);
  first->LayoutKeepGaps(firstRect);
  second->LayoutKeepGaps(secondRect);
}

void CMulitRect::RefitLeaves(const PhotoDrawContext& context) {
  if (isSplit) {
    first->RefitLeaves(context);
    second->RefitLeaves(context);
  } else if (photo) {
    photo->Refit(context);
  }
}

std::optional<EdgeRect> CMulitRect::GetSplitBand() const {
  if (!isSplit) return std::nullopt;
  // The band runs from one pixel before the cut offset to one pixel after it, two pixels in all.
  const int before = CutOffset(rect) - 1;
  if (orientation == kHorizontalCut) {
    const int y = rect.top + before;
    return EdgeRect{rect.left, y, rect.right, y + 2};
  }
  const int x = rect.left + before;
  return EdgeRect{x, rect.top, x + 2, rect.bottom};
}

// The band is widened to reach the first part's far edge and the second part's near edge, so a
// press anywhere in the gap counts.
std::optional<EdgeRect> CMulitRect::GetGapBand() const {
  std::optional<EdgeRect> band = GetSplitBand();
  if (!band) return band;
  if (orientation == kHorizontalCut) {
    band->top = std::min(band->top, first->rect.bottom);
    band->bottom = std::max(band->bottom, second->rect.top);
  } else {
    band->left = std::min(band->left, first->rect.right);
    band->right = std::max(band->right, second->rect.left);
  }
  return band;
}

// Example: the smallest leaf height is 40 above a horizontal cut and 30 below it. Then lowest is 5
// - 40 = -35 and highest is 30 - 5 = 25, so a delta of 50 is clamped to 25.
int CMulitRect::ClampSplitMove(int delta) const {
  if (!isSplit) return 0;
  const QSize before = first->GetMinLeafSize();
  const QSize after = second->GetMinLeafSize();
  const bool horizontal = orientation == kHorizontalCut;
  const int lowest = kMinDraggedLeafSide - (horizontal ? before.height() : before.width());
  const int highest = (horizontal ? after.height() : after.width()) - kMinDraggedLeafSide;
  // A cut that already stands too close to a leaf moves only as far as it is free to.
  if (lowest > 0 || highest < 0) return CanMoveSplit(delta, delta) ? delta : 0;
  return std::clamp(delta, lowest, highest);
}

bool CMulitRect::CanMoveSplit(int dx, int dy) const {
  if (!isSplit) return false;
  const QSize before = first->GetMinLeafSize();
  const QSize after = second->GetMinLeafSize();
  if (orientation == kHorizontalCut) {
    return before.height() + dy >= kMinDraggedLeafSide &&
           after.height() - dy >= kMinDraggedLeafSide;
  }
  return before.width() + dx >= kMinDraggedLeafSide && after.width() - dx >= kMinDraggedLeafSide;
}

// Every leaf of the subtree counts, not only the leaves next to the cut, and width and height are
// minimised separately.
QSize CMulitRect::GetMinLeafSize() const {
  if (isSplit) return first->GetMinLeafSize().boundedTo(second->GetMinLeafSize());
  return QSize(rect.Width(), rect.Height())
      .boundedTo(QSize(kMinLeafSizeStart, kMinLeafSizeStart));
}

void CMulitRect::ShowPhoto(CImgRect* item) {
  photo = item;
  PlacePhoto();
}

// The frame copies the leaf's rectangle as floats; the photo is not refitted here.
void CMulitRect::PlacePhoto() {
  if (!photo) return;
  photo->frame = {static_cast<float>(rect.left), static_cast<float>(rect.top),
                  static_cast<float>(rect.Width()), static_cast<float>(rect.Height())};
}

// The child is laid out in this node's rectangle first, so its subtree already fits before its cut
// and links are copied up. This node keeps its own gap and halfGap. The grandchildren are
// re-parented because they still point at the child, and the child is cleared so that it refers to
// no node or photo.
void CMulitRect::PromoteChild(CMulitRect& child) {
  child.LayoutKeepGaps(rect);
  isSplit = child.isSplit;
  orientation = child.orientation;
  ratio = child.ratio;
  first = child.first;
  second = child.second;
  photo = child.photo;
  if (isSplit) first->parent = second->parent = this;
  child.isSplit = false;
  child.orientation = -1;
  child.ratio = -1.0;
  child.first = child.second = nullptr;
  child.photo = nullptr;
}

}  // namespace pictavo
