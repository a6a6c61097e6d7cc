/*
 * Tests what the canvas window paints, read back from fresh grabs through CanvasFixture::Screen.
 * It covers backgrounds, empty slots, cropped photos, borders and empty Free items. It also checks
 * that the photo and text drag caches paint the same pixels as a normal paint. Each test builds
 * its own fixture and changes the collage through the canvas's setters. Where it writes a collage
 * field directly, it calls the matching Apply method before painting.
 */
#include "render/renderhelpers.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QPainter>
#include <QTest>

using namespace pictavo;
using namespace renderhelpers;
using testsupport::CanvasFixture;

// Lets CollageStyle be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(CollageStyle)

namespace {

// The number of dark-to-light steps along row y: one per repetition of a pattern whose tiles
// start with a dark column.
int DarkRuns(const QImage& image, int y) {
  // Counts each change from a light pixel, or the row's start, to a dark one, with gray below 128
  // counting as dark.
  int runs = 0;
  bool inDark = false;
  for (int x = 0; x < image.width(); ++x) {
    const bool dark = qGray(image.pixel(x, y)) < 128;
    if (dark && !inDark) ++runs;
    inDark = dark;
  }
  return runs;
}

}  // namespace

// What the canvas window shows: backgrounds, empty slots, photos, borders, and the layer
// caches that stand in for the page while a photo is dragged.
class ScreenPaintTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void emptyCellsAreLightGreyOnTheBackground() {
    CanvasFixture f;
    const QImage screen = f.Screen();
    // The default grid paints empty cells 0xFFDEDEDE, and its gaps show the white background.
    QCOMPARE(screen.pixel(50, 60), 0xFFDEDEDEu);  // inside cell 0
    QCOMPARE(screen.pixel(2, 2), 0xFFFFFFFFu);    // the gap
    QCOMPARE(screen.pixel(497, 495), 0xFFFFFFFFu);
  }

  void backgrounds_data() {
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<QRgb>("shown");
    QTest::newRow("colour") << false << QRgb(0xFF336699) << QRgb(0xFF336699);
    // A transparent page is shown as mid grey whatever its colour.
    QTest::newRow("transparent page is mid grey") << true << QRgb(0xFF336699)
                                                  << QRgb(0xFFB4B4B4);
  }
  void backgrounds() {
    QFETCH(bool, transparent);
    QFETCH(QRgb, color);
    QFETCH(QRgb, shown);
    CanvasFixture f;
    f.canvas->SetBackgroundColor(color);
    f.canvas->collage.transparentBackground = transparent ? 1 : 0;
    QCOMPARE(f.Screen().pixel(2, 2), shown);
  }

  void sameColourWithOtherAlphaChangesNothing() {
    CanvasFixture f;
    // White at half alpha leaves the stored colour opaque white, so alpha does not make a new
    // colour.
    f.canvas->SetBackgroundColor(0x80FFFFFF);
    QCOMPARE(f.canvas->collage.backgroundColor, 0xFFFFFFFFu);
  }

  void colourReplacesABackgroundImage() {
    CanvasFixture f;
    f.canvas->SetBackgroundImage(f.Photo(QStringLiteral("bg.png"), 100, 100), false);
    QVERIFY(!f.canvas->backgroundBitmap.isNull());
    f.canvas->SetBackgroundColor(0xFFFFFFFF);  // the same colour still clears the image
    QVERIFY(f.canvas->collage.backgroundImagePath.isEmpty());
    QCOMPARE(f.Screen().pixel(2, 2), 0xFFFFFFFFu);
  }

  void unreadableStretchedBackgroundIsWhite() {
    CanvasFixture f;
    f.canvas->SetBackgroundColor(0xFF000000);
    // An image that cannot be read shows white, not the black colour set before it.
    f.canvas->SetBackgroundImage(f.dir.filePath(QStringLiteral("missing.png")), false);
    QCOMPARE(f.Screen().pixel(2, 2), 0xFFFFFFFFu);
  }

  void stretchedBackgroundFillsTheWindow() {
    CanvasFixture f;
    f.canvas->SetBackgroundImage(f.Photo(QStringLiteral("bg.png"), 100, 50), false);
    const QImage screen = f.Screen();
    QVERIFY(fixtures::ColorNear(screen.pixel(1, 1), 0xFFFF0000));  // the marker, stretched
    QVERIFY(!fixtures::ColorNear(screen.pixel(497, 497), 0xFFFF0000));
  }

  void tiledPatternRepeatsAsOnThePage() {
    CanvasFixture f(400, 400);
    QImage pattern(50, 50, QImage::Format_RGB32);
    pattern.fill(Qt::white);
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 8; ++x) pattern.setPixel(x, y, 0xFF000000);
    }
    const QString path = f.dir.filePath(QStringLiteral("pattern.png"));
    QVERIFY(pattern.save(path));
    f.canvas->collage.gridRows = f.canvas->collage.gridCols = 1;
    f.canvas->collage.spacingX = f.canvas->collage.spacingY = 1;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    f.canvas->collage.pageSizePreset = 1;
    f.canvas->collage.customWidth = f.canvas->collage.customHeight = 1600;
    f.canvas->SetBackgroundImage(path, true);
    // The 1600-pixel page is drawn at a quarter of its size in the 400-pixel window. The 50-pixel
    // tile shrinks to 12.5 pixels, and 400 / 12.5 = 32 dark runs.
    QCOMPARE(DarkRuns(f.Screen(), 0), 32);
    // A new page size tiles again rather than showing the kept picture.
    f.canvas->collage.customWidth = 800;
    // At 800 the scale is a half and the tile 25 pixels: 400 / 25 = 16 runs.
    QCOMPARE(DarkRuns(f.Screen(), 0), 16);
  }

  void cellShowsItsPhotoCroppedToFill() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("fits.png"), 188, 236);  // exactly twice the cell's aspect
    const QImage screen = f.Screen();
    // The red marker near the cell's corner shows at (6, 6), while the cell's middle is another
    // colour.
    QVERIFY(fixtures::ColorNear(screen.pixel(6, 6), 0xFFFF0000));
    QVERIFY(!fixtures::ColorNear(screen.pixel(90, 110), 0xFFFF0000));
  }

  void bordersShowOnlyOnFreeItems() {
    CanvasFixture f;
    f.canvas->collage.borderOn = 1;
    f.canvas->ApplyBorderOn();
    f.canvas->SetBorder(5, 0xFF0000FF);
    // The default style is Grid, where the border setting paints nothing.
    QCOMPARE(f.Screen().pixel(2, 50), 0xFFFFFFFFu);  // Grid: the gap stays background

    ShowFreeItems(*f.canvas, {{100, 100, 100, 100}});
    f.canvas->collage.freePhotos[0]->SetImage(f.Photo(QStringLiteral("free.png"), 100, 100),
                                              PhotoDrawContext::ForScreen(f.canvas->collage));
    const QImage screen = f.Screen();
    // The frame spans 100 to 200, so a 5-pixel band covers 95 to 99 and 201 to 205. Both 97 and
    // 203 fall inside it; 94 does not.
    QCOMPARE(screen.pixel(97, 150), 0xFF0000FFu);   // inside the 5-pixel band
    QCOMPARE(screen.pixel(203, 150), 0xFF0000FFu);
    QCOMPARE(screen.pixel(94, 150), 0xFFFFFFFFu);   // beyond it
    QVERIFY(fixtures::ColorNear(screen.pixel(101, 101), 0xFFFF0000));
  }

  void emptyFreeItemWithoutDecorationIsAnOutline() {
    CanvasFixture f;
    f.canvas->collage.borderOn = 0;
    f.canvas->ApplyBorderOn();
    ShowFreeItems(*f.canvas, {{100, 100, 100, 100}});
    // There is no image, so the cache is built for an empty item.
    f.canvas->collage.freePhotos[0]->RebuildCache(PhotoDrawContext::ForScreen(f.canvas->collage));
    const QImage screen = f.Screen();
    QCOMPARE(screen.pixel(150, 150), 0xFFFFFFFFu);
    // The outline lies on the frame's left edge, with the inside left as background.
    QCOMPARE(screen.pixel(100, 150), 0xFF787878u);
    f.canvas->collage.freePhotos[0]->cache = QImage();  // and so without a cache
    QCOMPARE(f.Screen().pixel(150, 150), 0xFFFFFFFFu);
  }

  void dragCachesShowTheSamePage_data() {
    QTest::addColumn<CollageStyle>("style");
    QTest::addColumn<int>("selected");
    // Index 7 is one of the default grid's cells. In Free style, 1 is the middle of three stacked
    // items and 0 the bottom one.
    QTest::newRow("grid") << CollageStyle::Grid << 7;
    QTest::newRow("free, middle of the stack") << CollageStyle::Free << 1;
    QTest::newRow("free, bottom") << CollageStyle::Free << 0;
  }
  void dragCachesShowTheSamePage() {
    QFETCH(CollageStyle, style);
    QFETCH(int, selected);
    CanvasFixture f;
    f.canvas->collage.shadowOn = 1;
    f.canvas->ApplyShadowOn();
    f.canvas->collage.borderOn = 1;
    f.canvas->ApplyBorderOn();
    if (style == CollageStyle::Free) {
      ShowFreeItems(*f.canvas, {{50, 50, 150, 100}, {120, 90, 150, 100}, {200, 140, 100, 150}});
      // Tilting the middle item makes the cache handle a rotated item between the others.
      f.canvas->collage.freePhotos[1]->frameAngle = 8;
    }
    PhotoList& items = f.canvas->CurrentPhotos();
    // Every second item gets a photo, so filled and empty items are both on the page.
    for (size_t i = 0; i < items.size(); i += 2) {
      items[i]->SetImage(f.Photo(QStringLiteral("p%1.png").arg(i), 90, 60),
                         PhotoDrawContext::ForScreen(f.canvas->collage));
    }
    f.canvas->SetShadow(6, 4, 0xFF203040);
    const QImage normal = f.Screen();

    f.canvas->selectedIndex = selected;
    f.canvas->BuildPhotoDragCache();
    // A value of 1 shows the cache is in use for the next grab, which would otherwise be a normal
    // paint.
    QCOMPARE(f.canvas->photoDragCache, 1);
    const QImage dragging = f.Screen();
    int differing = 0;
    for (int y = 0; y < normal.height(); ++y) {
      for (int x = 0; x < normal.width(); ++x) {
        // Differences within the tolerance of 2 are allowed; any larger one counts.
        if (!fixtures::ColorNear(normal.pixel(x, y), dragging.pixel(x, y), 2)) ++differing;
      }
    }
    QCOMPARE(differing, 0);
  }

  void textDragCacheKeepsThePhotos() {
    CanvasFixture f;
    ShowFreeItems(*f.canvas, {{100, 100, 100, 100}});
    f.canvas->collage.freePhotos[0]->SetImage(f.Photo(QStringLiteral("free.png"), 100, 100),
                                              PhotoDrawContext::ForScreen(f.canvas->collage));
    const QImage normal = f.Screen();
    f.canvas->BuildTextDragCache();
    // Building the text drag cache keeps the photos in what the window shows.
    QCOMPARE(f.Screen(), normal);
  }
};

PICTAVO_TEST(ScreenPaintTest);
#include "screen_test.moc"
