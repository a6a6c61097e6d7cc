/*
 * Checks Canvas's stack reordering of Free photos, and the Grid's shuffle, relayout and drop
 * handling, each test on its own CanvasFixture. Each test sets selectedIndex or cell contents
 * directly, calls one Canvas method, and reads the photo lists back through PhotoNames. The
 * data-driven operations test starts every row from the same five-photo stack ABCDE, so each row's
 * expected order and selection can be traced by hand.
 */
#include "model/canvas.h"
#include "model/collagerandom.h"
#include "platform/privatemessages.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QTest>

using namespace pictavo;
using testsupport::CanvasFixture;
using testsupport::PhotoNames;

// Registered so that StackOperation can serve as a QTest data column in operations_data.
Q_DECLARE_METATYPE(StackOperation)

namespace {

// Five Free photos A B C D E, A at the bottom.
void MakeFreeStack(CanvasFixture& f) {
  f.canvas->collage.freePhotos.clear();
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    auto item = std::make_unique<CImgRect>();
    item->frame = {10, 10, 50, 50};
    // Each index is set to the photo's position before it is pushed, so the stack starts with
    // index equal to position; operations checks that this still holds after reordering.
    item->index = static_cast<int>(f.canvas->collage.freePhotos.size());
    item->SetImage(f.Photo(QString::fromLatin1(name) + QStringLiteral(".png"), 30, 30),
                   PhotoDrawContext::ForScreen(f.canvas->collage));
    f.canvas->collage.freePhotos.push_back(std::move(item));
  }
  f.canvas->collage.style = CollageStyle::Free;
}

}  // namespace

// Moving the selected Free photo in the stack, and the Grid's shuffle.
class StackOrderTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void operations_data() {
    QTest::addColumn<StackOperation>("operation");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("selectedAfter");
    // With C (index 2) selected, OneUp swaps it with D to give ABDCE and the selection follows it
    // to 3, while ToTop moves it past D and E to 4.
    QTest::newRow("one up (\"Move to Front\")") << StackOperation::OneUp << 2 << "ABDCE" << 3;
    QTest::newRow("to top (\"Move Forward\")") << StackOperation::ToTop << 2 << "ABDEC" << 4;
    QTest::newRow("one down (\"Move to Back\")") << StackOperation::OneDown << 2 << "ACBDE" << 1;
    QTest::newRow("to bottom (\"Move Backward\")") << StackOperation::ToBottom << 2 << "CABDE" << 0;
    // At either end of the stack, and with no selection (-1), both the order and the selection
    // stay as they were.
    QTest::newRow("up from the top") << StackOperation::OneUp << 4 << "ABCDE" << 4;
    QTest::newRow("to top from the top") << StackOperation::ToTop << 4 << "ABCDE" << 4;
    QTest::newRow("down from the bottom") << StackOperation::OneDown << 0 << "ABCDE" << 0;
    QTest::newRow("no selection") << StackOperation::ToBottom << -1 << "ABCDE" << -1;
  }
  void operations() {
    QFETCH(StackOperation, operation);
    QFETCH(int, selected);
    QFETCH(QString, order);
    QFETCH(int, selectedAfter);
    CanvasFixture f;
    MakeFreeStack(f);
    f.canvas->selectedIndex = selected;
    f.canvas->ChangeStackOrder(operation);
    QString names;
    // Only the first letter of each file name is kept, so the stack reads as a short string such
    // as ABDCE.
    for (const QString& name : PhotoNames(f.canvas->collage.freePhotos)) names += name.left(1);
    QCOMPARE(names, order);
    QCOMPARE(f.canvas->selectedIndex, selectedAfter);
    for (size_t i = 0; i < f.canvas->collage.freePhotos.size(); ++i) {
      QCOMPARE(f.canvas->collage.freePhotos[i]->index, int(i));
    }
  }

  void cellsDoNotMove() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("a.png"));
    f.canvas->selectedIndex = 0;
    // Grid cells keep their place: ToTop on a selected cell leaves the Grid list as it was.
    f.canvas->ChangeStackOrder(StackOperation::ToTop);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos).first(), QStringLiteral("a.png"));
  }

  void gridShuffleExchangesFramesOnly() {
    CanvasFixture f;
    for (int k = 0; k < 20; ++k) f.FillCell(k, QStringLiteral("p%1.png").arg(k), 30, 20);
    const QStringList names = PhotoNames(f.canvas->collage.gridPhotos);
    const FloatRect last = f.canvas->collage.gridPhotos.back()->frame;
    // A fixed seed makes the shuffle come out the same on every run, so moved > 0 gives the same
    // result each time.
    SeedCollageRandom(3);
    f.canvas->ShuffleGrid();
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos), names);   // list order and photos stay
    QCOMPARE(f.canvas->collage.gridPhotos.back()->frame, last);  // the last cell never takes part
    int moved = 0;
    // Cell k lies in layout row k / 5, whose top is y = 5 + 123 * row; cell 7 in row 1 belongs at
    // y = 128, and a cell counts as moved when its y differs.
    for (int k = 0; k < 20; ++k)
      moved += f.canvas->collage.gridPhotos[size_t(k)]->frame.y != 5 + 123 * (k / 5);
    QVERIFY(moved > 0);
    f.canvas->LayoutGrid(LayoutMode::Relayout);  // the next layout puts every cell back
    QCOMPARE(f.canvas->collage.gridPhotos[7]->frame, (FloatRect{203, 128, 94, 118}));
  }

  void gridShuffleOfOneOrTwoCellsMovesNothing_data() {
    QTest::addColumn<int>("cols");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
  }
  void gridShuffleOfOneOrTwoCellsMovesNothing() {
    QFETCH(int, cols);
    CanvasFixture f;
    f.canvas->collage.gridRows = 1;
    f.canvas->collage.gridCols = cols;
    // One row of one or two cells with the last cell left out leaves at most one cell to shuffle,
    // so the first frame cannot change.
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    const FloatRect first = f.canvas->collage.gridPhotos[0]->frame;
    f.canvas->ShuffleGrid();
    QCOMPARE(f.canvas->collage.gridPhotos[0]->frame, first);
  }

  void droppedPhotosArriveAsAPostedEvent() {
    CanvasFixture f;
    f.canvas->dropTargetIndex = 3;
    // postEvent only queues the drop for cell 3; the photo is placed once ProcessEvents runs the
    // event loop.
    QCoreApplication::postEvent(f.canvas.get(),
                                new PhotosDroppedEvent(f.Photo(QStringLiteral("late.png"), 30, 20)));
    QVERIFY(f.canvas->collage.gridPhotos[3]->path.isEmpty());  // not before the event loop runs
    CanvasFixture::ProcessEvents();
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos)[3], QStringLiteral("late.png"));
  }
};

PICTAVO_TEST(StackOrderTest);
#include "stack_test.moc"
