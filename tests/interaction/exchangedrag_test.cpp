/*
 * Tests when pressing and moving a photo starts an exchange drag: on a filled Grid or Classic cell
 * once the pointer goes past 5 pixels, never on an empty cell, and on a Free photo only with
 * exactly Shift or Ctrl and the left button alone. DragRecorder takes the place of the platform
 * drag loop through CPhotoDropSource's runner hook. It records each drag's text, which the tests
 * expect to be the item's index, "*" and its path. It answers IgnoreAction to every drag.
 */
#include "interaction/cselectdlg.h"
#include "library/photodropsource.h"
#include "pointersupport.h"
#include "support/testregistry.h"

#include <QDrag>
#include <QTest>

using namespace pictavo;
using namespace pointertest;
using testsupport::CanvasFixture;

namespace {

// Stands in for the platform's drag loop while it lives and keeps the text of each drag.
struct DragRecorder {
  DragRecorder() {
    // The lambda captures this, so the recorder has to outlive every drag it records.
    CPhotoDropSource::SetDragRunner([this](QDrag& drag) {
      texts.append(drag.mimeData()->text());
      return Qt::IgnoreAction;
    });
  }
  // Clearing the runner on destruction keeps later drags from calling into a recorder that is
  // gone.
  ~DragRecorder() { CPhotoDropSource::SetDragRunner(nullptr); }
  QStringList texts;
};

}  // namespace

// Dragging a pressed photo more than 5 pixels offers it for an exchange with another photo.
class ExchangeDragTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void gridDragStartsBeyondFivePixels_data() {
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("started");
    // A move of 5 on each axis starts nothing; 6 on a single axis is enough.
    QTest::newRow("5 and 5") << QPoint(5, 5) << false;
    QTest::newRow("-5 and -5") << QPoint(-5, -5) << false;
    QTest::newRow("6 right") << QPoint(6, 0) << true;
    QTest::newRow("6 up") << QPoint(0, -6) << true;
  }
  void gridDragStartsBeyondFivePixels() {
    QFETCH(QPoint, offset);
    QFETCH(bool, started);
    CanvasFixture f;
    f.FillCell(2, QStringLiteral("a.png"));
    DragRecorder drags;
    const QPoint press = Centre(f.canvas->collage.gridPhotos[2]->frame);
    Press(f.canvas.get(), press);
    Move(f.canvas.get(), press + offset);
    const QString payload = QStringLiteral("2*") + f.canvas->collage.gridPhotos[2]->path;
    QCOMPARE(drags.texts, started ? QStringList{payload} : QStringList{});
    // Once the drag takes over, photoPressed is cleared; below the threshold the press is still
    // held.
    QCOMPARE(f.canvas->photoPressed, started ? 0 : 1);
  }

  void emptyCellNeverStartsADrag() {
    CanvasFixture f;
    DragRecorder drags;
    const QPoint press = Centre(f.canvas->collage.gridPhotos[4]->frame);
    Press(f.canvas.get(), press);
    // Pressing an empty Grid cell opens the photo select dialog rather than arming a drag.
    QVERIFY(f.canvas->selectDlg->isVisible());
    Move(f.canvas.get(), press + QPoint(30, 30));
    QVERIFY(drags.texts.isEmpty());
  }

  void classicCellDragsToo() {
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 3);
    f.canvas->collage.classicPhotos[1]->SetImage(f.Photo(QStringLiteral("c.png"), 40, 30),
                                                 PhotoDrawContext::ForScreen(f.canvas->collage));
    DragRecorder drags;
    const QPoint press = Centre(f.canvas->collage.classicPhotos[1]->frame);
    Press(f.canvas.get(), press);
    // 8 pixels down is past the threshold. The payload begins with the Classic cell's index, 1.
    Move(f.canvas.get(), press + QPoint(0, 8));
    QCOMPARE(drags.texts,
             QStringList{QStringLiteral("1*") + f.canvas->collage.classicPhotos[1]->path});
  }

  void freeDragExchangesOnlyWithShiftOrCtrl_data() {
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("started");
    QTest::newRow("shift") << int(Qt::ShiftModifier) << int(Qt::LeftButton) << true;
    QTest::newRow("ctrl") << int(Qt::ControlModifier) << int(Qt::LeftButton) << true;
    // Both keys together, or a second button held, start no drag.
    QTest::newRow("shift and ctrl")
        << int(Qt::ShiftModifier | Qt::ControlModifier) << int(Qt::LeftButton) << false;
    QTest::newRow("shift, right button held")
        << int(Qt::ShiftModifier) << int(Qt::LeftButton | Qt::RightButton) << false;
    QTest::newRow("no key") << int(Qt::NoModifier) << int(Qt::LeftButton) << false;
  }
  void freeDragExchangesOnlyWithShiftOrCtrl() {
    QFETCH(int, keys);
    QFETCH(int, buttons);
    QFETCH(bool, started);
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 80, 60}, {300, 300, 80, 60}});
    DragRecorder drags;
    Press(f.canvas.get(), QPoint(140, 130));
    Move(f.canvas.get(), QPoint(150, 130), Qt::MouseButtons(buttons), Qt::KeyboardModifiers(keys));
    QCOMPARE(drags.texts.size(), started ? 1 : 0);
    // Only a plain drag moves the photo.
    const bool moved = f.canvas->collage.freePhotos[0]->frame.x != 100;
    // Every row with a key held leaves the photo at x 100, whether or not a drag started.
    QCOMPARE(moved, keys == Qt::NoModifier);
  }
};

PICTAVO_TEST(ExchangeDragTest);
#include "exchangedrag_test.moc"
