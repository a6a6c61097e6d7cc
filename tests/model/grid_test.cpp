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
  void newCanvasShowsAnEmpty4x5Grid() {
    CanvasFixture f;
    const Canvas& c = *f.canvas;
    QCOMPARE(c.style, CollageStyle::Grid);
    QCOMPARE(c.gridRows, 4);
    QCOMPARE(c.gridCols, 5);
    QCOMPARE(c.photoCount, -1);
    QCOMPARE(c.GetPhotoCount(), 20);
    QCOMPARE(c.backgroundColor, 0xFFFFFFFFu);
    QCOMPARE(c.spacingX, 5);
    QCOMPARE(c.marginLeft + c.marginTop + c.marginRight + c.marginBottom, 0);
    for (int k = 0; k < 20; ++k) {
      const CImgRect& item = *c.gridPhotos[static_cast<size_t>(k)];
      QCOMPARE(item.index, k);
      QCOMPARE(item.isCell, 1);
      QVERIFY(item.path.isEmpty());
    }
    // Laid out again for the 500 x 500 window.
    QCOMPARE(c.gridPhotos[6]->frame, (FloatRect{104, 128, 94, 118}));
    QCOMPARE(c.gridArea, (EdgeRect{0, 0, 500, 500}));
  }

  void relayoutMovesFramesAndKeepsPhotos() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"));
    const QRect cropBefore = f.canvas->gridPhotos[0]->source;
    f.canvas->marginLeft = 50;
    f.canvas->LayoutGrid(LayoutMode::Relayout);
    QCOMPARE(f.canvas->gridPhotos[0]->frame.x, 55.f);
    QCOMPARE(f.canvas->gridPhotos[0]->source, cropBefore);  // no refit was asked for
    QCOMPARE(f.canvas->gridArea.left, 50);
    QVERIFY(f.canvas->gridPhotos[0]->path.endsWith(QLatin1String("a.png")));
  }

  void pendingRefitRunsAfterTheRelayout() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"), 300, 100);
    f.canvas->spacingX = f.canvas->spacingY = 40;
    f.canvas->refitPending = 1;
    f.canvas->LayoutGrid(LayoutMode::Relayout);
    const CImgRect& item = *f.canvas->gridPhotos[0];
    QCOMPARE(item.cache.size(), QSize(94, 118));  // still the old crop until the refit runs
    CanvasFixture::ProcessEvents();
    QCOMPARE(f.canvas->refitPending, 0);
    QCOMPARE(item.cache.size(), QSize(int(item.frame.width), int(item.frame.height)));
    QCOMPARE(item.source.height(), 100);
  }

  void growingColumnsMovesPhotosByListPosition() {
    CanvasFixture f;
    f.canvas->gridRows = f.canvas->gridCols = 2;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    for (int k = 0; k < 4; ++k) f.FillCell(k, QStringLiteral("p%1.png").arg(k));
    f.canvas->gridCols = 3;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    QCOMPARE(PhotoNames(f.canvas->gridPhotos),
             QStringList({"p0.png", "p1.png", "p2.png", "p3.png", "-", "-"}));
    // Item 2, formerly bottom left, now sits top right.
    const CImgRect& moved = *f.canvas->gridPhotos[2];
    QCOMPARE(moved.frame.y, 5.f);
    QVERIFY(moved.frame.x > 300);
    QCOMPARE(moved.cache.size(), QSize(int(moved.frame.width), int(moved.frame.height)));
  }

  void shrinkingRowsDropsTheLastPhotos() {
    CanvasFixture f;
    for (int k = 0; k < 20; ++k) f.FillCell(k, QStringLiteral("p%1.png").arg(k), 40, 30);
    std::weak_ptr<const QImage> lastPhoto = f.canvas->gridPhotos[19]->image;
    f.canvas->selectedIndex = 17;
    f.canvas->gridRows = 3;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    QCOMPARE(f.canvas->GetPhotoCount(), 15);
    QVERIFY(lastPhoto.expired());
    QCOMPARE(f.canvas->selectedIndex, -1);  // the selection pointed past the list
    f.canvas->gridRows = 4;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    QCOMPARE(PhotoNames(f.canvas->gridPhotos).mid(14), QStringList({"p14.png", "-", "-", "-", "-", "-"}));
  }

  void impossibleGeometryDrawsWithoutFailing() {
    CanvasFixture f(1000, 400);
    f.FillCell(0, QStringLiteral("a.png"));
    f.canvas->spacingX = f.canvas->spacingY = 100;
    f.canvas->gridRows = 1;
    f.canvas->gridCols = 100;
    f.canvas->refitPending = 1;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    f.canvas->LayoutGrid(LayoutMode::Relayout);
    CanvasFixture::ProcessEvents();
    QVERIFY(f.canvas->gridPhotos[0]->frame.width < 0);
    QVERIFY(f.canvas->gridPhotos[0]->cache.isNull());
    const QImage screen = f.Screen();
    QCOMPARE(screen.pixel(500, 200), 0xFFFFFFFFu);
  }

  void resizedWindowRefitsThePhotos() {
    // Photos placed while the window was small must not stay stretched from tiny caches.
    CanvasFixture f(200, 200);
    f.FillCell(0, QStringLiteral("a.png"), 300, 200);
    f.canvas->resize(800, 800);
    CanvasFixture::ProcessEvents();
    const CImgRect& item = *f.canvas->gridPhotos[0];
    QCOMPARE(item.cache.size(), QSize(int(item.frame.width), int(item.frame.height)));
    QCOMPARE(f.canvas->refitPending, 0);
  }

  void smallWindowIsNotLaidOut() {
    CanvasFixture f;
    const FloatRect before = f.canvas->gridPhotos[0]->frame;
    f.canvas->resize(80, 300);
    CanvasFixture::ProcessEvents();
    QCOMPARE(f.canvas->gridPhotos[0]->frame, before);
  }
};

PICTAVO_TEST(GridLayoutTest);
#include "grid_test.moc"
