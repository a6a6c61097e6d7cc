#include "interaction/cadjust.h"
#include "interaction/cselectdlg.h"
#include "pointersupport.h"
#include "support/testregistry.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace pictavo;
using namespace pointertest;
using testsupport::CanvasFixture;

namespace {

// The largest difference of one colour channel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

// Shows `canvas` in a real window, so that the platform's delivery picks the widget under the
// pointer, as a Free page of two untilted photos at (100, 100) and (300, 300), each 80 x 60.
// Returns whether the window came up.
bool ShowTwoFreePhotos(Canvas& canvas) {
  canvas.resize(500, 500);
  canvas.show();
  if (!QTest::qWaitForWindowExposed(&canvas)) return false;
  testsupport::EnterFree(canvas, 2);
  canvas.collage.freePhotos[0]->frame = {100, 100, 80, 60};
  canvas.collage.freePhotos[1]->frame = {300, 300, 80, 60};
  for (const auto& item : canvas.collage.freePhotos) item->frameAngle = 0;
  return true;
}

}  // namespace

// Hit tests and the canvas's own gestures: selecting, moving Free photos, the keyboard.
class PointerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void upperOfTwoOverlappingFreePhotosIsHit() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 100, 100}, {150, 150, 100, 100}}, false);
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(175, 175)), 1);
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(120, 120)), 0);
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(260, 120)), -1);
  }

  void freeHitTestFollowsTheTilt() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 200, 20}}, false);
    // Upright, the thin frame holds a point at its left end; turned a quarter it no longer
    // does, and holds one above its centre instead.
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(105, 110)), 0);
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(200, 40)), -1);
    f.canvas->collage.freePhotos[0]->frameAngle = 90;
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(105, 110)), -1);
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(200, 40)), 0);
    // A turn in progress counts too.
    f.canvas->collage.freePhotos[0]->frameAngle = 45;
    f.canvas->collage.freePhotos[0]->frameAngleDelta = 45;
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(200, 40)), 0);
  }

  void cellHitTestIncludesLeftAndTopEdgesOnly() {
    CanvasFixture f;
    const FloatRect frame = f.canvas->collage.gridPhotos[6]->frame;
    const int left = int(frame.x);
    const int top = int(frame.y);
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(left, top)), 6);
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(left - 1, top + 5)), -1);  // in the spacing
    QCOMPARE(f.canvas->HitTestPhoto(QPoint(int(frame.x + frame.width), top + 5)), -1);
  }

  void pressOnACellSelectsAndOutlinesIt() {
    CanvasFixture f;
    Press(f.canvas.get(), Centre(f.canvas->collage.gridPhotos[3]->frame));
    QCOMPARE(f.canvas->selectedIndex, 3);
    QCOMPARE(f.canvas->photoPressed, 1);
    QVERIFY(f.canvas->selectDlg->isVisible());
    QCOMPARE(f.canvas->selectDlg->item, f.canvas->collage.gridPhotos[3].get());
    Release(f.canvas.get(), Centre(f.canvas->collage.gridPhotos[3]->frame));
    QCOMPARE(f.canvas->photoPressed, 0);
    // A press beside every cell clears the selection and its outline.
    Press(f.canvas.get(), QPoint(1, 1));
    QCOMPARE(f.canvas->selectedIndex, -1);
    QVERIFY(!f.canvas->selectDlg->isVisible());
  }

  void freePhotoFollowsAPlainDragThroughTheLayerCaches() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}, {300, 300, 80, 60}});
    CImgRect& item = *f.canvas->collage.freePhotos[0];
    Press(f.canvas.get(), QPoint(140, 130));
    QVERIFY(f.canvas->adjust->isVisible());
    Move(f.canvas.get(), QPoint(150, 135));
    Move(f.canvas.get(), QPoint(170, 140));
    QCOMPARE(item.frame, (FloatRect{130, 110, 80, 60}));
    QCOMPARE(f.canvas->photoDragCache, 1);
    QVERIFY(!f.canvas->adjust->isVisible());
    // The screen shows the photo at its new place, drawn over the cached rest of the page.
    const QImage during = f.Screen();
    Release(f.canvas.get(), QPoint(170, 140));
    QCOMPARE(f.canvas->photoDragCache, 0);
    QCOMPARE(f.canvas->photoPressed, 0);
    QVERIFY(f.canvas->adjust->isVisible());
    QCOMPARE(f.canvas->adjust->item, &item);
    QCOMPARE(f.canvas->adjust->frameRect, (EdgeRect{130, 110, 210, 170}));
    QVERIFY(LargestDifference(during, f.Screen()) <= 2);
  }

  void otherButtonsOrKeysDoNotMoveAFreePhoto_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("keys");
    QTest::newRow("right button held too")
        << int(Qt::LeftButton | Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
    QTest::newRow("ctrl") << int(Qt::LeftButton) << int(Qt::ControlModifier);
  }
  void otherButtonsOrKeysDoNotMoveAFreePhoto() {
    QFETCH(int, buttons);
    QFETCH(int, keys);
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}});
    Press(f.canvas.get(), QPoint(140, 130));
    Move(f.canvas.get(), QPoint(143, 133), Qt::MouseButtons(buttons), Qt::KeyboardModifiers(keys));
    QCOMPARE(f.canvas->collage.freePhotos[0]->frame, (FloatRect{100, 100, 80, 60}));
    QCOMPARE(f.canvas->photoDragCache, 0);
  }

  void clickBesideTheHandlesReachesTheCanvas() {
    Canvas canvas;
    QVERIFY(ShowTwoFreePhotos(canvas));
    QWindow* window = canvas.windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(140, 130));
    QCOMPARE(canvas.selectedIndex, 0);
    CAdjust& adjust = *canvas.adjust;
    QVERIFY(adjust.isVisible());
    // The overlay covers the page: a click on the other photo goes through it.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(340, 330));
    QCOMPARE(canvas.selectedIndex, 1);
    QCOMPARE(adjust.item, canvas.collage.freePhotos[1].get());
    // A press on a handle is the overlay's.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(377, 357));
    QCOMPARE(adjust.dragging, 1);
    QCOMPARE(adjust.activeHandle, 5);
    QCOMPARE(canvas.photoPressed, 0);
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(377, 357));
    QCOMPARE(adjust.dragging, 0);
  }

  void dragThroughTheWindowMovesTheFreePhoto() {
    Canvas canvas;
    QVERIFY(ShowTwoFreePhotos(canvas));
    QWindow* window = canvas.windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(340, 330));
    // The press goes through the other photo's overlay; the overlay then shown for this
    // photo has its rotate handle right under the pointer, yet the drag is the canvas's.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(140, 130));
    QTest::mouseMove(window, QPoint(150, 135));
    QTest::mouseMove(window, QPoint(160, 140));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(160, 140));
    QCOMPARE(canvas.collage.freePhotos[0]->frame, (FloatRect{120, 110, 80, 60}));
    QCOMPARE(canvas.photoPressed, 0);
    QCOMPARE(canvas.photoDragCache, 0);
    QVERIFY(canvas.adjust->isVisible());
    QCOMPARE(canvas.adjust->item, canvas.collage.freePhotos[0].get());
  }
};

PICTAVO_TEST(PointerTest);
#include "pointer_test.moc"
