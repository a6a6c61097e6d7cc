/*
 * Finds which photo or split node lies under a point or is still held, and shows or hides the
 * canvas's overlays. Each overlay is created on its first use and then kept. HitTestPhoto,
 * HoldsPhoto and ShowDropHighlight work on the current style's photo list; HoldsSplitNode only on
 * the Classic style's split nodes. GestureRunning combines the canvas's own drag flags with those
 * of every overlay, and the key handling uses it to refuse nudges and deletes during a drag.
 */
#include "interaction/cadjust.h"
#include "interaction/cadjustfreepic.h"
#include "interaction/cselectdlg.h"
#include "interaction/csplitadjust.h"
#include "model/canvas.h"
#include "render/quality.h"
#include "text/ajtext.h"

#include <QPolygonF>

#include <cstdlib>

namespace pictavo {
namespace {

// Whether the pixel at `point` lies in `frame` turned by `degrees` about its centre.
bool TurnedFrameHolds(const FloatRect& frame, double degrees, QPoint point) {
  const QTransform turn =
      RotationAbout(degrees, frame.x + frame.width * 0.5, frame.y + frame.height * 0.5);
  const QPolygonF turned = turn.map(QPolygonF(QRectF(frame.x, frame.y, frame.width, frame.height)));
  // The pixel's centre is tested. Example: for an unturned frame at (0,0) sized 10x10, pixel (9,9)
  // is tested at (9.5,9.5) and hits.
  return turned.containsPoint(QPointF(point.x() + 0.5, point.y() + 0.5), Qt::OddEvenFill);
}

bool FrameHolds(const FloatRect& frame, QPoint point) {
  const auto x = static_cast<float>(point.x());
  const auto y = static_cast<float>(point.y());
  // The test is half-open: for a frame at x 0 with width 10, x=9 hits and x=10 does not.
  return frame.x <= x && x < frame.x + frame.width && frame.y <= y && y < frame.y + frame.height;
}

}  // namespace

int Canvas::HitTestPhoto(QPoint point) const {
  if (collage.style == CollageStyle::None) return -1;
  const PhotoList& items = CurrentPhotos();
  // The lists are in stacking order, so the last hit is the topmost photo.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const CImgRect& photo = **item;
    const bool hit =
        collage.style == CollageStyle::Free
            ? TurnedFrameHolds(photo.frame, photo.frameAngle + photo.frameAngleDelta, point)
            : FrameHolds(photo.frame, point);
    // The photo's own index is returned, not its position in the list.
    if (hit) return photo.index;
  }
  return -1;
}

bool Canvas::HoldsPhoto(const CImgRect* item) const {
  if (collage.style == CollageStyle::None) return false;
  for (const auto& photo : CurrentPhotos()) {
    if (photo.get() == item) return true;
  }
  return false;
}

bool Canvas::HoldsSplitNode(const CMulitRect* node) const {
  if (collage.style != CollageStyle::Classic) return false;
  for (const auto& listed : collage.splitNodes) {
    // A node marked discarded counts as not held, even though it is still listed.
    if (listed.get() == node) return !listed->discarded;
  }
  return false;
}

void Canvas::HideOverlays() {
  if (adjustFreePic) adjustFreePic->Hide();
  // The photo overlay is hidden only when it has a photo attached.
  if (adjust && adjust->item) adjust->Hide();
  HideTextOverlay();
  if (selectDlg) selectDlg->Hide();
}

void Canvas::ClearSelection() {
  HideOverlays();
  selectedIndex = -1;
  selectedText = nullptr;
}

void Canvas::ShowSelection(CImgRect* cell) {
  if (!selectDlg) selectDlg = new CSelectDlg(*this);
  selectDlg->Attach(cell);
}

void Canvas::ShowPhotoOverlay(CImgRect* item, HighlightMode mode) {
  if (!adjust) adjust = new CAdjust(*this);
  // Keep leaves highlightOnly as it was, so a drop highlight stays a highlight.
  if (mode != HighlightMode::Keep) adjust->highlightOnly = mode == HighlightMode::On ? 1 : 0;
  adjust->Attach(item);
}

void Canvas::ShowPlacementOverlay(CImgRect* item) {
  if (!adjustFreePic) adjustFreePic = new CAdjustFreePic(*this);
  adjustFreePic->Attach(item);
}

void Canvas::ShowDropHighlight(int index) {
  const PhotoList& items = CurrentPhotos();
  // An index outside the list, or no style, hides the photo overlay instead of showing it.
  if (collage.style == CollageStyle::None || index < 0 || index >= static_cast<int>(items.size())) {
    if (adjust) adjust->Hide();
    return;
  }
  ShowPhotoOverlay(items[static_cast<size_t>(index)].get(), HighlightMode::On);
}

void Canvas::HideSplitOverlay() {
  if (splitAdjust) splitAdjust->Hide();
}

void Canvas::OnRepaintRect(QRect area) {
  if (adjustFreePic) adjustFreePic->Hide();
  HideTextOverlay();
  if (selectDlg) selectDlg->Hide();
  selectedText = nullptr;
  // The area grows on every side by the shadow's size. Example: an offset of (-4, 6) grows it by 4
  // horizontally and 6 vertically, so the shadow is repainted too.
  const int dx = std::abs(collage.shadowOffsetX);
  const int dy = std::abs(collage.shadowOffsetY);
  update(area.adjusted(-dx, -dy, dx, dy));
}

bool Canvas::GestureRunning() const {
  return photoPressed || textDragging || (adjust && adjust->dragging) ||
         (adjustFreePic && adjustFreePic->dragging) || (splitAdjust && splitAdjust->dragging) ||
         (textOverlay && textOverlay->dragging);
}

}  // namespace pictavo
