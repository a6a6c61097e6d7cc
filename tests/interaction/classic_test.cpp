/*
 * Tests the Classic page: the right-click cell menu and its split and merge commands, the overlay
 * that lies over a cut and drags it, and the repaint message widened by the shadow. Frame builds
 * the whole main window, so the ribbon's Num edit can be checked against the cell count.
 * TwoCellPage shows a bare 210 x 210 Canvas whose root is cut once by a horizontal line.
 * Right-clicks are answered through the support helper; everything else is synthetic pointer
 * events sent to the canvas or to its split overlay.
 */
#include "interaction/cellmenu.h"
#include "interaction/csplitadjust.h"
#include "model/collagerandom.h"
#include "platform/privatemessages.h"
#include "pointersupport.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonedit.h"
#include "support/cellmenuanswer.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QMenu>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;
using namespace pointertest;
using testsupport::CanvasFixture;

namespace {

// Right-clicks the canvas at `point` and answers the menu, if one comes, with `command`.
bool RightClick(Canvas& canvas, QPoint point, int command) {
  // Returns whether a menu came. Command 0 is passed where a test only asks that question.
  return testsupport::RightClickAndChoose(canvas, point, command);
}

// The real main window, so that the view keeps the Classic "Num:" edit.
struct Frame {
  explicit Frame(int cells) {
    // WA_DontShowOnScreen lets the window count as shown, with layout and events running, without
    // it appearing on screen.
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    QCoreApplication::processEvents();
    // Num is written before the Classic command is emitted, and the page opens with that many
    // cells (Frame(2) reads back Num 2).
    SetNum(cells);
    Q_EMIT frame.Ribbon().CommandTriggered(ID_BUTTON_CLASSIC);
  }
  Canvas& canvas() { return frame.View().GetCanvas(); }
  void SetNum(int n) {
    frame.Ribbon().Find<ribbon::RibbonEdit>(ID_SPIN_NUM_CLASIC)->SetText(QString::number(n));
  }
  // Reads the edit back as a number, so it shows what the page last wrote there after a split or a
  // merge.
  int Num() { return frame.Ribbon().Find<ribbon::RibbonEdit>(ID_SPIN_NUM_CLASIC)->Text().toInt(); }

  CMainFrame frame;
};

bool Enabled(QMenu& menu, int command) {
  // Menu actions carry their command id in data(). An id with no action counts as disabled.
  for (QAction* action : menu.actions()) {
    if (action->data().toInt() == command) return action->isEnabled();
  }
  return false;
}

// A shown 210 x 210 Classic page of two cells: the root (200 x 200 with the default spacing)
// cut by a horizontal line.
struct TwoCellPage {
  explicit TwoCellPage(int spacing = 5) {
    canvas.resize(210, 210);
    canvas.show();
    // At the default spacing of 5, the root fills 200 x 200 inside the 210 x 210 canvas, at (5,
    // 5).
    canvas.collage.spacingX = canvas.collage.spacingY = spacing;
    // Seeds the collage's random choices with 7 before EnterClassic(2) builds the two cells.
    SeedCollageRandom(7);
    canvas.EnterClassic(2);
    CanvasFixture::ProcessEvents();
  }
  CMulitRect& root() { return *canvas.collage.splitRoot; }
  // Hovers over the cut, which lays the split-line overlay over the root.
  CSplitAdjust& HoverTheLine() {
    // The move is made with no button at x 100, on the top row of the cut's band, and lands on the
    // canvas.
    Move(&canvas, QPoint(100, root().GetSplitBand()->top), Qt::NoButton);
    return *canvas.splitAdjust;
  }

  Canvas canvas;
};

// Records the area of every paint of a widget.
struct PaintRecorder : QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    // Unites the areas of all paint events, so an update split into several paints still gives one
    // bounding rectangle. Returning false lets the widget paint as usual.
    if (event->type() == QEvent::Paint) painted |= static_cast<QPaintEvent*>(event)->rect();
    return false;
  }
  QRect painted;
};

}  // namespace

// The Classic page: its cell menu, the split line overlay and the repaint message.
class ClassicInteractionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cutNeedsMoreThanTwelvePixels_data() {
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("leftRight");
    QTest::addColumn<bool>("topBottom");
    // A split across a side needs more than 12 pixels on it: 12.0 disables it, 12.5 enables it.
    // Merge is enabled in every row.
    QTest::newRow("12.0 wide") << 12.0f << 50.0f << false << true;
    QTest::newRow("12.5 wide") << 12.5f << 50.0f << true << true;
    QTest::newRow("12.0 high") << 50.0f << 12.0f << true << false;
    QTest::newRow("12.5 high") << 50.0f << 12.5f << true << true;
  }
  void cutNeedsMoreThanTwelvePixels() {
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(bool, leftRight);
    QFETCH(bool, topBottom);
    CImgRect cell;
    cell.isCell = 1;
    cell.frame = {10, 10, width, height};
    QMenu menu;
    FillCellMenu(menu, cell);
    QCOMPARE(menu.actions().size(), 3);
    QCOMPARE(menu.actions()[0]->text(), QStringLiteral("Split L/R"));
    QCOMPARE(Enabled(menu, ID_SPLIT_LEFT_RIGHT), leftRight);
    QCOMPARE(Enabled(menu, ID_SPLIT_TOP_BOTTOM), topBottom);
    QVERIFY(Enabled(menu, ID_MERGE_CELL));
  }

  void onlyClassicCellsHaveAMenu() {
    CanvasFixture f;
    const QPoint cell = Centre(f.canvas->collage.gridPhotos[0]->frame);
    // A Grid cell and a Free photo open no menu. A Classic cell does, without selecting it
    // (selectedIndex stays -1) and without changing the count of 3.
    QVERIFY(!RightClick(*f.canvas, cell, 0));
    testsupport::EnterFree(*f.canvas, 3);
    QVERIFY(!RightClick(*f.canvas, Centre(f.canvas->collage.freePhotos[0]->frame), 0));
    testsupport::EnterClassic(*f.canvas, 3);
    QVERIFY(RightClick(*f.canvas, Centre(f.canvas->collage.classicPhotos[0]->frame), 0));
    QCOMPARE(f.canvas->selectedIndex, -1);
    QCOMPARE(f.canvas->GetPhotoCount(), 3);
  }

  void splitFromTheMenuAddsACellAndTellsTheNumBox() {
    Frame f(2);
    Canvas& canvas = f.canvas();
    QCOMPARE(f.Num(), 2);
    const QPoint point = Centre(canvas.collage.classicPhotos[0]->frame);
    QVERIFY(RightClick(canvas, point, ID_SPLIT_LEFT_RIGHT));
    QCOMPARE(canvas.GetPhotoCount(), 3);
    QCOMPARE(f.Num(), 3);
    // Looks for the split node whose first child holds the cell that was right-clicked.
    const CMulitRect* cut = nullptr;
    for (const auto& node : canvas.collage.splitNodes) {
      if (node->isSplit && node->first &&
          node->first->photo == canvas.collage.classicPhotos[0].get()) {
        cut = node.get();
      }
    }
    QVERIFY(cut);
    // Split L/R makes a vertical cut.
    QCOMPARE(cut->orientation, kVerticalCut);
    // The gap of 5 is shared unevenly, 3 on the first side and 2 on the second.
    QCOMPARE(cut->gap, 5);
    QCOMPARE(cut->first->halfGap, 3);
    QCOMPARE(cut->second->halfGap, 2);
  }

  void mergeWithALeafGivesItsPhotoTheWholeParent() {
    Frame f(2);
    Canvas& canvas = f.canvas();
    QTemporaryDir dir;
    canvas.collage.classicPhotos[0]->SetImage(
        fixtures::WritePhoto(dir.path(), QStringLiteral("kept.png"), 60, 40),
        PhotoDrawContext::ForScreen(canvas.collage));
    const QPoint point = Centre(canvas.collage.classicPhotos[0]->frame);
    QVERIFY(RightClick(canvas, point, ID_SPLIT_TOP_BOTTOM));
    // Through the split the first cell keeps its photo; the new, empty cell is last in
    // classicPhotos.
    CImgRect* kept = canvas.collage.classicPhotos[0].get();
    CMulitRect* leaf = nullptr;
    for (const auto& node : canvas.collage.splitNodes) {
      if (!node->isSplit && node->photo == canvas.collage.classicPhotos.back().get())
        leaf = node.get();
    }
    QVERIFY(leaf && leaf->parent && leaf->parent->first->photo == kept);
    const EdgeRect whole = leaf->parent->rect;
    // Merging the new empty cell gives the kept photo the parent's rectangle.
    QVERIFY(RightClick(canvas, QPoint(leaf->rect.left + 2, leaf->rect.top + 2), ID_MERGE_CELL));
    QCOMPARE(canvas.GetPhotoCount(), 2);
    QCOMPARE(f.Num(), 2);
    QCOMPARE(kept->frame, (FloatRect{float(whole.left), float(whole.top), float(whole.Width()),
                                     float(whole.Height())}));
    // The merge renumbers the remaining cells 0..n-1, with no hole where the removed cell was.
    for (size_t i = 0; i < canvas.collage.classicPhotos.size(); ++i) {
      QCOMPARE(canvas.collage.classicPhotos[i]->index, int(i));
    }
  }

  void hoverOverTheCutShowsItsLine() {
    TwoCellPage page;
    CSplitAdjust& overlay = page.HoverTheLine();
    QVERIFY(overlay.isVisible());
    QCOMPARE(overlay.node, page.canvas.collage.splitRoot);
    // The overlay covers the root's whole rectangle, not just the line.
    QCOMPARE(overlay.geometry(), QRect(5, 5, 200, 200));
    QCOMPARE(page.canvas.cursor().shape(), Qt::SizeVerCursor);
    // Beside the line the overlay goes away but keeps its node.
    Move(&overlay, QPoint(100, 20), Qt::NoButton);
    QVERIFY(!overlay.isVisible());
    QCOMPARE(overlay.node, page.canvas.collage.splitRoot);
  }

  void releaseStoresTheRatioOfTheLine() {
    TwoCellPage page;
    CSplitAdjust& overlay = page.HoverTheLine();
    const int top = overlay.lineRect.top;
    Press(&overlay, QPoint(50, top));
    QCOMPARE(overlay.dragging, 1);
    Move(&overlay, QPoint(50, 99));
    QCOMPARE(overlay.lineRect.top, 99);
    Release(&overlay, QPoint(50, 99));
    // The cut now lies at the root's top plus half its 200 height.
    QCOMPARE(page.root().ratio, 0.5);
    QVERIFY(!overlay.isVisible());
    // The cells were laid out again at the new cut, their photos fitted to them.
    const CMulitRect& first = *page.root().first;
    // The first cell ends short of the cut by its half gap: 5 + 100 - halfGap.
    QCOMPARE(first.rect.bottom, 5 + 100 - first.halfGap);
    QCOMPARE(first.photo->frame.height, float(first.rect.Height()));
  }

  void fastDragPastTheLimitStopsAtIt_data() {
    QTest::addColumn<int>("direction");  // 1 down, -1 up
    QTest::addColumn<int>("beyond");     // how far past the limit the pointer goes at once
    for (const int direction : {1, -1}) {
      for (const int beyond : {0, 1, 40, 1000}) {
        QTest::addRow("%s, %d past", direction > 0 ? "down" : "up", beyond) << direction << beyond;
      }
    }
  }
  void fastDragPastTheLimitStopsAtIt() {
    QFETCH(int, direction);
    QFETCH(int, beyond);
    TwoCellPage page;
    CSplitAdjust& overlay = page.HoverTheLine();
    const CMulitRect& first = *page.root().first;
    const CMulitRect& second = *page.root().second;
    // The line may go until the cell it moves into is 5 pixels high.
    const int room = direction > 0 ? second.rect.Height() - 5 : first.rect.Height() - 5;
    const int top = overlay.lineRect.top;
    Press(&overlay, QPoint(50, top));
    Move(&overlay, QPoint(50, top + direction * (room + beyond)));
    // However far the pointer jumps past the limit, the line stops at it, and the cell it moved
    // into is left exactly 5 high.
    QCOMPARE(overlay.lineRect.top, top + direction * room);
    QCOMPARE((direction > 0 ? second : first).rect.Height(), 5);
    // Coming back, the line moves again only once the pointer reaches it.
    Move(&overlay, QPoint(50, top + direction * (room + beyond / 2)));
    // Half of `beyond` back is still at or past the limit (0 for beyond 0 or 1), so the line stays
    // put.
    QCOMPARE(overlay.lineRect.top, top + direction * room);
    // Ten pixels inside the limit, the pointer is back on its side, and the line follows it
    // exactly.
    Move(&overlay, QPoint(50, top + direction * (room - 10)));
    QCOMPARE(overlay.lineRect.top, top + direction * (room - 10));
    Release(&overlay, QPoint(50, top + direction * (room - 10)));
  }

  void clickOnTheLineKeepsEveryCrop_data() {
    QTest::addColumn<int>("wobble");  // a move away and back before the release
    QTest::newRow("plain click") << 0;
    QTest::newRow("there and back") << 3;
  }
  void clickOnTheLineKeepsEveryCrop() {
    QFETCH(int, wobble);
    TwoCellPage page;
    QTemporaryDir dir;
    const QString photo = fixtures::WritePhoto(dir.path(), QStringLiteral("p.png"), 300, 200);
    for (const auto& cell : page.canvas.collage.classicPhotos) {
      cell->SetImage(photo, PhotoDrawContext::ForScreen(page.canvas.collage));
      cell->source = QRect(10, 20, 60, 50);  // cropped by hand
    }
    const double ratio = page.root().ratio;
    CSplitAdjust& overlay = page.HoverTheLine();
    const QPoint on(50, overlay.lineRect.top);
    Press(&overlay, on);
    if (wobble) {
      Move(&overlay, on + QPoint(0, wobble));
      Move(&overlay, on);
    }
    Release(&overlay, on);
    // A plain click, or a move that returns to where it began, leaves the ratio unchanged and
    // recomputes no cell's source rectangle.
    QCOMPARE(page.root().ratio, ratio);
    for (const auto& cell : page.canvas.collage.classicPhotos)
      QCOMPARE(cell->source, QRect(10, 20, 60, 50));
  }

  void theWholeGapTakesTheLine_data() {
    QTest::addColumn<int>("across");  // from the upper cell's bottom edge
    for (int across = 0; across < 12; ++across) QTest::addRow("%d", across) << across;
  }
  void theWholeGapTakesTheLine() {
    QFETCH(int, across);
    TwoCellPage page(12);
    const CMulitRect& root = page.root();
    // With spacing 12, the gap between the two cells is 12 rows. Each row is one data case.
    QCOMPARE(root.second->rect.top - root.first->rect.bottom, 12);
    const QPoint inGap(100, root.first->rect.bottom + across);
    Move(&page.canvas, inGap, Qt::NoButton);
    CSplitAdjust& overlay = *page.canvas.splitAdjust;
    QVERIFY(overlay.isVisible());
    QCOMPARE(overlay.node, &root);
    // Overlay events take overlay coordinates, so the canvas point is shifted by the overlay's
    // position.
    Press(&overlay, inGap - overlay.pos());
    QCOMPARE(overlay.dragging, 1);
    Move(&overlay, inGap - overlay.pos() + QPoint(0, 10));
    // inGap.y() - across is the old bottom. It moves by exactly the drag's 10 pixels, whichever
    // gap row was pressed.
    QCOMPARE(root.first->rect.bottom, inGap.y() - across + 10);
    Release(&overlay, inGap - overlay.pos() + QPoint(0, 10));
    // Beside the gap, inside a cell, nothing takes the line.
    Move(&page.canvas, QPoint(100, root.first->rect.bottom - 2), Qt::NoButton);
    QVERIFY(!overlay.isVisible());
  }

  void repaintMessageGrowsByTheShadow() {
    Canvas canvas;
    canvas.resize(300, 300);
    canvas.show();
    // Waits for the window to be exposed, so that update requests turn into real paint events.
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    CanvasFixture::ProcessEvents();
    canvas.collage.shadowOffsetX = -7;
    canvas.collage.shadowOffsetY = 5;
    PaintRecorder recorder;
    canvas.installEventFilter(&recorder);
    QCoreApplication::postEvent(&canvas, new CanvasRepaintEvent(QRect(10, 10, 10, 10)));
    // The message is posted, and its paint comes later, hence the polling wait.
    QTRY_VERIFY(!recorder.painted.isNull());
    // The 10 x 10 area spans 10..19. Each side grows by the shadow's absolute offset, 7 across and
    // 5 down: x runs from 3 to 26 and y from 5 to 24.
    QCOMPARE(recorder.painted, QRect(QPoint(3, 5), QPoint(26, 24)));
  }
};

PICTAVO_TEST(ClassicInteractionTest);
#include "classic_test.moc"
