/*
 * Exercises a single CImgRect loaded from PNG files that the fixtures write into a temporary
 * directory kept for the life of the test object. SetImage reads the file, caps its size, chooses
 * a crop in source and renders a cache. For a cell the crop fills the fixed frame; for a Free item
 * the frame takes the photo's aspect instead. GetPlacementRect and the SetSourceFromPlacement
 * family map between the crop and where the whole photo would lie, and the tests check that both
 * directions agree. Items showing the same file share one decoded image.
 */
#include "model/collagerandom.h"
#include "model/imgrect.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>


using namespace pictavo;

// One photo item: loading, cropping to fill, the Free reshape and the placement mapping.
class ImgRectTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Writes a w × h fixture photo named name into dir_, which lives as long as the test object, and
  // returns its path.
  QString Photo(const QString& name, int w, int h) {
    return fixtures::WritePhoto(dir_.path(), name, w, h);
  }

  // Builds a bare item: cell true makes it a grid cell and false a Free item, and frame is where
  // it sits before any photo is set.
  static std::unique_ptr<CImgRect> Item(bool cell, FloatRect frame) {
    auto item = std::make_unique<CImgRect>();
    item->isCell = cell ? 1 : 0;
    item->frame = frame;
    return item;
  }

 private Q_SLOTS:
  // A longer side above 600 scales the photo so that side becomes 600, keeping the aspect. 1200 ×
  // 800 gives 600 × 400, and even 601 × 601 drops to 600 × 600.
  void reducedSizeOfLoadedPhotos_data() {
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("reduced");
    QTest::newRow("landscape") << QSize(1200, 800) << QSize(600, 400);
    QTest::newRow("portrait") << QSize(800, 1200) << QSize(400, 600);
    QTest::newRow("small stays") << QSize(600, 600) << QSize(600, 600);
    QTest::newRow("square just over") << QSize(601, 601) << QSize(600, 600);
  }
  void reducedSizeOfLoadedPhotos() {
    QFETCH(QSize, file);
    QFETCH(QSize, reduced);
    auto item = Item(true, {0, 0, 100, 100});
    item->SetImage(Photo(QStringLiteral("p%1x%2.png").arg(file.width()).arg(file.height()),
                         file.width(), file.height()),
                   PhotoDrawContext{});
    QCOMPARE(QSize(item->imageWidth, item->imageHeight), reduced);
    QCOMPARE(item->image->size(), reduced);
  }

  // A 400 × 300 photo in a square frame keeps its centre 300 × 300, starting at (400 - 300) / 2 =
  // 50. At the scale 100 / 300 the whole photo spans 133.3 × 100, as imageRect and imageOffsetX
  // reflect.
  void cellCropsToFill() {
    auto item = Item(true, {10, 20, 100, 100});
    item->SetImage(Photo(QStringLiteral("wide.png"), 400, 300), PhotoDrawContext{});
    QCOMPARE(item->source, QRect(50, 0, 300, 300));
    // The mapping puts the source exactly onto the frame.
    QCOMPARE(item->imageOffsetX, 16);  // trunc(50 * 100 / 300)
    QCOMPARE(item->imageOffsetY, 0);
    QCOMPARE(item->imageRect.height, 100.f);
    QCOMPARE(qRound(item->imageRect.width), 133);
    QCOMPARE(item->cache.size(), QSize(100, 100));
  }

  void cellCacheShowsTheCentreOfThePhoto() {
    // A tall photo in a wide cell keeps its middle band: the corner marker is cropped away.
    auto item = Item(true, {0, 0, 200, 50});
    item->SetImage(Photo(QStringLiteral("tall.png"), 200, 400), PhotoDrawContext{});
    // A 4:1 frame on a 200 × 400 photo takes a 200 × 50 band starting at (400 - 50) / 2 = 175.
    QCOMPARE(item->source, QRect(0, 175, 200, 50));
    QVERIFY(!fixtures::ColorNear(item->cache.pixel(2, 2), 0xFFFF0000));
  }

  // The 300 × 200 photo is 1.5 times as wide as high. So the 100-high frame grows to 150 wide and
  // moves left by 25 to keep its centre at x 150.
  void freeItemTakesThePhotosAspectAboutItsCentre() {
    auto item = Item(false, {100, 100, 100, 100});
    item->SetImage(Photo(QStringLiteral("free.png"), 300, 200), PhotoDrawContext{});
    QCOMPARE(item->frame, (FloatRect{75, 100, 150, 100}));
    QCOMPARE(item->source, QRect(0, 0, 300, 200));
    QCOMPARE(item->placementSource, item->source);
  }

  void undecodableFileLeavesAnEmptyLookingItem_data() {
    QTest::addColumn<bool>("cell");
    QTest::newRow("cell") << true;
    QTest::newRow("free") << false;
  }
  void undecodableFileLeavesAnEmptyLookingItem() {
    QFETCH(bool, cell);
    const FloatRect frame{10, 10, 80, 60};
    auto item = Item(cell, frame);
    // A text file with a .jpg name fails to decode. The path is still recorded, the size reads
    // zero and the cache is drawn at the frame's 80 × 60.
    const QString path = fixtures::WriteTextFile(dir_.path(), QStringLiteral("notes.jpg"));
    item->SetImage(path, PhotoDrawContext{});
    QCOMPARE(item->path, path);
    QVERIFY(!item->HasImage());
    QCOMPARE(QSize(item->imageWidth, item->imageHeight), QSize(0, 0));
    QCOMPARE(item->frame, frame);  // a Free frame has no aspect to take
    QCOMPARE(item->cache.size(), QSize(80, 60));
  }

  void emptyPathEmptiesTheItem() {
    auto item = Item(true, {0, 0, 50, 50});
    item->SetImage(Photo(QStringLiteral("a.png"), 100, 100), PhotoDrawContext{});
    std::weak_ptr<const QImage> image = item->image;
    // Setting an empty path drops the shared image, as the expired weak pointer shows. The cache
    // is then repainted in the colour expected for an item without a photo.
    item->SetImage(QString(), PhotoDrawContext{});
    QVERIFY(item->path.isEmpty());
    QVERIFY(!item->HasImage());
    QVERIFY(image.expired());
    QCOMPARE(item->cache.pixel(25, 25), 0xFFDEDEDEu);
  }

  void samePhotoIsDecodedOnceWhileShown() {
    const QString path = Photo(QStringLiteral("shared.png"), 100, 80);
    auto first = Item(true, {0, 0, 50, 50});
    auto second = Item(true, {0, 0, 60, 60});
    first->SetImage(path, PhotoDrawContext{});
    second->SetImage(path, PhotoDrawContext{});
    // Both items point at one QImage for the same file, and it lives until the last item holding
    // it goes.
    QCOMPARE(first->image.get(), second->image.get());
    std::weak_ptr<const QImage> image = first->image;
    first.reset();
    QVERIFY(!image.expired());
    second.reset();
    QVERIFY(image.expired());  // the cache itself keeps nothing alive
  }

  void placementRoundTrip_data() {
    QTest::addColumn<bool>("cell");
    QTest::newRow("cell") << true;
    QTest::newRow("free") << false;
  }
  void placementRoundTrip() {
    QFETCH(bool, cell);
    auto item = Item(cell, {40, 30, 120, 120});
    item->SetImage(Photo(QStringLiteral("place.png"), 480, 360), PhotoDrawContext{});
    const QRect before = item->source;
    // For the cell, the crop is the middle 360 × 360 starting at x 60. At the scale 120 / 360 that
    // is 20 frame pixels, so the whole photo's left edge sits at 40 - 20 = 20 and its 160 × 120
    // span ends at (180, 150).
    const EdgeRect placement = item->GetPlacementRect();
    if (cell) {
      // The 480 x 360 photo at a third of its size, its middle square on the frame.
      QCOMPARE(placement, (EdgeRect{20, 30, 180, 150}));
      item->SetSourceFromPlacement(placement, PhotoDrawContext{});
    } else {
      item->SetFreeSourceFromPlacement(placement, PhotoDrawContext{});
    }
    QCOMPARE(item->source, before);
  }

  void movingTheFreeSourceShiftsItInImagePixels() {
    auto item = Item(false, {0, 0, 100, 100});
    item->SetImage(Photo(QStringLiteral("move.png"), 200, 200), PhotoDrawContext{});
    // The 200 × 200 photo on a 100 × 100 frame has two image pixels per frame pixel, so a move of
    // (10, -5) shifts the crop by (20, -10). placementSource keeps the full photo.
    item->MoveFreeSource(item->GetPlacementRect(), 10, -5, 100, 100, PhotoDrawContext{});
    QCOMPARE(item->source.topLeft(), QPoint(20, -10));
    QCOMPARE(item->placementSource, QRect(0, 0, 200, 200));
  }

  void degeneratePlacementIsIgnored() {
    auto item = Item(true, {0, 0, 100, 100});
    item->SetImage(Photo(QStringLiteral("degenerate.png"), 200, 200), PhotoDrawContext{});
    const QRect before = item->source;
    // EdgeRect {10, 10, 10, 50} has its left edge equal to its right, a zero width, and the crop
    // stays as it was.
    item->SetSourceFromPlacement({10, 10, 10, 50}, PhotoDrawContext{});
    QCOMPARE(item->source, before);
  }

  void bounds() {
    auto cell = Item(true, {10.5f, 20.5f, 100, 50});
    // With the default context the bounds reach outward to whole pixels with a margin: the left
    // edge 10.5 becomes 8 and the right edge 110.5 becomes 112.
    QCOMPARE(cell->GetBounds(PhotoDrawContext{}), (EdgeRect{8, 18, 112, 72}));

    // For a Free item the border and shadow widen the square to 114 before the diagonal is taken.
    // A square as wide as that diagonal holds the padded frame at any rotation.
    auto item = Item(false, {100, 100, 100, 100});
    PhotoDrawContext context;
    context.borderWidth = 2;
    context.shadowOffsetX = 5;
    context.shadowOffsetY = -5;
    // Side: trunc(sqrt(114^2 + 114^2) + 1) = 162, centred on the frame.
    QCOMPARE(item->GetBounds(context), (EdgeRect{150 - 81, 150 - 81, 150 + 81, 150 + 81}));
  }

  void jitterStaysWithinItsRange() {
    // Seeding makes each pass repeatable. For every seed, the frame moves at most 20 in each
    // direction and the angle is a whole number from 0 to 9.
    for (unsigned seed : {1u, 7u, 1234u}) {
      SeedCollageRandom(seed);
      auto item = Item(false, {100, 100, 50, 50});
      item->Jitter(20);
      QVERIFY(item->frame.x >= 80 && item->frame.x <= 120);
      QVERIFY(item->frame.y >= 80 && item->frame.y <= 120);
      QVERIFY(item->frameAngle >= 0 && item->frameAngle <= 9);
      QCOMPARE(item->frameAngle, double(int(item->frameAngle)));
    }
  }
};

PICTAVO_TEST(ImgRectTest);
#include "imgrect_test.moc"
