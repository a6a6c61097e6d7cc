/*
 * Tests the frame overlay a Free photo gets once selected: where its handles lie and how hits
 * follow a turned frame, angle wrapping, resizing by corner and edge handles, turning about the
 * centre, extra keys mid-gesture, highlight-only mode, window restore and hover cursors. Most
 * tests build a CanvasFixture, place Free items with PlaceFree and select one with a press and
 * release on the canvas. That attaches the canvas's single adjust overlay to the item. Pointer
 * events then go straight to the overlay, and the tests check both its frameRect and the item's
 * model frame.
 */
#include "interaction/cadjust.h"
#include "interaction/overlayhandles.h"
#include "pointersupport.h"
#include "support/testregistry.h"

#include <QTest>
#include <QWindowStateChangeEvent>

#include <cmath>

using namespace pictavo;
using namespace pointertest;
using testsupport::CanvasFixture;

namespace {

// Selects Free item `index` by a press and release on its centre, which shows its overlay.
CAdjust& Select(CanvasFixture& f, int index) {
  const QPoint at = Centre(f.canvas->collage.freePhotos.at(size_t(index))->frame);
  Press(f.canvas.get(), at);
  Release(f.canvas.get(), at);
  // The press and release went to the canvas; the returned overlay is now attached to the item,
  // and later events are sent to it directly.
  return *f.canvas->adjust;
}

// Turn angles are doubles worked out from pointer positions, so they are compared within 1e-6
// rather than exactly.
bool Near(double actual, double expected) { return std::abs(actual - expected) < 1e-6; }

QPoint HandleCentre(const CAdjust& adjust, int handle) {
  // The tests number handles from 1, with 0 meaning no handle as HitTestHandle returns it, while
  // the vector is 0-based: handle 1 is handles[0].
  return Centre(adjust.handles.at(size_t(handle - 1)));
}

// Drags handle `handle` of the overlay by (dx, dy) in one move, without releasing.
void DragHandle(CAdjust& adjust, int handle, int dx, int dy) {
  const QPoint from = HandleCentre(adjust, handle);
  Press(&adjust, from);
  // The button stays down, so the caller can check the state in mid-gesture before it sends its
  // own release.
  Move(&adjust, from + QPoint(dx, dy));
}

}  // namespace

// The frame overlay of a Free photo: handles, resizing about the centre, turning.
class AdjustTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void handlesSitOnTheCornersEdgesAndCentre() {
    // The frame is 61 wide and 70 high. The first eight rectangles are 5 x 5 and run clockwise
    // from the top-left corner. Index 8 is a 10 x 10 box on the truncated centre (130, 85), and
    // index 9 is the same box 20 pixels higher.
    const std::vector<QRect> handles = LayoutHandleRects({100, 50, 161, 120}, 10);
    QCOMPARE(handles.size(), size_t(10));
    QCOMPARE(handles[0], QRect(100, 50, 5, 5));
    QCOMPARE(handles[1], QRect(128, 50, 5, 5));  // 100 + (61 - 5) / 2
    QCOMPARE(handles[4], QRect(156, 115, 5, 5));
    QCOMPARE(handles[7], QRect(100, 82, 5, 5));  // 50 + (70 - 5) / 2
    QCOMPARE(handles[8], QRect(125, 80, 10, 10));
    QCOMPARE(handles[9], QRect(125, 60, 10, 10));
  }

  void hitTestFollowsTheTurnedFrame() {
    const EdgeRect frame{100, 100, 300, 200};
    const std::vector<QRect> handles = LayoutHandleRects(frame, 9);
    const QPointF centre = RotationCentre(frame);
    // The results match turning the pointer back about the centre (200, 150) by the angle before
    // testing it: at 180 degrees, (102, 102) maps to (298, 198), inside the bottom-right box
    // 295..299 x 195..199.
    QCOMPARE(HitTestHandleRects(handles, 0, centre, QPoint(297, 197)), 5);
    QCOMPARE(HitTestHandleRects(handles, 0, centre, QPoint(200, 150)), 9);
    QCOMPARE(HitTestHandleRects(handles, 0, centre, QPoint(150, 150)), 0);
    // Half a turn brings the bottom-right corner handle to the top-left corner.
    QCOMPARE(HitTestHandleRects(handles, 180, centre, QPoint(102, 102)), 5);
    QCOMPARE(HitTestHandleRects(handles, 180, centre, QPoint(297, 197)), 1);
    // A quarter turn moves the top edge handle to the right of the centre.
    QCOMPARE(HitTestHandleRects(handles, 90, centre, QPoint(249, 150)), 2);
  }

  void anglesAreBroughtIntoRangeOnce_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("inRange");
    QTest::newRow("370") << 370.0 << 10.0;
    QTest::newRow("360") << 360.0 << 0.0;
    QTest::newRow("359") << 359.0 << 359.0;
    QTest::newRow("-360") << -360.0 << 0.0;
    QTest::newRow("-400") << -400.0 << -40.0;
    // 750 becomes 390, not 30. Only one step of 360 is taken, so an input more than a turn out of
    // range stays out of range.
    QTest::newRow("once only") << 750.0 << 390.0;
  }
  void anglesAreBroughtIntoRangeOnce() {
    QFETCH(double, angle);
    QFETCH(double, inRange);
    QCOMPARE(AngleInRange(angle), inRange);
  }

  void cornerHandleGrowsThePhotoAtItsAspectAboutItsCentre() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 150, 100}}, false);
    // The image is 300 x 200 and the frame 150 x 100, both 3:2, so the corner drag has an aspect
    // to keep.
    f.canvas->collage.freePhotos[0]->SetImage(f.Photo(QStringLiteral("wide.png"), 300, 200),
                                              PhotoDrawContext::ForScreen(f.canvas->collage));
    CAdjust& adjust = Select(f, 0);
    QVERIFY(adjust.isVisible());
    QCOMPARE(adjust.frameRect, (EdgeRect{100, 100, 250, 200}));
    DragHandle(adjust, 5, 10, 4);
    // The width leads (10 > 4): 160 wide and trunc(200 / 300 x 160) = 106 high about the
    // centre (175, 150).
    QCOMPARE(f.canvas->collage.freePhotos[0]->frame, (FloatRect{95, 97, 160, 106}));
    QCOMPARE(adjust.frameRect, (EdgeRect{95, 97, 255, 203}));
    // The drag cache is raised while the handle is held and dropped by the release.
    QCOMPARE(f.canvas->photoDragCache, 1);
    Release(&adjust, HandleCentre(adjust, 5));
    QCOMPARE(f.canvas->photoDragCache, 0);
    // The release fits the photo to the new frame: 106 high takes 159 wide.
    QCOMPARE(f.canvas->collage.freePhotos[0]->frame.width, 159.0f);
  }

  void edgeHandleOfAnEmptyItemGrowsOnlyItsHeight() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}}, false);
    CAdjust& adjust = Select(f, 0);
    // An empty item has no aspect to keep. The top handle's 6-pixel lift grows only the height, 3
    // up and 3 down about the centre: 60 becomes 66 at y 97.
    DragHandle(adjust, 2, 0, -6);
    QCOMPARE(f.canvas->collage.freePhotos[0]->frame, (FloatRect{100, 97, 80, 66}));
    Release(&adjust, HandleCentre(adjust, 2));
  }

  void frameBelowSixteenPixelsLeavesThePhotoAtItsLastSize() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}}, false);
    CAdjust& adjust = Select(f, 0);
    CImgRect& item = *f.canvas->collage.freePhotos[0];
    // 60 - 44 = 16, the smallest height the photo takes.
    adjust.ResizeBy(0, -44);
    QCOMPARE(item.frame.height, 16.0f);
    // The overlay goes down to 15, but the item stays at 16; below that size the two part ways.
    adjust.ResizeBy(0, -1);
    QCOMPARE(adjust.frameRect.Height(), 15);
    QCOMPARE(item.frame.height, 16.0f);
    adjust.ResizeBy(0, -3);
    QCOMPARE(item.frame.height, 16.0f);
    // Back above 15 the photo follows the frame again.
    adjust.ResizeBy(0, 5);
    // The overlay kept shrinking to 12, so +5 brings it to 17, and the photo takes that height
    // again.
    QCOMPARE(adjust.frameRect.Height(), 17);
    QCOMPARE(item.frame.height, 17.0f);
  }

  void turnIsCommittedOnReleaseAndBroughtIntoRangeBeforeTheNext() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 160, 120}}, false);
    CImgRect& item = *f.canvas->collage.freePhotos[0];
    item.frameAngle = 325;
    CAdjust& adjust = Select(f, 0);
    // The centre is (180, 160); the pointer goes out to the right, then down-right: a
    // clockwise turn of 45 degrees.
    const QPoint press(183, 160);
    QCOMPARE(adjust.HitTestHandle(press), kCentreHandle);
    Press(&adjust, press);
    Move(&adjust, QPoint(230, 160));  // far enough from the centre: the turn starts here
    QCOMPARE(item.frameAngleDelta, 0.0);
    Move(&adjust, QPoint(230, 210));
    QVERIFY(Near(item.frameAngleDelta, 45));
    QCOMPARE(item.frameAngle, 325.0);
    Release(&adjust, QPoint(230, 210));
    // The release adds the delta as it is: 325 + 45 = 370 is kept past 360.
    QVERIFY(Near(item.frameAngle, 370));
    QCOMPARE(item.frameAngleDelta, 0.0);

    // The next gesture starts by bringing 370 into range (10), so a second 45-degree turn ends at
    // 55, not 415.
    Press(&adjust, press);
    Move(&adjust, QPoint(230, 160));
    Move(&adjust, QPoint(230, 210));
    Release(&adjust, QPoint(230, 210));
    QVERIFY(Near(item.frameAngle, 55));
  }

  void otherKeysDuringAGesturePauseIt() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}}, false);
    CAdjust& adjust = Select(f, 0);
    DragHandle(adjust, 6, 0, 10);
    QCOMPARE(f.canvas->collage.freePhotos[0]->frame.height, 70.0f);
    // Handle 6 is the bottom edge, which the drag above took from 60 to 70. With Shift held, a
    // further 20 pixels changes nothing, and handle 6 stays active.
    Move(&adjust, HandleCentre(adjust, 6) + QPoint(0, 20), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(f.canvas->collage.freePhotos[0]->frame.height, 70.0f);
    QCOMPARE(adjust.activeHandle, 6);
  }

  void highlightOnlyOutlinesWithoutHandles() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}, {300, 300, 80, 60}});
    f.canvas->ShowDropHighlight(1);
    CAdjust& adjust = *f.canvas->adjust;
    QVERIFY(adjust.isVisible());
    QCOMPARE(adjust.highlightOnly, 1);
    QCOMPARE(adjust.item, f.canvas->collage.freePhotos[1].get());
    // Nothing on it takes the pointer: a press goes to the canvas below.
    Press(&adjust, QPoint(377, 357));
    // (377, 357) lies where item 1's bottom-right handle would be. The press starts no overlay
    // drag, and the canvas ends with item 1 selected.
    QCOMPARE(adjust.dragging, 0);
    QCOMPARE(f.canvas->selectedIndex, 1);
    f.canvas->ShowDropHighlight(-1);
    QVERIFY(!adjust.isVisible());
  }

  void restoredWindowShowsAnAttachedOverlayAgainLater() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}});
    CAdjust& adjust = Select(f, 0);
    // The event carries the old state, so this tells the window it has come back from minimised.
    QWindowStateChangeEvent restored(Qt::WindowMinimized);
    QApplication::sendEvent(f.canvas->window(), &restored);
    QVERIFY(!adjust.isVisible());
    // The overlay comes back only after a delay, hence the polling wait.
    QTRY_VERIFY(adjust.isVisible());
    QCOMPARE(adjust.item, f.canvas->collage.freePhotos[0].get());
  }

  void restoredWindowLeavesADetachedOverlayHidden() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}});
    CAdjust& adjust = Select(f, 0);
    QWindowStateChangeEvent restored(Qt::WindowMinimized);
    QApplication::sendEvent(f.canvas->window(), &restored);
    // Detaching before the delayed show means the show never comes: after 400 ms the overlay is
    // still hidden.
    f.canvas->HideOverlays();
    QTest::qWait(400);
    QVERIFY(!adjust.isVisible());
  }

  void hoverShowsTheCursorOfTheHandle_data() {
    QTest::addColumn<int>("handle");
    QTest::addColumn<Qt::CursorShape>("shape");
    QTest::newRow("corner") << 1 << Qt::CrossCursor;
    QTest::newRow("edge") << 6 << Qt::CrossCursor;
    QTest::newRow("rotate") << kCentreHandle << Qt::PointingHandCursor;
  }

  // Beside the handles the overlay falls back to the default cursor.
  void hoverShowsTheCursorOfTheHandle() {
    QFETCH(int, handle);
    QFETCH(Qt::CursorShape, shape);
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 160, 120}});
    CAdjust& adjust = Select(f, 0);
    Move(&adjust, HandleCentre(adjust, handle), Qt::NoButton);
    QCOMPARE(adjust.activeHandle, handle);
    QCOMPARE(adjust.cursor().shape(), shape);
    // (130, 120) is inside the frame but on no handle. The overlay unsets its cursor instead of
    // setting an arrow, so WA_SetCursor is clear.
    Move(&adjust, QPoint(130, 120), Qt::NoButton);
    QCOMPARE(adjust.activeHandle, 0);
    QVERIFY(!adjust.testAttribute(Qt::WA_SetCursor));
  }

  void overlayLetsGoOfADeletedPhoto() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}, {300, 300, 80, 60}});
    CAdjust& adjust = Select(f, 0);
    f.canvas->DeleteSelectedPhoto();
    QVERIFY(!adjust.IsAttached());
    // Painting and a press on where its handles were touch nothing that is gone.
    adjust.repaint();
    // (102, 102) is where handle 1 of the deleted item stood.
    QCOMPARE(adjust.HitTestHandle(QPoint(102, 102)), 0);
    Press(&adjust, QPoint(102, 102));
    QCOMPARE(adjust.dragging, 0);
  }
};

PICTAVO_TEST(AdjustTest);
#include "adjust_test.moc"
