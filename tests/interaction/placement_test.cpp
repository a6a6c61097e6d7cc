/*
 * Tests the placement overlay that a double-click opens over a grid cell or a Free photo. There,
 * the centre handle pans the image, edge handles zoom it, and the upper centre handle turns it
 * inside its frame. Each test checks what the overlay's placementRect and the item's source rect,
 * frame and angles hold afterwards. Hover tests check the cursor for each handle. The zoom tests
 * check the smallest allowed side and zooming about the image's centre. The turn test checks that
 * the angle is applied live but committed only on release.
 */
#include "interaction/cadjustfreepic.h"
#include "interaction/overlayhandles.h"
#include "pointersupport.h"
#include "support/testregistry.h"

#include <QTest>

#include <cmath>

using namespace pictavo;
using namespace pointertest;
using testsupport::CanvasFixture;

namespace {

// Handles are numbered from 1, the vector from 0; at() throws for a number outside.
QPoint HandleCentre(const CAdjustFreePic& overlay, int handle) {
  return Centre(overlay.handles.at(size_t(handle - 1)));
}

// Shifts all four edges, so the size is unchanged.
EdgeRect Offset(EdgeRect r, int dx, int dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace

// The placement overlay: zooming, panning and turning the image inside its frame.
class PlacementTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void doubleClickShowsWhereTheWholeImageLies() {
    CanvasFixture f;
    // Puts a 120 by 80 image into cell 0; cell 1 stays empty for the next test.
    f.FillCell(0, QStringLiteral("a.png"), 120, 80);
    const CImgRect& cell = *f.canvas->collage.gridPhotos[0];
    DoubleClick(f.canvas.get(), Centre(cell.frame));
    QVERIFY(f.canvas->adjustFreePic && f.canvas->adjustFreePic->isVisible());
    QCOMPARE(f.canvas->adjustFreePic->item, &cell);
    // The overlay starts at the rect the cell itself reports for its image.
    QCOMPARE(f.canvas->adjustFreePic->placementRect, cell.GetPlacementRect());
  }

  void doubleClickOnAnEmptyCellShowsNoOverlay() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"), 120, 80);
    DoubleClick(f.canvas.get(), Centre(f.canvas->collage.gridPhotos[0]->frame));
    // A double-click on the empty cell 1 hides the overlay and lets go of cell 0's item.
    DoubleClick(f.canvas.get(), Centre(f.canvas->collage.gridPhotos[1]->frame));
    QVERIFY(!f.canvas->adjustFreePic->isVisible());
    QVERIFY(!f.canvas->adjustFreePic->item);
  }

  void hoverShowsTheCursorOfTheHandle_data() {
    QTest::addColumn<int>("handle");
    QTest::addColumn<Qt::CursorShape>("shape");
    // Handle 3 zooms, the centre handle moves the image, and the upper centre handle turns it.
    QTest::newRow("zoom") << 3 << Qt::CrossCursor;
    QTest::newRow("move") << kCentreHandle << Qt::SizeAllCursor;
    QTest::newRow("rotate") << kUpperCentreHandle << Qt::PointingHandCursor;
  }

  // Beside the handles the overlay falls back to the default cursor.
  void hoverShowsTheCursorOfTheHandle() {
    QFETCH(int, handle);
    QFETCH(Qt::CursorShape, shape);
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"), 120, 80);
    DoubleClick(f.canvas.get(), Centre(f.canvas->collage.gridPhotos[0]->frame));
    CAdjustFreePic& overlay = *f.canvas->adjustFreePic;
    // NoButton makes this a hover, so it picks the handle without starting a drag.
    Move(&overlay, HandleCentre(overlay, handle), Qt::NoButton);
    QCOMPARE(overlay.activeHandle, handle);
    QCOMPARE(overlay.cursor().shape(), shape);
    // A point away from every handle, which resets activeHandle to 0.
    Move(&overlay, QPoint(490, 490), Qt::NoButton);
    QCOMPARE(overlay.activeHandle, 0);
    // Qt clears WA_SetCursor when a widget's own cursor is unset, so the widget shows its parent's
    // cursor.
    QVERIFY(!overlay.testAttribute(Qt::WA_SetCursor));
  }

  void panningACellMovesTheImageNotTheCell() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"), 120, 80);
    CImgRect& cell = *f.canvas->collage.gridPhotos[0];
    DoubleClick(f.canvas.get(), Centre(cell.frame));
    CAdjustFreePic& overlay = *f.canvas->adjustFreePic;
    const FloatRect frame = cell.frame;
    const EdgeRect placement = overlay.placementRect;
    const QRect source = cell.source;
    const QPoint from = HandleCentre(overlay, kCentreHandle);
    Press(&overlay, from);
    Move(&overlay, from + QPoint(7, 3));
    Release(&overlay, from + QPoint(7, 3));
    // The cell's frame stays as it was: panning moves only the image within it.
    QCOMPARE(cell.frame, frame);
    // The placement rect moves by exactly the drag, (7, 3).
    QCOMPARE(overlay.placementRect, Offset(placement, 7, 3));
    // The image moved right and down in the cell, so the cell shows more of its left and top.
    QVERIFY(cell.source.x() < source.x());
    // Same size: a pan changes which part is shown, not how much.
    QCOMPARE(cell.source.size(), source.size());
    // No canvas drag cache, so the gesture was the overlay's pan and not a move of the cell.
    QCOMPARE(f.canvas->photoDragCache, 0);
  }

  void zoomStopsAtFifteenPixels_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("taken");
    QTest::newRow("14 refused") << 14 << false;
    QTest::newRow("15 taken") << 15 << true;
  }
  void zoomStopsAtFifteenPixels() {
    QFETCH(int, side);
    QFETCH(bool, taken);
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 100, 100}});
    CImgRect& item = *f.canvas->collage.freePhotos[0];
    DoubleClick(f.canvas.get(), Centre(item.frame));
    CAdjustFreePic& overlay = *f.canvas->adjustFreePic;
    const EdgeRect before = overlay.placementRect;
    const QRect source = item.source;
    // Width leads and height follows. For example, from a 100 wide placement, side 14 asks for a
    // change of -86.
    overlay.ResizeBy(CAdjustFreePic::LeadingSide::Width, side - before.Width());
    QCOMPARE(overlay.placementRect.Width(), taken ? side : before.Width());
    QCOMPARE(overlay.placementRect.Height(), taken ? side : before.Height());
    // A refused zoom leaves the source rect unchanged as well.
    QCOMPARE(item.source != source, taken);
  }

  void edgeHandleZoomsAboutTheImageCentre() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 100, 100}});
    CImgRect& item = *f.canvas->collage.freePhotos[0];
    DoubleClick(f.canvas.get(), Centre(item.frame));
    CAdjustFreePic& overlay = *f.canvas->adjustFreePic;
    // At first the whole image fills the 100 by 100 frame exactly.
    QCOMPARE(overlay.placementRect, (EdgeRect{100, 100, 200, 200}));
    const QPoint from = HandleCentre(overlay, 4);
    Press(&overlay, from);
    // The right edge goes 20 pixels right. The zoom is applied to both sides about the centre, 10
    // each, so the 7 pixels down are ignored because width leads.
    Move(&overlay, from + QPoint(20, 7));
    QCOMPARE(overlay.placementRect, (EdgeRect{90, 90, 210, 210}));
    // The frame shows the middle 100 / 120 of the image.
    QCOMPARE(item.source, QRect(8, 8, 83, 83));
    // The frame keeps its place and size; only the image inside it grew.
    QCOMPARE(item.frame, (FloatRect{100, 100, 100, 100}));
    Release(&overlay, from + QPoint(20, 7));
  }

  void turnOfTheImageIsCommittedOnRelease() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 100, 100}});
    CImgRect& item = *f.canvas->collage.freePhotos[0];
    DoubleClick(f.canvas.get(), Centre(item.frame));
    CAdjustFreePic& overlay = *f.canvas->adjustFreePic;
    // The rotate handle lies 20 pixels above the centre (150, 150); a press on it and a move
    // to the right of the centre turn the image a quarter clockwise.
    const QPoint press(150, 130);
    // Confirms the press lands on the rotate handle rather than on the move disc.
    QCOMPARE(overlay.HitTestHandle(press), kUpperCentreHandle);
    Press(&overlay, press);
    Move(&overlay, QPoint(190, 150));
    // During the drag the turn is held only in imageAngleDelta.
    QVERIFY(std::abs(item.imageAngleDelta - 90) < 1e-6);
    Release(&overlay, QPoint(190, 150));
    // Release moves the delta into imageAngle and resets the delta to 0.
    QVERIFY(std::abs(item.imageAngle - 90) < 1e-6);
    QCOMPARE(item.imageAngleDelta, 0.0);
  }
};

PICTAVO_TEST(PlacementTest);
#include "placement_test.moc"
