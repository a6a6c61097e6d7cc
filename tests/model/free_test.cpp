/*
 * Tests the Free layout of Canvas: how random frames are drawn, how the free photo list is built
 * and how Grid photos carry over into it. It also covers rescaling when the area changes, photo
 * count changes, scattering, and the Circular and Heart arrangements. The helpers in the unnamed
 * namespace measure frame centres, distances and bearings. RingFault, CentreFault and
 * InnermostFault return a sentence naming the first item out of place, or an empty string, so
 * QVERIFY2 can print it. Tests reseed the collage random stream with SeedCollageRandom before each
 * layout to make draws repeatable. Unless a size is given, the fixture page is 500 x 500.
 */
#include "model/canvas.h"
#include "model/collagerandom.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QMargins>
#include <QPointF>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace pictavo;
using testsupport::CanvasFixture;
using testsupport::PhotoNames;

namespace {

// Pi for the degree and radian conversions below.
constexpr double kPi = 3.14159265358979;

// sqrt(500 * 500 / 20) x 0.72: the side of a random frame on a 500 x 500 page of 20 photos.
const double kFreeSide500 = std::sqrt(12500.0) * 0.72;

// Copies every item's frame, so a layout can be compared before and after it runs.
std::vector<FloatRect> Frames(const PhotoList& items) {
  std::vector<FloatRect> frames;
  for (const auto& item : items) frames.push_back(item->frame);
  return frames;
}

// True only when all four frame values are finite; NaN and infinity fail.
bool Finite(const FloatRect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
         std::isfinite(r.height);
}

// The default tolerance is one hundredth of a pixel or degree.
bool Near(double actual, double expected, double tolerance = 0.01) {
  return std::abs(actual - expected) <= tolerance;
}

// An angle folded into (-180, 180].
double Wrap(double degrees) {
  // std::fmod keeps the sign of its input, so both ends need folding. For example, 190 gives -170
  // and -350 gives 10.
  double folded = std::fmod(degrees, 360.0);
  if (folded > 180) folded -= 360;
  if (folded <= -180) folded += 360;
  return folded;
}

// The frame's unrotated centre; tilting the frame does not move it.
QPointF CentreOf(const CImgRect& item) {
  return {item.frame.x + item.frame.width / 2.0, item.frame.y + item.frame.height / 2.0};
}

// Straight-line distance between two points.
double DistanceBetween(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The direction of `point` seen from `centre`, in degrees clockwise from straight up.
double BearingOf(QPointF point, QPointF centre) {
  // Screen y grows downward, so centre.y - point.y is positive above the centre. A point straight
  // above reads 0, one to the right reads 90, and one straight below reads 180.
  return std::atan2(point.x() - centre.x(), centre.y() - point.y()) * 180 / kPi;
}

// How far Jitter(range) may move a frame: `range` along each axis.
double Reach(int range) { return range * std::sqrt(2.0) + 0.5; }

// Why items [first, first + count) are not a ring about `centre` of a radius within
// [minRadius, maxRadius], at steps of 360 / count, each photo leaning with its place on the
// ring; empty when they are.
QString RingFault(const PhotoList& items, int first, int count, QPointF centre, double minRadius,
                  double maxRadius, int jitter) {
  // Jitter moves the centre by up to `jitter` on each axis, so the radius bounds are widened by
  // that diagonal.
  const double reach = Reach(jitter);
  // The ring's first item sets the reference angle that the later steps are measured from.
  const CImgRect& head = *items[static_cast<size_t>(first)];
  // Assumes items[first, first + count) exist; the caller passes counts that fit the list.
  for (int j = 0; j < count; ++j) {
    const CImgRect& item = *items[static_cast<size_t>(first + j)];
    const QPointF at = CentreOf(item);
    const double distance = DistanceBetween(at, centre);
    // For example, jitter 17 gives a reach of about 24.5, so a radius band of 144.23 to 144.24
    // accepts distances from about 119.7 to 168.8.
    if (distance < minRadius - reach || distance > maxRadius + reach) {
      return QStringLiteral("item %1 lies %2 from the centre").arg(first + j).arg(distance);
    }
    // The tilt adds 0 to 9 degrees to the angle of the place.
    const double stepError = Wrap(item.frameAngle - head.frameAngle - j * 360.0 / count);
    // Both the head and the item carry a 0 to 9 degree tilt, so their difference after the step is
    // removed stays within -9 to 9. For example, with count 4, head 5 and item 183 at j = 2: 183 -
    // 5 - 180 = -2.
    if (std::abs(stepError) > 9.001) {
      return QStringLiteral("item %1 is %2 degrees off its step").arg(first + j).arg(stepError);
    }
    // asin needs reach / minRadius below 1, so the lean check runs only when the jitter cannot
    // carry a photo past the centre.
    if (reach < minRadius) {
      // drift is the largest change in bearing that a centre shift of `reach` can cause at
      // minRadius. For example, reach 24.54 and minRadius 144.23 give asin(0.170), about 9.8
      // degrees.
      const double drift = std::asin(reach / minRadius) * 180 / kPi + 0.01;
      // An item's angle should equal its bearing from the centre plus a 0 to 9 degree tilt, give
      // or take the drift.
      const double lean = Wrap(item.frameAngle - BearingOf(at, centre));
      if (lean < -drift || lean > 9 + drift) {
        return QStringLiteral("item %1 leans %2 degrees away from its place")
            .arg(first + j)
            .arg(lean);
      }
    }
  }
  // Every item passed the radius, step and lean checks.
  return {};
}

// Why the item is not the lone photo at `centre` with a tilt of 0 to 98 degrees.
QString CentreFault(const CImgRect& item, QPointF centre, int jitter) {
  // A centre photo may be moved only by its own jitter.
  const double distance = DistanceBetween(CentreOf(item), centre);
  if (distance > Reach(jitter)) return QStringLiteral("centre photo lies %1 away").arg(distance);
  // The tilt must lie within 0 to 98 degrees.
  if (item.frameAngle < 0 || item.frameAngle > 98) {
    return QStringLiteral("centre photo tilts %1").arg(item.frameAngle);
  }
  return {};
}

// The items of the innermost ring: one at the centre, or two at opposite sides (their tilts
// differ by 180 +- 9 degrees, which a centre photo and the next ring's first photo never do).
int InnermostCount(const PhotoList& items, int first) {
  // Reads items first and first + 1, so at least two items must follow `first`. For example, a
  // turn of 183 degrees means a facing pair, so the count is 2.
  const double turn = items[static_cast<size_t>(first + 1)]->frameAngle -
                      items[static_cast<size_t>(first)]->frameAngle;
  return turn > 170 && turn < 190 ? 2 : 1;
}

// Why the innermost ring of `base` radius starting at `first` is not laid out; its size is
// returned in `count`.
QString InnermostFault(const PhotoList& items, int first, QPointF centre, double base,
                       int centreJitter, int ringJitter, int* count) {
  *count = InnermostCount(items, first);
  // A lone centre photo is checked with the centre jitter.
  if (*count == 1) return CentreFault(*items[static_cast<size_t>(first)], centre, centreJitter);
  // A pair lies at 0.6 to 0.8 of the base radius, checked with the ring jitter.
  return RingFault(items, first, 2, centre, base * 0.6, base * 0.8, ringJitter);
}

}  // namespace

// The Free layout: random frames, count changes, rescaling, and the Circular and Heart shapes.
class FreeLayoutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The side is sqrt(area / n) x 0.72, where n is capped at 20. Five photos give sqrt(250000 / 5).
  // The margins leave a 420 x 470 area, giving sqrt(470 x 420 / 20).
  void randomFrameLiesInTheAreaForEverySeed_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<double>("side");
    QTest::newRow("20 photos") << 20 << QMargins() << kFreeSide500;
    QTest::newRow("40 photos are sized as 20") << 40 << QMargins() << kFreeSide500;
    // With fewer photos, each frame is larger: sqrt(50000) x 0.72 is about 161.
    QTest::newRow("5 photos") << 5 << QMargins() << std::sqrt(50000.0) * 0.72;
    QTest::newRow("margins") << 20 << QMargins(50, 20, 30, 10)
                             << std::sqrt(470.0 * 420 / 20) * 0.72;
  }
  // For 300 seeds, every frame must fit inside the margins. The extremes of the draws must also
  // reach near both ends of each range.
  void randomFrameLiesInTheAreaForEverySeed() {
    QFETCH(int, count);
    QFETCH(QMargins, margins);
    QFETCH(double, side);
    CanvasFixture f;
    Canvas& c = *f.canvas;
    c.collage.marginLeft = margins.left();
    c.collage.marginTop = margins.top();
    c.collage.marginRight = margins.right();
    c.collage.marginBottom = margins.bottom();
    c.collage.photoCount = count;
    // The fixture page is 500 x 500, so the right and bottom edges are 500 minus their margins.
    const int left = c.collage.marginLeft;
    const int right = 500 - c.collage.marginRight;
    const int bottom = 500 - c.collage.marginBottom;
    // Start values beyond any possible draw, so the first frame sets each extreme.
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000, minAngle = 1000, maxAngle = -1000;
    for (unsigned seed = 1; seed <= 300; ++seed) {
      SeedCollageRandom(seed);
      const FreeFrame frame = c.RandomFreeFrame();
      QVERIFY(Near(frame.side, side, 1e-9));
      QVERIFY(frame.x >= left && frame.x + frame.side <= right);
      QVERIFY(frame.y >= c.collage.marginTop && frame.y + frame.side <= bottom);
      QVERIFY(frame.angle >= 0 && frame.angle <= 89);
      minX = std::min(minX, frame.x);
      maxX = std::max(maxX, frame.x);
      minY = std::min(minY, frame.y);
      maxY = std::max(maxY, frame.y);
      minAngle = std::min(minAngle, frame.angle);
      maxAngle = std::max(maxAngle, frame.angle);
    }
    // The draws cover the whole range, not a part of it.
    QVERIFY(minX < left + 10 && maxX > int(right - side) - 11);
    QVERIFY(minY < c.collage.marginTop + 10 && maxY > int(bottom - side) - 11);
    // The tilt draws are whole degrees from 0 to 89, so both ends must come within 5 degrees.
    QVERIFY(minAngle < 5 && maxAngle > 84);
  }

  // Reseeding with 99 replays the same stream. The frame must then use the first uniform draw for
  // x, the second for y and the third for the tilt.
  void randomFrameDrawsXThenYThenTilt() {
    CanvasFixture f;
    f.canvas->collage.photoCount = 20;
    SeedCollageRandom(99);
    // x is drawn from [0, 419), since trunc(500 - kFreeSide500) = 419, and the tilt from 0 to 89.
    const double ux = CollageUniform();
    const double uy = CollageUniform();
    const double ua = CollageUniform();
    SeedCollageRandom(99);
    const FreeFrame frame = f.canvas->RandomFreeFrame();
    QCOMPARE(frame.x, int(ux * 419));  // trunc(500 - 80.49) = 419
    QCOMPARE(frame.y, int(uy * 419));
    QCOMPARE(frame.angle, int(ua * 90));
  }

  // Zero photos must give an empty list and still a page that draws.
  void buildMakesEmptyTiltedSquares_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("20 photos") << 20;
    QTest::newRow("no photo") << 0;
  }
  // Entering Free from an empty grid makes `count` empty square frames, indexed in order, of equal
  // side and random tilt.
  void buildMakesEmptyTiltedSquares() {
    QFETCH(int, count);
    CanvasFixture f;
    testsupport::EnterFree(*f.canvas, count);
    const Canvas& c = *f.canvas;
    QCOMPARE(int(c.collage.freePhotos.size()), count);
    QCOMPARE(c.GetPhotoCount(), count);
    // Without margins, the free area is the whole page.
    QCOMPARE(c.collage.freeArea, (EdgeRect{0, 0, 500, 500}));
    for (int k = 0; k < count; ++k) {
      const CImgRect& item = *c.collage.freePhotos[static_cast<size_t>(k)];
      QCOMPARE(item.index, k);
      QCOMPARE(item.isCell, 0);
      QVERIFY(item.path.isEmpty());
      QCOMPARE(item.frame.width, float(kFreeSide500));
      QCOMPARE(item.frame.height, float(kFreeSide500));
      // x lies in [0, 419), so its largest whole value is 418.
      QVERIFY(item.frame.x >= 0 && item.frame.x <= 418);
      QVERIFY(item.frameAngle >= 0 && item.frameAngle <= 89);
    }
    QVERIFY(!f.Screen().isNull());
  }

  // A plain frame takes the 0.72-scaled side. Circular, entered with no list yet, takes the full
  // sqrt(12500), about 111.8.
  void carriedPhotosShapeTheirFrames_data() {
    QTest::addColumn<int>("circular");
    QTest::addColumn<double>("height");
    QTest::newRow("plain") << 0 << kFreeSide500;
    QTest::newRow("circular from no list yet") << 1 << std::sqrt(12500.0);
  }
  void carriedPhotosShapeTheirFrames() {
    QFETCH(int, circular);
    QFETCH(double, height);
    CanvasFixture f;
    // The Grid photos in cells 2 and 5 come first in the free list, in cell order, ahead of the
    // empty items.
    f.FillCell(2, QStringLiteral("wide.png"), 300, 200);
    f.FillCell(5, QStringLiteral("tall.png"), 200, 400);
    testsupport::EnterFree(*f.canvas, 20, circular);
    const Canvas& c = *f.canvas;
    QCOMPARE(PhotoNames(c.collage.freePhotos).mid(0, 3),
             QStringList({"wide.png", "tall.png", "-"}));
    QCOMPARE(c.collage.freePhotos[0]->frame.height, float(height));
    // Each frame keeps its height and takes its photo's aspect, truncated to whole pixels: 300 x
    // 200 gives 1.5 x the height, 200 x 400 gives 0.5 x, and an empty item stays square.
    QCOMPARE(c.collage.freePhotos[0]->frame.width, float(int(1.5f * float(height))));
    QCOMPARE(c.collage.freePhotos[1]->frame.width, float(int(0.5f * float(height))));
    QCOMPARE(c.collage.freePhotos[2]->frame.width, float(height));
    if (circular) QCOMPARE(c.collage.ringCount, 3);
  }

  void rebuildingAnExistingListKeepsItsFrames_data() {
    QTest::addColumn<int>("circular");
    QTest::newRow("plain: scaled to the new area") << 0;
    QTest::newRow("circular: arranged again") << 1;
  }
  // The existing free list is reused on the way back from the Grid, not rebuilt.
  void rebuildingAnExistingListKeepsItsFrames() {
    QFETCH(int, circular);
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 20);
    // The photo is placed in free item 3; after the round trip through the Grid it comes back as
    // item 0.
    f.canvas->collage.freePhotos[3]->SetImage(f.Photo(QStringLiteral("a.png"), 100, 100),
                                              PhotoDrawContext::ForScreen(f.canvas->collage));
    const std::vector<FloatRect> before = Frames(c.collage.freePhotos);
    testsupport::EnterGrid(c);
    c.collage.marginLeft = 100;
    testsupport::EnterFree(c, 20, circular);
    QCOMPARE(int(c.collage.freePhotos.size()), 20);
    QCOMPARE(PhotoNames(c.collage.freePhotos)[0],
             QStringLiteral("a.png"));  // carried back from the Grid
    QCOMPARE(c.collage.freeArea, (EdgeRect{100, 0, 500, 500}));
    for (size_t k = 1; k < 20; ++k) {
      const FloatRect& now = c.collage.freePhotos[k]->frame;
      if (circular) {
        QCOMPARE(now.width, float(std::sqrt(400.0 * 400 / 20)));
      } else {
        // The left margin of 100 leaves a 400-wide area, so x scales by 0.8 and shifts by 100,
        // while y keeps its 500 height.
        QCOMPARE(now.x, before[k].x * 0.8f + 100);
        QCOMPARE(now.y, before[k].y);
        QCOMPARE(now.width, before[k].width * 0.8f);
      }
    }
    // The photo's cache was made for its old frame; it is redrawn for the new one.
    CanvasFixture::ProcessEvents();
    const CImgRect& photo = *c.collage.freePhotos[0];
    QCOMPARE(photo.cache.size(), QSize(int(photo.frame.width), int(photo.frame.height)));
  }

  // The frames are scaled from the 500 x 500 area to the new window less the margins, with tilts
  // unchanged.
  void relayoutScalesWithoutRearranging_data() {
    QTest::addColumn<int>("heart");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("margin");  // left, top
    QTest::newRow("plain, left margin") << 0 << QSize(500, 500) << QPoint(100, 0);
    QTest::newRow("heart, larger window") << 1 << QSize(800, 800) << QPoint(0, 0);
    QTest::newRow("heart, wider window and top margin") << 1 << QSize(700, 500) << QPoint(0, 50);
  }
  void relayoutScalesWithoutRearranging() {
    QFETCH(int, heart);
    QFETCH(QSize, window);
    QFETCH(QPoint, margin);
    CanvasFixture f;
    Canvas& c = *f.canvas;
    // A fixed seed keeps the heart arrangement the same on every run.
    SeedCollageRandom(11);
    testsupport::EnterFree(c, 20, 0, heart);
    std::vector<double> angles;
    for (const auto& item : c.collage.freePhotos) angles.push_back(item->frameAngle);
    const std::vector<FloatRect> before = Frames(c.collage.freePhotos);
    c.resize(window);
    c.collage.marginLeft = margin.x();
    c.collage.marginTop = margin.y();
    c.LayoutFree(LayoutMode::Relayout);
    CanvasFixture::ProcessEvents();
    // For example, a 700 x 500 window with a top margin of 50 gives sx = 1.4 and sy = 0.9.
    const double sx = (window.width() - margin.x()) / 500.0;
    const double sy = (window.height() - margin.y()) / 500.0;
    QCOMPARE(c.collage.freeArea,
             (EdgeRect{margin.x(), margin.y(), window.width(), window.height()}));
    for (size_t k = 0; k < before.size(); ++k) {
      const FloatRect& now = c.collage.freePhotos[k]->frame;
      QVERIFY(Near(now.x, before[k].x * sx + margin.x()));
      QVERIFY(Near(now.y, before[k].y * sy + margin.y()));
      QVERIFY(Near(now.width, before[k].width * sx));
      QVERIFY(Near(now.height, before[k].height * sy));
      // A relayout only scales; no tilt is drawn again.
      QCOMPARE(c.collage.freePhotos[k]->frameAngle, angles[k]);
    }
  }

  // The photo is 300 x 200, so its frame is 1.5 times as wide as it is high.
  void pendingRefitRestoresThePhotosAspect() {
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 20);
    CImgRect& item = *c.collage.freePhotos[0];
    item.SetImage(f.Photo(QStringLiteral("wide.png"), 300, 200),
                  PhotoDrawContext::ForScreen(c.collage));
    // A top margin of 250 halves the height while the width stays, so the 1.5 aspect becomes 3.
    c.collage.marginTop = 250;
    // With a refit pending, the relayout first squeezes the frames and leaves restoring the aspect
    // to the event loop.
    c.refitPending = 1;
    c.LayoutFree(LayoutMode::Relayout);
    QVERIFY(Near(item.frame.width / item.frame.height, 3.0, 0.05));  // squeezed until the refit
    QCOMPARE(item.imageRect.height, item.frame.height);  // the photo follows the frame at once
    CanvasFixture::ProcessEvents();
    QCOMPARE(c.refitPending, 0);
    // After the events run, the pending flag is cleared and the width is 1.5 x the new height
    // again, truncated.
    QCOMPARE(item.frame.width, float(int(1.5f * item.frame.height)));
    QCOMPARE(item.cache.size(), QSize(int(item.frame.width), int(item.frame.height)));
  }

  // Margins of 300 and 200 leave a zero-width area, which must neither move the frames nor become
  // the stored area.
  void areaWithoutRoomLeavesFramesAlone_data() {
    QTest::addColumn<bool>("oldAreaEmpty");
    QTest::newRow("through a squeezed area and back") << false;
    QTest::newRow("from an area of zero size") << true;
  }
  // In both rows, relayout on the full page afterwards must still leave the frames exactly as they
  // were.
  void areaWithoutRoomLeavesFramesAlone() {
    QFETCH(bool, oldAreaEmpty);
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 20);
    const std::vector<FloatRect> before = Frames(c.collage.freePhotos);
    if (oldAreaEmpty) {
      // An old area of zero size gives no scale to start from, and the frames are expected to
      // stay.
      c.collage.freeArea = {};
    } else {
      // 300 + 200 uses up the whole 500-pixel width.
      c.collage.marginLeft = 300;
      c.collage.marginRight = 200;
      c.LayoutFree(LayoutMode::Relayout);
      QVERIFY(Frames(c.collage.freePhotos) == before);
      QCOMPARE(c.collage.freeArea, (EdgeRect{0, 0, 500, 500}));  // the last area with room
      c.collage.marginLeft = c.collage.marginRight = 0;
    }
    c.LayoutFree(LayoutMode::Relayout);
    QVERIFY(Frames(c.collage.freePhotos) == before);
    QCOMPARE(c.collage.freeArea, (EdgeRect{0, 0, 500, 500}));
  }

  void countChangeWithoutShapeKeepsFrames_data() {
    QTest::addColumn<int>("to");
    QTest::newRow("raised to 25") << 25;
    QTest::newRow("lowered to 15") << 15;
    QTest::newRow("lowered to 0") << 0;
  }
  // Without a shape, items kept through a count change keep their frames, and only new items get
  // fresh frames.
  void countChangeWithoutShapeKeepsFrames() {
    QFETCH(int, to);
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 20);
    c.collage.freePhotos[19]->SetImage(f.Photo(QStringLiteral("top.png"), 60, 40),
                                       PhotoDrawContext::ForScreen(c.collage));
    // The weak pointer shows whether the last item's image is released once that item is cut from
    // the list.
    std::weak_ptr<const QImage> topPhoto = c.collage.freePhotos[19]->image;
    // Index 17 stays selected only while the list still holds it. Both rows that lower the count,
    // to 15 and to 0, expect -1.
    c.selectedIndex = 17;
    const std::vector<FloatRect> before = Frames(c.collage.freePhotos);
    c.collage.photoCount = to;
    c.LayoutFree(LayoutMode::CountChanged);
    QCOMPARE(int(c.collage.freePhotos.size()), to);
    for (int k = 0; k < std::min(to, 20); ++k) {
      QCOMPARE(c.collage.freePhotos[static_cast<size_t>(k)]->frame, before[static_cast<size_t>(k)]);
    }
    for (int k = 20; k < to; ++k) {
      const CImgRect& added = *c.collage.freePhotos[static_cast<size_t>(k)];
      QCOMPARE(added.index, k);
      QVERIFY(added.path.isEmpty());
      // New items are sized as for 20 photos even at 25, since the side calculation caps n at 20.
      QCOMPARE(added.frame.height, float(std::sqrt(12500.0) * 0.72));
    }
    if (to < 20) {
      QVERIFY(topPhoto.expired());
      QCOMPARE(c.selectedIndex, to > 17 ? 17 : -1);
    }
  }

  // With a shape on, a count change arranges every item again and clears the selection.
  void countChangeWithShapeRearrangesEveryItem_data() {
    QTest::addColumn<int>("circular");
    QTest::addColumn<int>("heart");
    QTest::newRow("circular") << 1 << 0;
    QTest::newRow("heart") << 0 << 1;
  }
  void countChangeWithShapeRearrangesEveryItem() {
    QFETCH(int, circular);
    QFETCH(int, heart);
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 20, circular, heart);
    c.selectedIndex = 2;
    const std::vector<FloatRect> before = Frames(c.collage.freePhotos);
    c.collage.photoCount = 25;
    c.LayoutFree(LayoutMode::CountChanged);
    QCOMPARE(int(c.collage.freePhotos.size()), 25);
    QCOMPARE(c.selectedIndex, -1);
    for (const auto& item : c.collage.freePhotos)
      QCOMPARE(item->frame.width, 100.f);  // sqrt(500²/25)
    // The first frame differs, showing the old arrangement was not kept.
    QVERIFY(before[0] != c.collage.freePhotos[0]->frame);
  }

  // Scatter draws new random frames but must keep the photos, their order, the border width and
  // each photo's aspect.
  void scatterKeepsPhotosAndOrder() {
    CanvasFixture f;
    Canvas& c = *f.canvas;
    for (int k = 0; k < 5; ++k) f.FillCell(k, QStringLiteral("p%1.png").arg(k), 300, 200);
    // The photos enter Circular; the shape is then switched off before scattering.
    testsupport::EnterFree(c, 5, 1);
    c.collage.borderWidth = 7;
    c.collage.circularShape = 0;
    c.collage.marginTop = 100;
    const QStringList names = PhotoNames(c.collage.freePhotos);
    SeedCollageRandom(3);
    c.ScatterFree();
    QCOMPARE(PhotoNames(c.collage.freePhotos), names);
    QCOMPARE(PhotoDrawContext::ForScreen(c.collage).borderWidth, 7);
    // The frames now belong to the current area; a later relayout scales from it.
    QCOMPARE(c.collage.freeArea, (EdgeRect{0, 100, 500, 500}));
    // A top margin of 100 leaves a 500 x 400 area: sqrt(400 x 500 / 5) x 0.72, about 144.
    const float side = float(std::sqrt(400.0 * 500 / 5) * 0.72);
    for (const auto& item : c.collage.freePhotos) {
      QCOMPARE(item->frame.height, side);
      QVERIFY(item->frame.y >= 100);
      QCOMPARE(item->frame.width, float(int(1.5f * side)));  // the photo's aspect again
      QVERIFY(item->frameAngle >= 0 && item->frameAngle <= 89);
    }
  }

  // Seed 21, then 22, then 21 again: the third layout must equal the first and differ from the
  // second.
  void seededShapesRepeatExactly_data() {
    QTest::addColumn<int>("circular");
    QTest::addColumn<int>("heart");
    QTest::newRow("circular") << 1 << 0;
    QTest::newRow("heart") << 0 << 1;
  }
  // A reshape with a shape on clears the selection, as a count change does.
  void seededShapesRepeatExactly() {
    QFETCH(int, circular);
    QFETCH(int, heart);
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 30, circular, heart);
    c.selectedIndex = 4;
    SeedCollageRandom(21);
    c.LayoutFree(LayoutMode::Reshape);
    QCOMPARE(c.selectedIndex, -1);
    const std::vector<FloatRect> first = Frames(c.collage.freePhotos);
    SeedCollageRandom(22);
    c.LayoutFree(LayoutMode::Reshape);
    QVERIFY(Frames(c.collage.freePhotos) != first);
    SeedCollageRandom(21);
    c.LayoutFree(LayoutMode::Reshape);
    QVERIFY(Frames(c.collage.freePhotos) == first);
  }

  // Each row lists how many items each ring holds, in list order, from the innermost ring out.
  void circularRingsFollowTheirShares_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("shares");  // items on rings 1, 2, ... in list order
    QTest::newRow("one photo in the centre") << QSize(500, 500) << 1 << QList<int>{1};
    QTest::newRow("two photos on one ring") << QSize(500, 500) << 2 << QList<int>{2};
    QTest::newRow("three photos on one ring") << QSize(500, 500) << 3 << QList<int>{3};
    QTest::newRow("40 photos on four rings") << QSize(500, 500) << 40 << QList<int>{4, 8, 12, 16};
    QTest::newRow("40 photos on a wide page") << QSize(800, 500) << 40 << QList<int>{4, 8, 12, 16};
    QTest::newRow("70 photos on five rings") << QSize(500, 500) << 70
                                             << QList<int>{3, 10, 14, 17, 26};
  }
  // The circle radius is half the shorter side, 250 in every row. Ring r lies at r x 250 / 5.2;
  // ring 1 at 0.6 to 0.8 of that.
  void circularRingsFollowTheirShares() {
    QFETCH(QSize, window);
    QFETCH(int, count);
    QFETCH(QList<int>, shares);
    CanvasFixture f(window.width(), window.height());
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, count, 1);
    const int rings = int(shares.size());
    // An 800 x 500 window puts the centre at (400, 250).
    const QPointF centre(window.width() / 2, window.height() / 2);
    for (unsigned seed = 1; seed <= 8; ++seed) {
      SeedCollageRandom(seed);
      c.LayoutFree(LayoutMode::Reshape);
      // For 800 x 500 the radius is still 250, taken from the 500 side.
      QCOMPARE(c.collage.circleRadius, 250.0);
      QCOMPARE(c.collage.ringCount, rings);
      QVERIFY(Near(c.collage.slotSize, std::sqrt(250000.0 / count), 1e-9));
      int first = 0;
      for (int ring = 1; ring <= rings; ++ring) {
        const int share = shares[ring - 1];
        // For example, with four rings, ring 2 lies at about 96.15.
        const double radius = ring * 250 / 5.2;
        // The innermost and outermost rings use a jitter of 52 / rings, and the rings between them
        // 120 / rings. With four rings that is 13 and 30.
        const int jitter = ring == 1 || ring == rings ? 52 / rings : 120 / rings;
        // A single item on ring 1 is a centre photo, checked with a jitter of 30 / rings. Any
        // other ring is checked as a ring of its share.
        const QString fault = ring == 1 && share == 1
                                  ? CentreFault(*c.collage.freePhotos[0], centre, 30 / rings)
                                  : RingFault(c.collage.freePhotos, first, share, centre,
                                              ring == 1 ? radius * 0.6 : radius,
                                              ring == 1 ? radius * 0.8 : radius, jitter);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        first += share;
      }
      for (const auto& item : c.collage.freePhotos)
        QCOMPARE(item->frame.width, float(c.collage.slotSize));
    }
  }

  // Twenty photos make three rings. The outer ring holds the first 11 items at 3 x 250 / 5.2 =
  // 144.23. The innermost ring holds one photo or a pair, and the middle ring holds the rest at
  // 96.15.
  void circularTwentyFillsTheOuterRingFirst() {
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 20, 1);
    const QPointF centre(250, 250);
    for (unsigned seed = 1; seed <= 12; ++seed) {
      SeedCollageRandom(seed);
      c.LayoutFree(LayoutMode::Reshape);
      QCOMPARE(c.collage.circleRadius, 250.0);
      QVERIFY(Near(c.collage.slotSize, 111.803, 0.001));
      QCOMPARE(c.collage.ringCount, 3);
      // 17 is 52 / 3, the jitter of the outermost ring.
      QString fault = RingFault(c.collage.freePhotos, 0, 11, centre, 144.23, 144.24, 17);
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
      int inner = 0;
      // 48.077 is 250 / 5.2. The centre jitter is 30 / 3 = 10.
      fault = InnermostFault(c.collage.freePhotos, 11, centre, 48.077, 10, 17, &inner);
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
      // The middle ring holds 9 - inner items with jitter 120 / 3 = 40.
      fault = RingFault(c.collage.freePhotos, 11 + inner, 9 - inner, centre, 96.15, 96.16, 40);
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
  }

  // Each of the two upper lobes and the lower circle has an innermost photo or pair. The lobes
  // each have a ring at radius 60. The lower circle ends in two rows of photos heading for the
  // point.
  void heartTwentyHasLobesAndAPoint() {
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 20, 0, 1);
    // On a 500 x 500 page: lobes 200 apart at y = 150, the lower circle at y = 300, and the tip at
    // the bottom centre, 50 above the edge.
    const QPointF leftCentre(150, 150), rightCentre(350, 150), lowerCentre(250, 300);
    const QPointF tip(250, 450);
    for (unsigned seed = 1; seed <= 12; ++seed) {
      SeedCollageRandom(seed);
      c.LayoutFree(LayoutMode::Reshape);
      QCOMPARE(c.collage.heartLeftCenter, QPoint(150, 150));
      QCOMPARE(c.collage.heartRightCenter, QPoint(350, 150));
      QCOMPARE(c.collage.heartLowerCenter, QPoint(250, 300));
      QCOMPARE(c.collage.heartRadius, 150.0);
      QVERIFY(Near(c.collage.heartSlotSize, 111.803, 0.001));
      // 6 + 6 + 7, the extra photo on the left or the right lobe.
      const int left =
          DistanceBetween(CentreOf(*c.collage.freePhotos[6]), leftCentre) < 100 ? 7 : 6;
      // Each entry is {first, count}. Item 6 lies within 100 of the left centre only when the left
      // lobe holds seven.
      const int lobes[2][2] = {{0, left}, {left, 13 - left}};
      const QPointF lobeCentres[2] = {leftCentre, rightCentre};
      for (int lobe = 0; lobe < 2; ++lobe) {
        const auto [first, count] = lobes[lobe];
        int inner = 0;
        QString fault =
            InnermostFault(c.collage.freePhotos, first, lobeCentres[lobe], 30, 25, 25, &inner);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = RingFault(c.collage.freePhotos, first + inner, count - inner, lobeCentres[lobe], 60,
                          60, 25);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
      }
      int inner = 0;
      const QString fault =
          InnermostFault(c.collage.freePhotos, 13, lowerCentre, 30, 25, 25, &inner);
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
      // The lower circle's outer ring is two rows heading for the point.
      const int rowStart = 13 + inner;
      // Half of the remaining items, rounded up, form the left row. For example, with a single
      // centre photo, rowStart 14 leaves 6 items, so the rows start at 14 and 17.
      const int leftRow = (20 - rowStart + 1) / 2;
      QVERIFY(DistanceBetween(CentreOf(*c.collage.freePhotos[size_t(rowStart)]),
                              QPointF(105, 240)) <= Reach(8));
      QVERIFY(DistanceBetween(CentreOf(*c.collage.freePhotos[size_t(rowStart + leftRow)]),
                              QPointF(395, 225)) <= Reach(8));
      for (int k = rowStart; k < 20; ++k) {
        const CImgRect& item = *c.collage.freePhotos[size_t(k)];
        QVERIFY(item.frameAngle >= 40 && item.frameAngle <= 53);
        if (k != rowStart && k != rowStart + leftRow) {
          const CImgRect& previous = *c.collage.freePhotos[size_t(k - 1)];
          QVERIFY(DistanceBetween(CentreOf(item), tip) <
                  DistanceBetween(CentreOf(previous), tip));
        }
      }
    }
  }

  // Three photos: one at each circle's centre, in the order left lobe, right lobe, lower circle.
  void heartOfThreeHasOnePhotoPerCircle() {
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 3, 0, 1);
    const QPointF centres[3] = {{150, 150}, {350, 150}, {250, 300}};
    for (unsigned seed = 1; seed <= 8; ++seed) {
      SeedCollageRandom(seed);
      c.LayoutFree(LayoutMode::Reshape);
      for (size_t k = 0; k < 3; ++k) {
        const QString fault = CentreFault(*c.collage.freePhotos[k], centres[k], 25);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
      }
    }
  }

  // Each row forces a count, margins or a mode that leaves the shape code little or nothing to
  // work with.
  void degenerateInputsGiveFiniteFrames_data() {
    QTest::addColumn<int>("circular");
    QTest::addColumn<int>("heart");
    QTest::addColumn<int>("count");  // photoCount when the items are arranged again
    QTest::addColumn<QPoint>("margins");  // left, right
    QTest::addColumn<bool>("scatter");
    QTest::newRow("circular, count 0 with 20 items") << 1 << 0 << 0 << QPoint() << false;
    QTest::newRow("heart, count 0 with 20 items") << 0 << 1 << 0 << QPoint() << false;
    QTest::newRow("heart, count above the list") << 0 << 1 << 50 << QPoint() << false;
    QTest::newRow("circular, count above the list") << 1 << 0 << 50 << QPoint() << false;
    QTest::newRow("circular, area of zero width") << 1 << 0 << 20 << QPoint(300, 200) << false;
    QTest::newRow("heart, area of zero width") << 0 << 1 << 20 << QPoint(300, 200) << false;
    QTest::newRow("heart, negative area") << 0 << 1 << 20 << QPoint(300, 300) << false;
    // A count of -1 applies only to scattering.
    QTest::newRow("scatter, count -1") << 0 << 0 << -1 << QPoint() << true;
    QTest::newRow("scatter, area of zero width") << 0 << 0 << 20 << QPoint(300, 200) << true;
  }
  // Whatever the inputs, the list keeps its 20 items, every frame stays finite and the page still
  // draws.
  void degenerateInputsGiveFiniteFrames() {
    QFETCH(int, circular);
    QFETCH(int, heart);
    QFETCH(int, count);
    QFETCH(QPoint, margins);
    QFETCH(bool, scatter);
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 20, circular, heart);
    c.collage.photoCount = count;
    c.collage.marginLeft = margins.x();
    c.collage.marginRight = margins.y();
    SeedCollageRandom(5);
    if (scatter) {
      c.ScatterFree();
    } else {
      c.LayoutFree(LayoutMode::Reshape);
    }
    QCOMPARE(int(c.collage.freePhotos.size()), 20);
    for (const auto& item : c.collage.freePhotos) QVERIFY(Finite(item->frame));
    if (circular) QVERIFY(c.collage.ringCount >= 1 && c.collage.ringCount <= 5);
    // The slots are sized for the items that are there, whatever the count says.
    if (margins.isNull() && !scatter) {
      // Slots are sized for the 20 items present: sqrt(250000 / 20) = sqrt(12500).
      QVERIFY(
          Near(circular ? c.collage.slotSize : c.collage.heartSlotSize, std::sqrt(12500.0), 1e-9));
    }
    QVERIFY(!f.Screen().isNull());
  }

  // ArrangeHeart and ScatterFree on an empty list leave it empty, and the screen context's border
  // width still matches the collage.
  void shapesOnAnEmptyListDoNothing() {
    CanvasFixture f;
    Canvas& c = *f.canvas;
    testsupport::EnterFree(c, 0, 1);
    c.ArrangeHeart();
    c.ScatterFree();
    QVERIFY(c.collage.freePhotos.empty());
    QCOMPARE(PhotoDrawContext::ForScreen(c.collage).borderWidth, c.collage.borderWidth);
  }
};

// Registers the test class with the project's test runner.
PICTAVO_TEST(FreeLayoutTest);
#include "free_test.moc"
