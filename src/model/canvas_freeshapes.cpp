#include "model/canvas.h"
#include "model/collagerandom.h"

#include <algorithm>
#include <cmath>

// The Circular and Heart shapes of the Free layout: photos on concentric rings, each ring
// turned by a random phase, each photo slightly displaced and tilted. The slot size comes from
// the number of items, so an arrangement never divides by a count that does not match the list.

namespace pictavo {
namespace {

// The square slot of side `slot` centred on (cx, cy).
FloatRect SlotAround(double cx, double cy, double slot) {
  const auto side = static_cast<float>(slot);
  return {static_cast<float>(cx - slot / 2), static_cast<float>(cy - slot / 2), side, side};
}

// The slot centred on the point at `radius` from (cx, cy), at `angle` degrees clockwise from
// straight above the centre.
FloatRect SlotOnCircle(double cx, double cy, double radius, double slot, double angle) {
  const double theta = (90 - angle) * 3.1415926535 / 180;
  return SlotAround(cx + std::cos(theta) * radius, cy - std::sin(theta) * radius, slot);
}

// Which items go on one ring, and how.
struct Ring {
  int first = 0;
  int count = 0;
  double radius = 0;
  bool innermost = false;  // ring 1: a lone item sits at the centre, more shrink the ring
  int centreJitter = 0;
  int ringJitter = 0;
};

// Puts the ring's items at equal steps from a random phase; slotAt(radius, angle) gives the
// frame at a point of the ring.
template <typename SlotAt>
void LayRing(PhotoList& items, const Ring& ring, SlotAt slotAt, const PhotoDrawContext& context) {
  const int phase = Trunc(CollageUniform() * 25 + 5);
  // Only items that exist are placed, whatever the counts say.
  const int available = static_cast<int>(items.size()) - ring.first;
  const int count = ring.first < 0 ? 0 : std::min(ring.count, available);
  if (count <= 0) return;
  if (ring.innermost && ring.count == 1) {
    CImgRect& item = *items[static_cast<size_t>(ring.first)];
    item.frame = slotAt(0.0, 0.0);
    item.frameAngle = Trunc(CollageUniform() * 90);
    item.Jitter(ring.centreJitter);
    item.Refit(context);
    return;
  }
  double radius = ring.radius;
  if (ring.innermost) radius = radius * Trunc(CollageUniform() * 3 + 6) / 10;
  const double step = 360.0 / ring.count;
  for (int j = 0; j < count; ++j) {
    const double angle = j * step + phase;
    CImgRect& item = *items[static_cast<size_t>(ring.first + j)];
    item.frame = slotAt(radius, angle);
    item.frameAngle = angle;  // each photo leans with its place on the ring
    item.Jitter(ring.ringJitter);
    item.Refit(context);
  }
}

// trunc(k / 10 × n + 1) for a random k of 1 or 2: the share of a ring drawn at random.
int RandomShare(int n) {
  const int k = Trunc(2 * CollageUniform() + 1);
  return Trunc(k / 10.0 * n + 1);
}

}  // namespace

void Canvas::ArrangeCircle() {
  if (collage.freePhotos.empty()) return;
  const int n = static_cast<int>(collage.freePhotos.size());
  const EdgeRect area = ContentArea();
  collage.circleCenterX = (area.left + area.right) / 2;
  collage.circleCenterY = (area.top + area.bottom) / 2;
  collage.circleRadius = std::min(area.Width(), area.Height()) * 0.5;
  const int sl = Trunc(collage.circleCenterX - collage.circleRadius);
  const int st = Trunc(collage.circleCenterY - collage.circleRadius);
  const int sr = Trunc(sl + 2 * collage.circleRadius);
  const int sb = Trunc(st + 2 * collage.circleRadius);
  collage.slotSize = std::sqrt(static_cast<double>((sb - st) * (sr - sl)) / n);
  // Up to five rings; an area without room still gets one.
  collage.ringCount = collage.slotSize > 0
                          ? std::clamp(Trunc(collage.circleRadius / collage.slotSize + 1), 1, 5)
                          : 1;

  switch (collage.ringCount) {
    case 1:
      PlaceRing(0, 1, n);
      break;
    case 2: {
      const int a = RandomShare(n);
      PlaceRing(0, 1, a);
      PlaceRing(a, 2, n - a);
      break;
    }
    case 3: {
      // About half of the items, the first ones, go to the outer ring.
      const int a = Trunc(Trunc(CollageUniform() + 5) / 10.0 * n + 1);
      const int b = RandomShare(n - a);
      PlaceRing(0, 3, a);
      PlaceRing(a, 1, b);
      PlaceRing(a + b, 2, n - a - b);
      break;
    }
    case 4: {
      const int b1 = Trunc(0.1 * n);
      const int b2 = Trunc(0.2 * n);
      const int b3 = Trunc(0.3 * n);
      PlaceRing(0, 1, b1);
      PlaceRing(b1, 2, b2);
      PlaceRing(b1 + b2, 3, b3);
      PlaceRing(b1 + b2 + b3, 4, n - b1 - b2 - b3);
      break;
    }
    default: {
      const int shares[] = {Trunc(0.05 * n), Trunc(0.15 * n), Trunc(0.2 * n), Trunc(0.25 * n)};
      int first = 0;
      for (int k = 1; k <= 4; ++k) {
        PlaceRing(first, k, shares[k - 1]);
        first += shares[k - 1];
      }
      PlaceRing(first, 5, n - first);
      break;
    }
  }
}

void Canvas::PlaceRing(int firstItem, int ring, int count) {
  const int rings = std::max(collage.ringCount, 1);
  const Ring plan{.first = firstItem,
                  .count = count,
                  .radius = ring * collage.circleRadius / 5.2,
                  .innermost = ring == 1,
                  .centreJitter = 30 / rings,
                  .ringJitter = ring == 1 || ring == rings ? 52 / rings : 120 / rings};
  LayRing(
      collage.freePhotos, plan,
      [this](double radius, double angle) {
        return SlotOnCircle(collage.circleCenterX, collage.circleCenterY, radius, collage.slotSize,
                            angle);
      },
      PhotoDrawContext::ForScreen(collage));
}

void Canvas::ArrangeHeart() {
  if (collage.freePhotos.empty()) return;
  const int c = static_cast<int>(collage.freePhotos.size());
  const EdgeRect area = ContentArea();
  collage.circleCenterX = (area.left + area.right) / 2;
  collage.circleCenterY = (area.top + area.bottom) / 2;
  const int d = std::min(area.Width(), area.Height());
  // The heart fills the square of side d centred in the area.
  const int x0 = Trunc(collage.circleCenterX - d * 0.5);
  const int y0 = Trunc(collage.circleCenterY - d * 0.5);
  const int w = d;
  const int h = d;
  collage.heartSlotSize = std::sqrt(static_cast<double>(h * w) / c);

  // Two upper lobes side by side and a lower circle between them, each in a box of 0.6 w.
  const int xa = Trunc(x0 + 0.6 * w);
  const int ya = Trunc(y0 + 0.6 * w);
  const int rightShift = Trunc(0.4 * w);
  const int lowerDx = w / 2 - (xa - x0) / 2;
  const int lowerDy = Trunc(0.6 * h - (ya - y0) / 2);
  collage.heartLeftCenter = QPoint((x0 + xa) / 2, (y0 + ya) / 2);
  collage.heartRightCenter = QPoint((x0 + rightShift + xa + rightShift) / 2, (y0 + ya) / 2);
  collage.heartLowerCenter =
      QPoint((x0 + lowerDx + xa + lowerDx) / 2, (y0 + lowerDy + ya + lowerDy) / 2);
  collage.heartRadius = 0.6 * w * 0.5;

  int left = 1;
  int right = 1;
  int lower = 1;
  if (c != 3) {
    left = right = Trunc(0.32 * c);
    lower = Trunc(0.36 * c);
    const int rest = c - lower - 2 * left;
    const int side = Trunc(2 * CollageUniform() + 1);
    (side == 1 ? left : right) += rest;
  }
  DistributeHeartCircle(1, 0, left);
  DistributeHeartCircle(2, left, right);
  DistributeHeartCircle(3, left + right, lower);
}

void Canvas::DistributeHeartCircle(int circle, int firstItem, int count) {
  const int rings =
      collage.heartSlotSize > 0 ? Trunc(collage.heartRadius / collage.heartSlotSize) : 0;
  const bool lowerCircle = circle == 3;
  if (rings <= 0) {
    PlaceHeartRing(1, firstItem, count, circle);
  } else if (rings == 1) {
    const int a = RandomShare(count);
    PlaceHeartRing(1, firstItem, a, circle);
    PlaceHeartRing(2, firstItem + a, count - a, circle);
    if (lowerCircle) PlaceHeartTip(firstItem + a, count - a);
  } else {
    const double outerShare = lowerCircle ? 0.4 : Trunc(CollageUniform() + 5) / 10.0;
    const int a3 = Trunc(outerShare * count + 1);
    const int a1 = RandomShare(count - a3);
    const int a2 = count - a3 - a1;
    PlaceHeartRing(1, firstItem, a1, circle);
    PlaceHeartRing(2, firstItem + a1, a2, circle);
    PlaceHeartRing(3, firstItem + a1 + a2, a3, circle);
    if (lowerCircle) PlaceHeartTip(firstItem + a1 + a2, a3);
  }
}

void Canvas::PlaceHeartRing(int ring, int firstItem, int count, int circle) {
  const Ring plan{.first = firstItem,
                  .count = count,
                  .radius = ring * collage.heartRadius / 5.0,
                  .innermost = ring == 1,
                  .centreJitter = 25,
                  .ringJitter = 25};
  LayRing(
      collage.freePhotos, plan,
      [this, circle](double radius, double angle) { return HeartSlot(circle, radius, angle); },
      PhotoDrawContext::ForScreen(collage));
}

// Circle 1 is the left lobe, 2 the right lobe, any other the lower circle.
FloatRect Canvas::HeartSlot(int circle, double radius, double angle) const {
  const QPoint centre = circle == 1
                            ? collage.heartLeftCenter
                            : (circle == 2 ? collage.heartRightCenter : collage.heartLowerCenter);
  return SlotOnCircle(centre.x(), centre.y(), radius, collage.heartSlotSize, angle);
}

// The outer ring of the lower circle redrawn as two straight rows meeting at the heart's point.
// The rows start at different heights, 0.6 and 0.5 of the way down from the lobes.
void Canvas::PlaceHeartTip(int firstItem, int count) {
  if (count < 5 || firstItem < 0 ||
      firstItem + count > static_cast<int>(collage.freePhotos.size())) {
    return;
  }
  const int leftCount = (count + 1) / 2;
  const int rightCount = count - leftCount;
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  const double hr = collage.heartRadius;
  const double s = collage.heartSlotSize;
  const QPoint leftStart(collage.heartLeftCenter.x() + Trunc(-0.3 * hr),
                         Trunc((collage.heartLowerCenter.y() - collage.heartLeftCenter.y()) * 0.6 +
                               collage.heartLeftCenter.y()));
  const QPoint rightStart(
      collage.heartRightCenter.x() + Trunc(0.3 * hr),
      Trunc((collage.heartLowerCenter.y() - collage.heartRightCenter.y()) * 0.5 +
            collage.heartRightCenter.y()));
  const QPoint point(collage.heartLowerCenter.x(), Trunc(collage.heartLowerCenter.y() + hr));

  const int leftDx = (point.x() - leftStart.x()) / leftCount - 1;
  const double leftDy = ((hr * 0.08 + point.y()) - leftStart.y()) / leftCount - 1.0;
  for (int j = 0; j < leftCount; ++j) {
    CImgRect& item = *collage.freePhotos[static_cast<size_t>(firstItem + j)];
    item.frame = SlotAround(j * leftDx + leftStart.x(), j * leftDy + leftStart.y(), s);
    item.frameAngle = Trunc(CollageUniform() * 5 + 40);
    item.Jitter(8);
    if (j == leftCount - 1) {
      // The last photo of the left row is pushed down and right, onto the point.
      item.frame.y += static_cast<float>(Trunc(CollageUniform() * 10 + 5));
      item.frame.x += static_cast<float>(Trunc(CollageUniform() * 10 + 10));
    }
    item.Refit(context);
  }

  const int rightDx = (rightStart.x() - point.x()) / rightCount - 1;
  const int rightDy = (point.y() - rightStart.y()) / rightCount - 1;
  for (int j = 0; j < rightCount; ++j) {
    CImgRect& item = *collage.freePhotos[static_cast<size_t>(firstItem + leftCount + j)];
    item.frame = SlotAround(rightStart.x() - j * rightDx, j * rightDy + rightStart.y(), s);
    item.frameAngle = Trunc(CollageUniform() * 5 + 40);
    item.Jitter(8);
    item.Refit(context);
  }
}

}  // namespace pictavo
