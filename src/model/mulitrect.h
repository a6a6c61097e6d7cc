#pragma once

#include "model/geometry.h"
#include "model/photodrawcontext.h"

#include <QSize>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pictavo {

class CImgRect;
class CMulitRect;

// The nodes of a split tree, owned by whoever holds the list (the Canvas).
using SplitNodeList = std::vector<std::unique_ptr<CMulitRect>>;

// A node cut by a horizontal line: `first` is the upper part, `second` the lower part.
inline constexpr int kHorizontalCut = 1;
// A node cut by a vertical line: `first` is the left part, `second` the right part.
inline constexpr int kVerticalCut = 3;

// One node of the Classic split tree: a rectangle that is either a leaf showing one photo or
// cut in two children across its longer side at `ratio`. Written by the Classic layout.
class CMulitRect {
 public:
  CMulitRect(const EdgeRect& rect, int gap);
  virtual ~CMulitRect();
  // A copy links to the same nodes and photo; whoever copies a tree relinks them.
  CMulitRect(const CMulitRect&) = default;
  CMulitRect& operator=(const CMulitRect&) = delete;

  // Cuts this leaf across its longer side (a square by a horizontal line) at a random ratio.
  // False, and nothing changes, when the leaf is 10 pixels or less wide or high.
  bool Split(SplitNodeList& owner);
  // Cuts this leaf by a line of `lineOrientation` (kHorizontalCut or kVerticalCut) at a random
  // ratio of 0.45 to 0.64 (one CollageRand). The two new leaves are appended to `owner`, first
  // then second; the leaf's photo, if any, moves to the first.
  void Cut(int lineOrientation, SplitNodeList& owner);

  // Lays the subtree out in `area` with a new gap between all its parts, keeping every ratio,
  // and moves the leaves' photos to their new frames without refitting them.
  void Layout(const EdgeRect& area, int newGap);
  // The same, keeping the gaps the children already have on each side of their cut.
  void LayoutKeepGaps(const EdgeRect& area);
  // Refits the photo of every leaf of the subtree, first subtree before second.
  void RefitLeaves(const PhotoDrawContext& context);

  // The 2-pixel band across the cut, for hit testing; none for a leaf.
  std::optional<EdgeRect> GetSplitBand() const;
  // The whole gap between the two parts, and at least the band across the cut, where a press
  // takes the cut line; none for a leaf.
  std::optional<EdgeRect> GetGapBand() const;
  // Whether the cut may move by (dx, dy) with every leaf keeping at least 5 pixels across it.
  // False for a leaf.
  bool CanMoveSplit(int dx, int dy) const;
  // The move of the cut across its line (dy for a horizontal cut, dx for a vertical one) nearest
  // to `delta` that CanMoveSplit allows; 0 when it allows none.
  int ClampSplitMove(int delta) const;
  // The smallest leaf width and the smallest leaf height of the subtree (at most 5000 each).
  QSize GetMinLeafSize() const;

  // Makes this leaf show `item`, which takes the leaf's rectangle as its frame.
  void ShowPhoto(CImgRect* item);
  // This node takes the place of its child `child`: the child's cut, children and photo move
  // up to this node and are laid out in its rectangle with the gaps they have. The child is
  // left empty, for its owner to discard.
  void PromoteChild(CMulitRect& child);

  EdgeRect rect;
  CImgRect* photo = nullptr;
  bool isSplit = false;
  int orientation = -1;
  double ratio = -1.0;
  CMulitRect* first = nullptr;
  CMulitRect* second = nullptr;
  int gap = 0;
  int halfGap = 0;
  CMulitRect* parent = nullptr;
  bool discarded = false;

 private:
  // The offset of the cut from the top (horizontal cut) or left edge of `area`.
  int CutOffset(const EdgeRect& area) const;
  // The parts of `area` on either side of the cut: the first ends `firstGap` before it, the
  // second starts `secondGap` after it.
  std::pair<EdgeRect, EdgeRect> ChildRects(const EdgeRect& area, int firstGap,
                                           int secondGap) const;
  void PlacePhoto();
};

}  // namespace pictavo
