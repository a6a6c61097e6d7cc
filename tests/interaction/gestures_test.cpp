/*
 * Drives selected Free photos and captions through turns, edge drags, double-clicks and moves on a
 * test canvas, and checks that no gesture flips, loses or hides the item. SelectedItem builds
 * either kind with the same frame and angle and shows its frame overlay. Its accessors read
 * whichever of the caption or photo is set, so each data-driven test runs identical steps on both
 * kinds. Each test presses, moves and releases through the pointer helpers, then checks the item's
 * turn, angle or frame against values it works out itself with atan2 or Along. The last test
 * paints the handle frame into single-colour images and checks its pixels.
 */
#include "interaction/cadjust.h"
#include "interaction/cadjustfreepic.h"
#include "interaction/overlayhandles.h"
#include "interaction/overlaypaint.h"
#include "interaction/pagegrip.h"
#include "pointersupport.h"
#include "render/quality.h"
#include "support/testregistry.h"
#include "text/ajtext.h"
#include "text/textpanel.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace pictavo;
using namespace pointertest;
using testsupport::CanvasFixture;

namespace {

// A Free photo or a caption with the frame (100, 100, 160, 120), turned by `degrees`, selected
// so that its frame overlay is shown.
struct SelectedItem {
  // The caption branch sets the caption as selectedText before ShowTextOverlay, and the photo
  // branch sets selectedIndex before ShowPhotoOverlay, so each overlay is shown for the item just
  // built. Only one of text and photo is ever set.
  SelectedItem(bool caption, double degrees, bool withPhoto = false) {
    if (caption) {
      text = f.canvas->AppendText(QStringLiteral("Caption"));
      text->box = {100, 100, 160, 120};
      text->angle = degrees;
      f.canvas->selectedText = text;
      f.canvas->ShowTextOverlay();
      overlay = f.canvas->textOverlay;
    } else {
      // withPhoto is passed on to PlaceFree; the re-crop tests pass true, which they need before a
      // double-click opens the placement overlay.
      PlaceFree(f, {{100, 100, 160, 120}}, withPhoto);
      photo = f.canvas->collage.freePhotos[0].get();
      photo->frameAngle = degrees;
      // Recomputes the photo's image mapping from the angle just set, before the overlay is shown
      // for it.
      photo->UpdateImageMapping();
      // Index 0 matches freePhotos[0], the only Free photo placed here.
      f.canvas->selectedIndex = 0;
      f.canvas->ShowPhotoOverlay(photo, HighlightMode::Off);
      overlay = f.canvas->adjust;
    }
  }
  // text is null exactly when the item is a photo, so each accessor reads the caption's field or
  // the photo's. Turn is the change made during a gesture; Angle is the committed angle.
  double Turn() const { return text ? text->angleDelta : photo->frameAngleDelta; }
  double Angle() const { return text ? text->angle : photo->frameAngle; }
  FloatRect Frame() const { return text ? text->box : photo->frame; }
  // Where handle `handle` is drawn on the screen: its square turned with the item.
  QPoint HandleOnScreen(int handle) const {
    // Handles are numbered from 1 but stored from index 0; at() throws for a number outside the
    // list.
    const QPoint centre = Centre(overlay->handles.at(size_t(handle - 1)));
    // The stored handle squares lie on the unturned frameRect, so turning their centre about the
    // frame's centre gives the point the user actually sees and presses.
    return TurnAboutCentre(overlay->frameRect, Angle()).map(centre);
  }

  // Owns the canvas; text, photo and overlay point into it and are valid only while f lives.
  CanvasFixture f;
  CTextPanel* text = nullptr;
  CImgRect* photo = nullptr;
  FrameOverlay* overlay = nullptr;
};

// The direction `degrees` clockwise from the x axis, `length` long.
QPoint Along(double degrees, double length) {
  // Screen y grows downward, so positive degrees run clockwise. For example, Along(90, 20) is (0,
  // 20), straight down, and Along(75, 20) rounds 5.18 and 19.32 to (5, 19).
  const double radians = degrees * 3.14159265358979 / 180;
  return QPoint(int(std::lround(std::cos(radians) * length)),
                int(std::lround(std::sin(radians) * length)));
}

}  // namespace

// Gestures that must never flip, lose or hide an item: turning near the centre, handles of a
// turned item, double-clicks on a selected photo, and moves off the page.
class GestureSafetyTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void turnFollowsThePointerOnlyAwayFromTheCentre_data() {
    QTest::addColumn<bool>("caption");
    QTest::addColumn<QPoint>("offset");  // of the press from the disc's centre
    for (const bool caption : {false, true}) {
      const char* kind = caption ? "caption" : "photo";
      for (const QPoint offset : {QPoint(0, 0), QPoint(3, 0), QPoint(-3, 0), QPoint(0, 4),
                                  QPoint(0, -4), QPoint(-4, -4), QPoint(2, -3), QPoint(4, 3)}) {
        QTest::addRow("%s pressed at %d,%d", kind, offset.x(), offset.y()) << caption << offset;
      }
    }
  }
  void turnFollowsThePointerOnlyAwayFromTheCentre() {
    QFETCH(bool, caption);
    QFETCH(QPoint, offset);
    SelectedItem item(caption, 0);
    // The middle of the frame (100, 100, 160, 120): 100 + 160 / 2 and 100 + 120 / 2.
    const QPoint centre(180, 160);
    QCOMPARE(item.overlay->HitTestHandle(centre + offset), kCentreHandle);
    Press(item.overlay, centre + offset);
    // The pointer goes out to the right, then down. The item turns by as much as the pointer's
    // direction seen from the centre has turned since the pointer was first 10 pixels away.
    std::vector<QPoint> path;
    // Starts one pixel past the press so no point repeats, runs right along the press's row to x =
    // 40, then down that column to y = 40.
    for (int x = offset.x() + 1; x <= 40; ++x) path.push_back(centre + QPoint(x, offset.y()));
    for (int y = offset.y() + 1; y <= 40; ++y) path.push_back(centre + QPoint(40, y));
    // Degrees from the centre, clockwise on screen because y grows downward, which is the sign
    // Turn uses.
    const auto direction = [&](QPoint p) {
      return std::atan2(p.y() - centre.y(), p.x() - centre.x()) * 180 / 3.14159265358979;
    };
    std::optional<double> start;
    double expected = 0;
    for (const QPoint& p : path) {
      Move(item.overlay, p);
      const QPoint away = p - centre;
      // Until the pointer is kSteadyTurnRadius away, expected stays 0. The first point at that
      // distance fixes start. For a press at (0, 0), start is 0 degrees and the final point (40,
      // 40) gives 45.
      if (away.x() * away.x() + away.y() * away.y() >= kSteadyTurnRadius * kSteadyTurnRadius) {
        if (!start) start = direction(p);
        expected = direction(p) - *start;
      }
      // Checked after every move rather than only at the end, so a sudden jump when the pointer
      // leaves the disc fails at once.
      QVERIFY2(std::abs(item.Turn() - expected) < 1e-6,
               qPrintable(QStringLiteral("%1 instead of %2").arg(item.Turn()).arg(expected)));
    }
    Release(item.overlay, path.back());
    // The item started at 0 degrees, so after release the committed angle must equal the whole
    // turn.
    QVERIFY(std::abs(item.Angle() - expected) < 1e-6);
    // The path ends at (40, 40) from the centre. That is 45 degrees less the small start
    // direction, so a turn that never began stays at 0 and fails here.
    QVERIFY(expected > 20);  // the item did turn
  }

  // The photo already stands at 30 degrees. Sweeping through the centre must neither reverse it
  // nor add the 180 degrees by which the pointer's direction swings.
  void pointerCrossingTheCentreDoesNotFlipTheItem() {
    SelectedItem item(false, 30);
    const QPoint centre(180, 160);
    Press(item.overlay, centre);
    Move(item.overlay, centre + QPoint(30, 0));
    Move(item.overlay, centre + QPoint(-2, 1));  // back over the disc: the turn waits
    Move(item.overlay, centre + QPoint(-30, 0));
    // (30, 0) and (-30, 0) lie 180 degrees apart. A zero turn shows the reference direction was
    // taken afresh once the pointer left the disc again.
    QVERIFY(std::abs(item.Turn()) < 1e-9);
    Move(item.overlay, centre + QPoint(-30, -30));
    // atan2 gives 180 degrees for (-30, 0) and -135 for (-30, -30). Wrapped, that is 45 degrees
    // clockwise, so Turn must be +45, not -315.
    QVERIFY(std::abs(item.Turn() - 45) < 1e-6);
    Release(item.overlay, centre + QPoint(-30, -30));
  }

  void imageTurnHandleIsFarEnoughToTurnFromThePress() {
    SelectedItem item(false, 0, true);
    // The double-click on the frame's centre opens the placement overlay for the photo.
    DoubleClick(item.f.canvas.get(), QPoint(180, 160));
    CAdjustFreePic& placement = *item.f.canvas->adjustFreePic;
    // kUpperCentreHandle is numbered from 1, hence the minus one.
    const QPoint handle = Centre(placement.handles.at(kUpperCentreHandle - 1));
    Press(&placement, handle);
    // The handle lies 20 pixels above the centre: a move to the right of it is a quarter turn.
    const QPoint centre(placement.placementRect.left + placement.placementRect.Width() / 2,
                        placement.placementRect.top + placement.placementRect.Height() / 2);
    Move(&placement, centre + QPoint(40, 0));
    // imageAngleDelta, not frameAngleDelta: the image turns inside its frame while the frame stays
    // put.
    QVERIFY(std::abs(item.photo->imageAngleDelta - 90) < 1.5);
    Release(&placement, centre + QPoint(40, 0));
  }

  // Handle 4 is the right edge and handle 6 the bottom edge. Each angle is tried with both on both
  // kinds of item.
  void frameHandlesFollowTheItemsOwnAxes_data() {
    QTest::addColumn<bool>("caption");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QSize>("growth");  // of the frame for a 20-pixel drag outward
    for (const bool caption : {false, true}) {
      const char* kind = caption ? "caption" : "photo";
      for (const double degrees : {0.0, 75.0, 160.0, -120.0}) {
        QTest::addRow("%s at %g, right edge", kind, degrees) << caption << degrees << 4
                                                              << QSize(20, 0);
        QTest::addRow("%s at %g, bottom edge", kind, degrees) << caption << degrees << 6
                                                               << QSize(0, 20);
      }
    }
  }
  void frameHandlesFollowTheItemsOwnAxes() {
    QFETCH(bool, caption);
    QFETCH(double, degrees);
    QFETCH(int, handle);
    QFETCH(QSize, growth);
    SelectedItem item(caption, degrees);
    const FloatRect before = item.Frame();
    const QPoint from = item.HandleOnScreen(handle);
    // Confirms the turned screen point lands on that handle and not on the item's body or another
    // handle.
    QCOMPARE(item.overlay->HitTestHandle(from), handle);
    // Outward along the item's own width (right edge) or height (bottom edge).
    const QPoint to = from + Along(degrees + (handle == 4 ? 0 : 90), 20);
    Press(item.overlay, from);
    // A halfway move first, so the drag goes through more than a single jump.
    Move(item.overlay, from + (to - from) / 2);
    Move(item.overlay, to);
    Release(item.overlay, to);
    // One pixel of slack covers the rounding in Along and in the handle's centre.
    QVERIFY2(std::abs(item.Frame().width - before.width - growth.width()) <= 1,
             qPrintable(QString::number(item.Frame().width)));
    QVERIFY2(std::abs(item.Frame().height - before.height - growth.height()) <= 1,
             qPrintable(QString::number(item.Frame().height)));
  }

  void reCropHandlesFollowTheImagesOwnAxes_data() {
    QTest::addColumn<double>("degrees");
    QTest::newRow("upright") << 0.0;
    QTest::newRow("turned 75") << 75.0;
    QTest::newRow("turned -140") << -140.0;
  }
  void reCropHandlesFollowTheImagesOwnAxes() {
    QFETCH(double, degrees);
    SelectedItem item(false, degrees, true);
    DoubleClick(item.f.canvas.get(), QPoint(180, 160));
    CAdjustFreePic& placement = *item.f.canvas->adjustFreePic;
    // Width before the drag, to measure the growth against.
    const int width = placement.placementRect.Width();
    // handles.at(3) is handle 4. Its square is turned about the placement rect's centre by the
    // frame's angle, as the overlay draws it.
    const QPoint edge = TurnAboutCentre(placement.placementRect, degrees)
                            .map(Centre(placement.handles.at(3)));  // the right edge
    QCOMPARE(placement.HitTestHandle(edge), 4);
    Press(&placement, edge);
    Move(&placement, edge + Along(degrees, 20));
    Release(&placement, edge + Along(degrees, 20));
    // At least 19 of the 20 dragged pixels must show as width, leaving one pixel for rounding.
    QVERIFY2(placement.placementRect.Width() - width >= 19,
             qPrintable(QString::number(placement.placementRect.Width())));
  }

  // One row each on the centre disc, just beside it, near the bottom-right corner (260, 220) and
  // on plain image, so no handle swallows the double-click.
  void doubleClickOnASelectedPhotoOpensReCrop_data() {
    QTest::addColumn<QPoint>("point");
    QTest::newRow("on the turn disc") << QPoint(180, 160);
    QTest::newRow("beside the disc") << QPoint(183, 157);
    QTest::newRow("on a corner handle") << QPoint(257, 217);
    QTest::newRow("away from the handles") << QPoint(130, 130);
  }
  void doubleClickOnASelectedPhotoOpensReCrop() {
    QFETCH(QPoint, point);
    SelectedItem item(false, 0, true);
    // The first click of the double-click selects the photo and shows its frame overlay.
    Press(item.f.canvas.get(), point);
    Release(item.f.canvas.get(), point);
    QVERIFY(item.overlay->isVisible());
    DoubleClick(item.overlay, point);
    Release(item.f.canvas.get(), point);
    QVERIFY(item.f.canvas->adjustFreePic && item.f.canvas->adjustFreePic->isVisible());
    QCOMPARE(item.f.canvas->adjustFreePic->item, item.photo);
    // Angle and frame are unchanged, so neither click turned, resized or moved the frame, even on
    // the disc or a corner.
    QCOMPARE(item.photo->frameAngle, 0.0);
    QCOMPARE(item.photo->frame, (FloatRect{100, 100, 160, 120}));
  }

  // Two kinds of item times two angles times six moves: 24 rows, each move far larger than the
  // page.
  void movesKeepTheItemReachingIntoThePage_data() {
    QTest::addColumn<bool>("caption");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QPoint>("move");
    for (const bool caption : {false, true}) {
      const char* kind = caption ? "caption" : "photo";
      for (const double degrees : {0.0, 45.0}) {
        for (const QPoint move : {QPoint(-2000, 0), QPoint(2000, 0), QPoint(0, -2000),
                                  QPoint(0, 2000), QPoint(-2000, -2000), QPoint(1500, 900)}) {
          QTest::addRow("%s at %g by %d,%d", kind, degrees, move.x(), move.y())
              << caption << degrees << move;
        }
      }
    }
  }
  void movesKeepTheItemReachingIntoThePage() {
    QFETCH(bool, caption);
    QFETCH(double, degrees);
    QFETCH(QPoint, move);
    SelectedItem item(caption, degrees);
    Canvas& canvas = *item.f.canvas;
    // 180 is the frame's middle column, and 140 is 20 pixels above its middle row.
    const QPoint press(180, 140);  // inside the item, off its handles
    Press(&canvas, press);
    Move(&canvas, press + move / 2);
    Move(&canvas, press + move);
    Release(&canvas, press + move);
    // The item did move; a refused move would also pass the page check below.
    QVERIFY(item.Frame().x != 100 || item.Frame().y != 100);
    QVERIFY(ReachesIntoPage(item.Frame(), degrees, canvas.size()));
    // It stops at the edge rather than short of it: one step further would leave the page.
    const QPoint further = move / std::max(std::abs(move.x()), std::abs(move.y()));
    FloatRect beyond = item.Frame();
    // Two steps past where the item stopped must already leave the page, so it stopped within two
    // pixels of the limit.
    beyond.x += float(further.x() * 2);
    beyond.y += float(further.y() * 2);
    QVERIFY(!ReachesIntoPage(beyond, degrees, canvas.size()));
  }

  void arrowKeysStopAtTheEdgeToo() {
    SelectedItem item(false, 0);
    Canvas& canvas = *item.f.canvas;
    // Sixty shift-left presses push the 160-wide item, starting at x 100, far past the left edge.
    for (int i = 0; i < 60; ++i) QTest::keyClick(&canvas, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(ReachesIntoPage(item.Frame(), 0, canvas.size()));
    const float right = item.Frame().x + item.Frame().width;
    // The right edge ends between kPageGrip and one pixel more, so the clamp leaves exactly that
    // much of the item on the page.
    QVERIFY(right >= float(kPageGrip) && right <= float(kPageGrip + 1));
  }

  // Opaque colours, among them black, so the handles are tested on both light and dark photos.
  void handlesStandOutOnAnyPhoto_data() {
    QTest::addColumn<QRgb>("photo");
    QTest::newRow("green") << QRgb(0xFF00FF00);
    QTest::newRow("yellow") << QRgb(0xFFFFFF00);
    QTest::newRow("red") << QRgb(0xFFFF0000);
    QTest::newRow("black") << QRgb(0xFF000000);
  }
  void handlesStandOutOnAnyPhoto() {
    QFETCH(QRgb, photo);
    const EdgeRect frame{20, 20, 80, 70};
    // Handle squares for the frame, including the upper centre handle.
    const std::vector<QRect> handles = LayoutHandleRects(frame, kUpperCentreHandle);
    // Both handle colours, one for the frame overlay and one for placement, must stand out on each
    // photo colour.
    for (const QRgb color : {kFrameHandleColor, kPlacementColor}) {
      QImage image(100, 100, QImage::Format_ARGB32);
      image.fill(photo);
      {
        // The painter is scoped so that painting ends before the pixels are read.
        QPainter painter(&image);
        DrawHandleFrame(painter, frame, handles, color, kUpperCentreHandle);
      }
      // Around every handle, and along the frame's line, some pixels differ plainly from the
      // photo.
      const auto standsOut = [&](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
          for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The sum of the channel differences, from 0 to 765. For example, a white pixel on the
            // black photo scores 765, well over 200.
            const int distance = std::abs(qRed(p) - qRed(photo)) +
                                 std::abs(qGreen(p) - qGreen(photo)) +
                                 std::abs(qBlue(p) - qBlue(photo));
            if (distance > 200) return true;
          }
        }
        return false;
      };
      // Each square widened by one pixel on every side, so a dark or light border around the
      // handle also counts.
      for (const QRect& handle : handles) QVERIFY(standsOut(handle.adjusted(-1, -1, 1, 1)));
      // Rows 19 to 21 straddle the frame's top edge at y 20; x runs from 40 to 49.
      QVERIFY(standsOut(QRect(40, 19, 10, 3)));  // a stretch of the top line
    }
  }
};

PICTAVO_TEST(GestureSafetyTest);
#include "gestures_test.moc"
