/*
 * Sends Escape, the arrow keys and Delete to a canvas fixture and checks what each does to a
 * selected item. Escape is tested in the middle of a canvas drag, a resize, a turn and a pan: each
 * time the item and its overlay return to where they were. The later steps of the same gesture
 * then change nothing. The arrow tests check one-pixel and shift ten-pixel steps for a Free photo,
 * that its overlay follows, and that grid cells stay put. Delete removes only the selected Free
 * photo and clears the selection.
 */
#include "interaction/cadjust.h"
#include "interaction/cadjustfreepic.h"
#include "interaction/overlayhandles.h"
#include "pointersupport.h"
#include "support/testregistry.h"

#include <QTest>

using namespace pictavo;
using namespace pointertest;
using testsupport::CanvasFixture;

namespace {

// Sends a press and release of one key, with optional modifiers, to the canvas.
void Key(Canvas& canvas, Qt::Key key, Qt::KeyboardModifiers keys = {}) {
  QTest::keyClick(&canvas, key, keys);
}

}  // namespace

// Escape, the arrow keys and Delete on the canvas.
class KeysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void escapePutsAMovedFreePhotoBack() {
    CanvasFixture f;
    // PlaceFree's third argument is left at its default here, unlike the resize test below.
    PlaceFree(f, {{100, 100, 80, 60}});
    CImgRect& item = *f.canvas->collage.freePhotos[0];
    Press(f.canvas.get(), QPoint(140, 130));
    Move(f.canvas.get(), QPoint(170, 150));
    Move(f.canvas.get(), QPoint(190, 180));
    Key(*f.canvas, Qt::Key_Escape);
    QCOMPARE(item.frame, (FloatRect{100, 100, 80, 60}));
    // Escape also ends the drag state: no page cache kept and no press pending.
    QCOMPARE(f.canvas->photoDragCache, 0);
    QCOMPARE(f.canvas->photoPressed, 0);
    // The rest of the drag moves nothing.
    Move(f.canvas.get(), QPoint(200, 190));
    Release(f.canvas.get(), QPoint(200, 190));
    QCOMPARE(item.frame, (FloatRect{100, 100, 80, 60}));
    // After the release the frame overlay is shown again for the photo.
    QVERIFY(f.canvas->adjust->isVisible());
  }

  void escapeUndoesAResizeAndATurn() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}}, false);
    CImgRect& item = *f.canvas->collage.freePhotos[0];
    Press(f.canvas.get(), QPoint(140, 130));
    // A click selects the photo and shows the frame overlay that owns the handles.
    Release(f.canvas.get(), QPoint(140, 130));
    CAdjust& adjust = *f.canvas->adjust;
    // handles[4] is handle number 5, a corner; dragging it by (30, 20) widens the frame.
    const QPoint corner = Centre(adjust.handles[4]);
    Press(&adjust, corner);
    Move(&adjust, corner + QPoint(30, 20));
    QVERIFY(item.frame.width > 80);
    Key(*f.canvas, Qt::Key_Escape);
    QCOMPARE(item.frame, (FloatRect{100, 100, 80, 60}));
    // The overlay's edges come back too: left 100, top 100, right 100 + 80, bottom 100 + 60.
    QCOMPARE(adjust.frameRect, (EdgeRect{100, 100, 180, 160}));
    QCOMPARE(adjust.dragging, 0);
    QCOMPARE(f.canvas->photoDragCache, 0);
    // The release after Escape commits nothing.
    Release(&adjust, corner + QPoint(30, 20));
    QCOMPARE(item.frame, (FloatRect{100, 100, 80, 60}));

    const QPoint centre = Centre(adjust.handles[kCentreHandle - 1]);
    // The same overlay serves a second gesture, a turn from the centre disc. This shows Escape
    // left it ready for new drags.
    Press(&adjust, centre);
    Move(&adjust, centre + QPoint(40, 0));
    Move(&adjust, centre + QPoint(40, 40));
    QVERIFY(item.frameAngleDelta != 0);
    Key(*f.canvas, Qt::Key_Escape);
    // Escape comes while the button is still down; the release that follows must not commit the
    // cancelled turn.
    Release(&adjust, centre + QPoint(40, 40));
    QCOMPARE(item.frameAngleDelta, 0.0);
    QCOMPARE(item.frameAngle, 0.0);
  }

  void escapeUndoesAPan() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 100, 100}});
    CImgRect& item = *f.canvas->collage.freePhotos[0];
    // The double-click opens the placement overlay, where dragging the centre pans the image
    // within the frame.
    DoubleClick(f.canvas.get(), QPoint(150, 150));
    CAdjustFreePic& overlay = *f.canvas->adjustFreePic;
    const QRect source = item.source;
    const EdgeRect placement = overlay.placementRect;
    const QPoint centre = Centre(overlay.handles[kCentreHandle - 1]);
    Press(&overlay, centre);
    Move(&overlay, centre + QPoint(12, 9));
    QVERIFY(item.source != source);
    Key(*f.canvas, Qt::Key_Escape);
    // Both the image's source rect and the overlay's placement rect come back.
    QCOMPARE(item.source, source);
    QCOMPARE(overlay.placementRect, placement);
    Release(&overlay, centre + QPoint(12, 9));
  }

  // Plain arrows move one pixel and shift-arrows ten, with up meaning negative y.
  void arrowsMoveTheSelectedFreePhoto_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << QPoint(-1, 0);
    QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << QPoint(0, 1);
    QTest::newRow("shift right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPoint(10, 0);
    QTest::newRow("shift up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QPoint(0, -10);
  }
  void arrowsMoveTheSelectedFreePhoto() {
    QFETCH(int, key);
    QFETCH(int, keys);
    QFETCH(QPoint, offset);
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}});
    Press(f.canvas.get(), QPoint(140, 130));
    Release(f.canvas.get(), QPoint(140, 130));
    // The key and modifiers are stored as int in the data table and cast back here.
    Key(*f.canvas, Qt::Key(key), Qt::KeyboardModifiers(keys));
    QCOMPARE(f.canvas->collage.freePhotos[0]->frame,
             (FloatRect{100.0f + offset.x(), 100.0f + offset.y(), 80, 60}));
    // The overlay follows.
    QCOMPARE(f.canvas->adjust->frameRect.left, 100 + offset.x());
    QCOMPARE(f.canvas->adjust->frameRect.top, 100 + offset.y());
  }

  void arrowsLeaveGridCellsWhereTheyAre() {
    CanvasFixture f;
    // Index 2 is an arbitrary grid cell, selected by a click at its centre.
    const FloatRect frame = f.canvas->collage.gridPhotos[2]->frame;
    Press(f.canvas.get(), Centre(frame));
    Release(f.canvas.get(), Centre(frame));
    Key(*f.canvas, Qt::Key_Left);
    // Grid cells keep their place in the layout; Left must not move them.
    QCOMPARE(f.canvas->collage.gridPhotos[2]->frame, frame);
  }

  void deleteRemovesTheSelectedFreePhoto() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}, {300, 300, 80, 60}});
    const CImgRect* kept = f.canvas->collage.freePhotos[1].get();
    Press(f.canvas.get(), QPoint(140, 130));
    Release(f.canvas.get(), QPoint(140, 130));
    // The click selected the first photo, at (100, 100); Delete removes only that one.
    Key(*f.canvas, Qt::Key_Delete);
    QCOMPARE(f.canvas->collage.freePhotos.size(), size_t(1));
    // The remaining photo is the same object, now at index 0.
    QCOMPARE(f.canvas->collage.freePhotos[0].get(), kept);
    QVERIFY(!f.canvas->adjust->isVisible());
    // -1 means nothing is selected, so the second Delete has nothing to act on.
    QCOMPARE(f.canvas->selectedIndex, -1);
    // With nothing selected Delete does nothing.
    Key(*f.canvas, Qt::Key_Delete);
    QCOMPARE(f.canvas->collage.freePhotos.size(), size_t(1));
  }
};

PICTAVO_TEST(KeysTest);
#include "keys_test.moc"
