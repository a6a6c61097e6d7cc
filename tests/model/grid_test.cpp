/*
 * Drives Canvas::LayoutGrid through a CanvasFixture and reads back collage state: item frames,
 * crops, caches and the pending-refit flag. LayoutMode::Relayout moves the frames of the existing
 * list. LayoutMode::CountChanged resizes the list to rows × cols and brings caches to the new
 * frame sizes. A refit requested through refitPending, like a window resize, takes effect only
 * once queued events are processed, so several tests call ProcessEvents before checking caches.
 */
#include "model/canvas.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QTest>

using namespace pictavo;
using testsupport::CanvasFixture;
using testsupport::PhotoNames;

// The Grid layout in its three modes, on a canvas laid out as the editor lays it out.
class GridLayoutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // photoCount stays -1 while GetPhotoCount reports 4 × 5 = 20, and every slot starts as an empty
  // cell indexed by its position.
  void newCanvasShowsAnEmpty4x5Grid() {
    CanvasFixture f;
    const Canvas& c = *f.canvas;
    QCOMPARE(c.collage.style, CollageStyle::Grid);
    QCOMPARE(c.collage.gridRows, 4);
    QCOMPARE(c.collage.gridCols, 5);
    QCOMPARE(c.collage.photoCount, -1);
    QCOMPARE(c.GetPhotoCount(), 20);
    QCOMPARE(c.collage.backgroundColor, 0xFFFFFFFFu);
    QCOMPARE(c.collage.spacingX, 5);
    QCOMPARE(
        c.collage.marginLeft + c.collage.marginTop + c.collage.marginRight + c.collage.marginBottom,
        0);
    for (int k = 0; k < 20; ++k) {
      const CImgRect& item = *c.collage.gridPhotos[static_cast<size_t>(k)];
      QCOMPARE(item.index, k);
      QCOMPARE(item.isCell, 1);
      QVERIFY(item.path.isEmpty());
    }
    // Laid out again for the 500 x 500 window.
    QCOMPARE(c.collage.gridPhotos[6]->frame, (FloatRect{104, 128, 94, 118}));
    QCOMPARE(c.collage.gridArea, (EdgeRect{0, 0, 500, 500}));
  }

  // A 50-pixel left margin shifts the first frame to 50 + 5 spacing = 55 and the grid area's left
  // edge to 50, while the loaded path stays.
  void relayoutMovesFramesAndKeepsPhotos() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"));
    const QRect cropBefore = f.canvas->collage.gridPhotos[0]->source;
    f.canvas->collage.marginLeft = 50;
    f.canvas->LayoutGrid(LayoutMode::Relayout);
    QCOMPARE(f.canvas->collage.gridPhotos[0]->frame.x, 55.f);
    QCOMPARE(f.canvas->collage.gridPhotos[0]->source, cropBefore);  // no refit was asked for
    QCOMPARE(f.canvas->collage.gridArea.left, 50);
    QVERIFY(f.canvas->collage.gridPhotos[0]->path.endsWith(QLatin1String("a.png")));
  }

  void pendingRefitRunsAfterTheRelayout() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"), 300, 100);
    // A 40-pixel gap shrinks the cells to (500 - 6 × 40) / 5 = 52 wide by (500 - 5 × 40) / 4 = 75
    // high.
    f.canvas->collage.spacingX = f.canvas->collage.spacingY = 40;
    f.canvas->refitPending = 1;
    f.canvas->LayoutGrid(LayoutMode::Relayout);
    const CImgRect& item = *f.canvas->collage.gridPhotos[0];
    QCOMPARE(item.cache.size(), QSize(94, 118));  // still the old crop until the refit runs
    CanvasFixture::ProcessEvents();
    QCOMPARE(f.canvas->refitPending, 0);
    // After the refit the cache follows the new frame. The 300 × 100 photo is wider than the cell,
    // so the crop keeps its full height of 100.
    QCOMPARE(item.cache.size(), QSize(int(item.frame.width), int(item.frame.height)));
    QCOMPARE(item.source.height(), 100);
  }

  void growingColumnsMovesPhotosByListPosition() {
    CanvasFixture f;
    // In row-major order the four photos keep their list positions when a third column appears,
    // and the two new slots at the end stay empty.
    f.canvas->collage.gridRows = f.canvas->collage.gridCols = 2;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    for (int k = 0; k < 4; ++k) f.FillCell(k, QStringLiteral("p%1.png").arg(k));
    f.canvas->collage.gridCols = 3;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos),
             QStringList({"p0.png", "p1.png", "p2.png", "p3.png", "-", "-"}));
    // Item 2, formerly bottom left, now sits top right.
    const CImgRect& moved = *f.canvas->collage.gridPhotos[2];
    QCOMPARE(moved.frame.y, 5.f);
    // With three columns each (500 - 4 × 5) / 3 = 160 wide, column 2 starts at 5 + 2 × 165 = 335.
    QVERIFY(moved.frame.x > 300);
    // CountChanged brings the moved item's cache to its new frame size without waiting for events.
    QCOMPARE(moved.cache.size(), QSize(int(moved.frame.width), int(moved.frame.height)));
  }

  void shrinkingRowsDropsTheLastPhotos() {
    CanvasFixture f;
    for (int k = 0; k < 20; ++k) f.FillCell(k, QStringLiteral("p%1.png").arg(k), 40, 30);
    // The weak pointer shows that the image is freed once the item holding it is dropped.
    std::weak_ptr<const QImage> lastPhoto = f.canvas->collage.gridPhotos[19]->image;
    f.canvas->selectedIndex = 17;
    f.canvas->collage.gridRows = 3;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    QCOMPARE(f.canvas->GetPhotoCount(), 15);
    QVERIFY(lastPhoto.expired());
    QCOMPARE(f.canvas->selectedIndex, -1);  // the selection pointed past the list
    f.canvas->collage.gridRows = 4;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    // Growing back appends empty cells; the photos dropped at 15 do not return.
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos).mid(14),
             QStringList({"p14.png", "-", "-", "-", "-", "-"}));
  }

  // A 1000 × 400 window with 100 columns and 100-pixel gaps gives a negative cell width. Such an
  // item gets no cache, and the canvas still paints, with its centre showing the white background.
  void impossibleGeometryDrawsWithoutFailing() {
    CanvasFixture f(1000, 400);
    f.FillCell(0, QStringLiteral("a.png"));
    f.canvas->collage.spacingX = f.canvas->collage.spacingY = 100;
    f.canvas->collage.gridRows = 1;
    f.canvas->collage.gridCols = 100;
    f.canvas->refitPending = 1;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    f.canvas->LayoutGrid(LayoutMode::Relayout);
    CanvasFixture::ProcessEvents();
    QVERIFY(f.canvas->collage.gridPhotos[0]->frame.width < 0);
    QVERIFY(f.canvas->collage.gridPhotos[0]->cache.isNull());
    const QImage screen = f.Screen();
    QCOMPARE(screen.pixel(500, 200), 0xFFFFFFFFu);
  }

  void resizedWindowRefitsThePhotos() {
    // Photos placed while the window was small must not stay stretched from tiny caches.
    CanvasFixture f(200, 200);
    f.FillCell(0, QStringLiteral("a.png"), 300, 200);
    f.canvas->resize(800, 800);
    CanvasFixture::ProcessEvents();
    const CImgRect& item = *f.canvas->collage.gridPhotos[0];
    QCOMPARE(item.cache.size(), QSize(int(item.frame.width), int(item.frame.height)));
    QCOMPARE(f.canvas->refitPending, 0);
  }

  void smallWindowIsNotLaidOut() {
    CanvasFixture f;
    const FloatRect before = f.canvas->collage.gridPhotos[0]->frame;
    // A window 80 pixels wide leaves the frames as they were laid out for 500 × 500.
    f.canvas->resize(80, 300);
    CanvasFixture::ProcessEvents();
    QCOMPARE(f.canvas->collage.gridPhotos[0]->frame, before);
  }
};

PICTAVO_TEST(GridLayoutTest);
#include "grid_test.moc"
