#include "model/canvas.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QTest>

using namespace pictavo;
using testsupport::CanvasFixture;
using testsupport::PhotoNames;

namespace {

// Keeps only the text after the last '/', the bare file name.
QString Name(const CImgRect& item) {
  return item.path.section(QLatin1Char('/'), -1);
}

// Stands in for another style's list: `count` empty items of that style.
void MakeItems(PhotoList& items, int count, bool cells) {
  items.clear();
  for (int i = 0; i < count; ++i) {
    auto item = std::make_unique<CImgRect>();
    // Classic items are marked as cells and Free items are not; every frame is 50x50 and they are
    // spaced 60 apart along x, so none overlap.
    item->isCell = cells ? 1 : 0;
    item->frame = {float(10 + 60 * i), 10, 50, 50};
    item->index = i;
    items.push_back(std::move(item));
  }
}

void SwitchTo(Canvas& canvas, CollageStyle to) {
  // LeaveStyle runs before style is overwritten because it is handed the style being left.
  canvas.LeaveStyle(canvas.collage.style);
  canvas.collage.style = to;
  // The Grid rebuilds its cells through layout, while other styles get the carried photos restored
  // onto the items they already have.
  if (to == CollageStyle::Grid) {
    canvas.LayoutGrid(LayoutMode::Build);
  } else {
    canvas.RestoreCarriedPhotos(to);
  }
}

// Enters `to` as its ribbon control does, with `count` items (Grid: `count` rows of 5).
void Enter(Canvas& canvas, CollageStyle to, int count) {
  if (to == CollageStyle::Grid) {
    canvas.LeaveStyle(canvas.collage.style);
    canvas.collage.style = CollageStyle::Grid;
    // For the Grid, count is the number of rows with five columns, so 4 gives 20 cells.
    canvas.collage.gridRows = count;
    canvas.collage.gridCols = 5;
    canvas.LayoutGrid(LayoutMode::Build);
  } else if (to == CollageStyle::Classic) {
    canvas.EnterClassic(count);
  } else {
    canvas.EnterFree(count);
  }
}

}  // namespace

// Carrying photos from the style being left into the style being entered.
class StyleSwitchTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void photosFillTheNextStyleInOrderAndComeBack() {
    CanvasFixture f;
    for (int k = 0; k < 10; ++k) f.FillCell(k, QStringLiteral("p%1.png").arg(k), 40, 30);
    // Ten Grid photos meet six Classic cells, so only p0 to p5 find a place.
    MakeItems(f.canvas->collage.classicPhotos, 6, true);

    SwitchTo(*f.canvas, CollageStyle::Classic);
    QCOMPARE(PhotoNames(f.canvas->collage.classicPhotos),
             QStringList({"p0.png", "p1.png", "p2.png", "p3.png", "p4.png", "p5.png"}));
    QVERIFY(f.canvas->carryList.empty());
    // Carried photos are cropped to their new cells.
    const CImgRect& cell = *f.canvas->collage.classicPhotos[0];
    // A 40x30 photo cropped to a square cell keeps its centre 30x30, cutting (40 - 30) / 2 = 5
    // pixels from the left.
    QCOMPARE(cell.source, QRect(5, 0, 30, 30));

    SwitchTo(*f.canvas, CollageStyle::Grid);
    // On the way back the Grid receives only what Classic held, so p6 to p9 are gone and the other
    // 14 of its 20 cells show as empty ("-").
    QStringList expected = {"p0.png", "p1.png", "p2.png", "p3.png", "p4.png", "p5.png"};
    for (int k = 6; k < 20; ++k) expected.append(QStringLiteral("-"));
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos), expected);
  }

  void enteringAgainWithAnotherCountMakesTheListAgree_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("items");
    QTest::newRow("grid, fewer rows") << int(CollageStyle::Grid) << 4 << 2 << 10;
    QTest::newRow("grid, more rows") << int(CollageStyle::Grid) << 4 << 6 << 30;
    QTest::newRow("classic, fewer") << int(CollageStyle::Classic) << 6 << 3 << 3;
    QTest::newRow("classic, more") << int(CollageStyle::Classic) << 6 << 9 << 9;
    QTest::newRow("free, fewer") << int(CollageStyle::Free) << 20 << 7 << 7;
    QTest::newRow("free, more") << int(CollageStyle::Free) << 5 << 12 << 12;
  }
  void enteringAgainWithAnotherCountMakesTheListAgree() {
    QFETCH(int, style);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, items);
    CanvasFixture f;
    Canvas& c = *f.canvas;
    const auto to = CollageStyle(style);
    Enter(c, to, first);
    // The detour goes through another style with count 4, and three of its items get photos, so
    // re-entering has three photos to carry.
    Enter(c, to == CollageStyle::Grid ? CollageStyle::Free : CollageStyle::Grid, 4);
    for (int k = 0; k < 3; ++k) {
      c.CurrentPhotos()[size_t(k)]->SetImage(f.Photo(QStringLiteral("p%1.png").arg(k), 40, 30),
                                             PhotoDrawContext::ForScreen(c.collage));
    }
    // Re-entering with another count must resize the list: Grid rows of 5 give 10 or 30 items, and
    // the other styles take the count as it is.
    Enter(c, to, second);

    const PhotoList& list = c.CurrentPhotos();
    QCOMPARE(int(list.size()), items);
    if (to != CollageStyle::Grid) QCOMPARE(c.collage.photoCount, items);
    // The first min(4, items) names are compared, so three-item rows check p0 to p2 and longer
    // lists also check that item 3 is empty.
    QCOMPARE(PhotoNames(list).mid(0, 4),
             QStringList({"p0.png", "p1.png", "p2.png", "-"}).mid(0, items));
    // Every item has a place of its own: none lies on another.
    for (size_t i = 0; i < list.size(); ++i) {
      QCOMPARE(list[i]->index, int(i));
      // Free frames may lie on each other, so the overlap check runs only for Grid and Classic.
      for (size_t j = 0; j < i && to != CollageStyle::Free; ++j) {
        QVERIFY(!(list[i]->frame == list[j]->frame));
      }
    }
  }

  void emptySlotsAreSkipped() {
    CanvasFixture f;
    // Only cells 3 and 7 hold photos, and empty cells carry nothing, so the two photos take Free
    // items 0 and 1.
    f.FillCell(3, QStringLiteral("three.png"));
    f.FillCell(7, QStringLiteral("seven.png"));
    MakeItems(f.canvas->collage.freePhotos, 4, false);
    SwitchTo(*f.canvas, CollageStyle::Free);
    QCOMPARE(PhotoNames(f.canvas->collage.freePhotos),
             QStringList({"three.png", "seven.png", "-", "-"}));
    // A Free frame takes the photo's aspect (120 x 80).
    QCOMPARE(f.canvas->collage.freePhotos[0]->frame.width, 75.f);
  }

  void leavingClearsTheSelectionAndKeepsTheOldItems() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"));
    f.canvas->selectedIndex = 0;
    MakeItems(f.canvas->collage.classicPhotos, 2, true);
    SwitchTo(*f.canvas, CollageStyle::Classic);
    // Switching resets the selection to -1 even though a Grid cell was selected.
    QCOMPARE(f.canvas->selectedIndex, -1);
    QCOMPARE(Name(*f.canvas->collage.gridPhotos[0]), QStringLiteral("a.png"));
    // The Grid cell keeps its photo, and the Classic cell holds the very same shared image, not a
    // second copy.
    QCOMPARE(f.canvas->collage.gridPhotos[0]->image, f.canvas->collage.classicPhotos[0]->image);
  }

  void nothingCarriedShowsTheOldPhotosAgain() {
    // Grid -> Free (which receives the photos) -> a drop replaces Free item 0 -> the Free
    // items go -> back to Grid: nothing is carried, so the Grid shows its own photos again.
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"));
    f.FillCell(1, QStringLiteral("b.png"));
    MakeItems(f.canvas->collage.freePhotos, 3, false);
    SwitchTo(*f.canvas, CollageStyle::Free);
    // The weak_ptr watches photo A without keeping it alive.
    std::weak_ptr<const QImage> photoA = f.canvas->collage.gridPhotos[0]->image;
    f.canvas->collage.freePhotos[0]->SetImage(f.Photo(QStringLiteral("c.png"), 50, 50),
                                              PhotoDrawContext::ForScreen(f.canvas->collage));
    // Clearing the Free list drops everything that was carried into it, so on the way back there
    // is nothing to carry.
    f.canvas->collage.freePhotos.clear();

    SwitchTo(*f.canvas, CollageStyle::Grid);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos).mid(0, 3),
             QStringList({"a.png", "b.png", "-"}));
    // A is still alive because Grid cell 0 kept its own reference when the style was left.
    QVERIFY(!photoA.expired());
    QCOMPARE(f.canvas->collage.gridPhotos[0]->image, photoA.lock());
  }

  void carriedImagesLiveAsLongAsAnythingRefersToThem() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"));
    std::weak_ptr<const QImage> photo = f.canvas->collage.gridPhotos[0]->image;
    f.canvas->LeaveStyle(CollageStyle::Grid);
    // Emptying the Grid cell leaves the carry record as the only owner of the image.
    f.canvas->collage.gridPhotos[0]->SetImage(QString(),
                                              PhotoDrawContext::ForScreen(f.canvas->collage));
    QVERIFY(!photo.expired());  // held by the carry record alone

    MakeItems(f.canvas->collage.classicPhotos, 1, true);
    f.canvas->RestoreCarriedPhotos(CollageStyle::Classic);
    QVERIFY(f.canvas->carryList.empty());
    QVERIFY(!photo.expired());  // now by the Classic cell
    f.canvas->collage.classicPhotos.clear();
    // With the last holder gone, the image is freed.
    QVERIFY(photo.expired());
  }

  void surplusCarriedPhotosAreReleased() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"));
    f.FillCell(1, QStringLiteral("b.png"));
    std::weak_ptr<const QImage> second = f.canvas->collage.gridPhotos[1]->image;
    f.canvas->LeaveStyle(CollageStyle::Grid);
    // With the Grid emptied, only the carry record holds both photos; a single Classic cell takes
    // a, so b is released during the restore.
    f.canvas->collage.gridPhotos.clear();
    MakeItems(f.canvas->collage.classicPhotos, 1, true);
    f.canvas->RestoreCarriedPhotos(CollageStyle::Classic);
    QVERIFY(second.expired());
  }

  void undecodablePhotoIsCarriedAsAnEmptyLookingItem() {
    CanvasFixture f;
    // The path names a file that does not exist, giving a cell with a path but no image.
    f.canvas->collage.gridPhotos[0]->SetImage(f.dir.filePath(QStringLiteral("missing.jpg")),
                                              PhotoDrawContext::ForScreen(f.canvas->collage));
    MakeItems(f.canvas->collage.freePhotos, 1, false);
    SwitchTo(*f.canvas, CollageStyle::Free);
    const CImgRect& item = *f.canvas->collage.freePhotos[0];
    QCOMPARE(Name(item), QStringLiteral("missing.jpg"));
    QVERIFY(!item.HasImage());
    // Without an image there is no aspect to take, so the frame keeps the width of 50 that
    // MakeItems gave it.
    QCOMPARE(item.frame.width, 50.f);
  }
};

PICTAVO_TEST(StyleSwitchTest);
#include "style_test.moc"
