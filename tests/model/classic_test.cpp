/*
 * Checks the Classic layout, a tree of CMulitRect nodes that cuts the page into cells, each leaf
 * showing one CImgRect of classicPhotos. Low-level tests cut nodes directly. Canvas-level tests
 * enter Classic and then build, relayout, shuffle, split, merge or remove cells. After each change
 * TreeFault walks splitRoot and matches it against splitNodes and classicPhotos. The collage
 * random generator is seeded, through Remake and SeedNextCutAt, so that cut ratios, and thus every
 * expected rectangle, are the same on each run.
 */
#include "model/canvas.h"
#include "model/collagerandom.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QTest>

#include <map>
#include <memory>
#include <set>

using namespace pictavo;
using testsupport::CanvasFixture;
using testsupport::PhotoNames;

namespace {

// The root rectangle of a 500 x 500 window with no margins and the default spacing of 5.
constexpr EdgeRect kRoot500{5, 5, 495, 495};

// Converts edges to origin plus size: {5,5,495,495} becomes x 5, y 5, width 490, height 490.
FloatRect FrameOf(const EdgeRect& r) {
  return {float(r.left), float(r.top), float(r.Width()), float(r.Height())};
}

// Truncates the float frame to whole pixels, the size a cell's cached crop is compared with.
QSize SizeOf(const FloatRect& frame) { return QSize(int(frame.width), int(frame.height)); }

// Seeds the generator so that the next cut is made at percent / 100.
void SeedNextCutAt(int percent) {
  // Tries seeds from 1 up until the first draw, scaled as 20 * u + 45 and truncated, equals
  // percent. For example u = 0.25 gives 50. The search only ends for percents that expression can
  // produce; the tests use 45 to 64.
  for (unsigned seed = 1;; ++seed) {
    SeedCollageRandom(seed);
    if (Trunc(CollageUniform() * 20 + 45) == percent) {
      // Seeds again with the found seed so that the matching draw is the next one the layout
      // makes.
      SeedCollageRandom(seed);
      return;
    }
  }
}

// A new mosaic of `count` cells made from a fixed seed.
void Remake(Canvas& canvas, int count, unsigned seed) {
  // The same seed gives the same cuts, so a test can rebuild a known mosaic or, with another seed,
  // a different one.
  SeedCollageRandom(seed);
  canvas.collage.photoCount = count;
  canvas.LayoutClassic(LayoutMode::CountChanged);
}

void GivePhoto(CanvasFixture& f, int cell, const QString& name) {
  // at() stops on a cell index outside classicPhotos instead of reading past the list.
  f.canvas->collage.classicPhotos.at(static_cast<size_t>(cell))
      ->SetImage(f.Photo(name, 40, 30), PhotoDrawContext::ForScreen(f.canvas->collage));
}

QString Describe(const EdgeRect& r) {
  return QStringLiteral("(%1,%2,%3,%4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

// What is wrong below `node`: an inner node must be cut in two parts that span it with the
// node's gap between them at its ratio; a leaf must show a photo framed by its rectangle.
QString SubtreeFault(const CMulitRect& node, const std::set<const CMulitRect*>& listed,
                     std::map<const CImgRect*, int>& shown, size_t& reached) {
  // Each node reached must be in splitNodes; with the count check in TreeFault this shows the list
  // and the tree hold the same nodes.
  if (!listed.count(&node)) return QStringLiteral("a node of the tree is not in splitNodes");
  ++reached;
  if (!node.isSplit) {
    if (!node.photo) return QStringLiteral("leaf %1 shows no photo").arg(Describe(node.rect));
    if (!(node.photo->frame == FrameOf(node.rect))) {
      return QStringLiteral("the photo of leaf %1 is framed elsewhere").arg(Describe(node.rect));
    }
    // Counts how many leaves show each cell, so a cell shown twice or not at all is found after
    // the walk.
    ++shown[node.photo];
    return {};
  }
  const CMulitRect* a = node.first;
  const CMulitRect* b = node.second;
  const QString at = Describe(node.rect);
  if (!a || !b) return QStringLiteral("inner node %1 lacks a child").arg(at);
  if (a->parent != &node || b->parent != &node) {
    return QStringLiteral("wrong parent under %1").arg(at);
  }
  if (node.photo) return QStringLiteral("inner node %1 shows a photo").arg(at);
  // Cut ratios come from draws between 0.45 and 0.64; the bounds leave slack for floating point.
  if (node.ratio < 0.449 || node.ratio > 0.641) {
    return QStringLiteral("ratio out of range at %1").arg(at);
  }
  if (a->gap != node.gap || b->gap != node.gap) {
    return QStringLiteral("gap not inherited under %1").arg(at);
  }
  // The first part takes the rounded-up half of the gap and the second the rest: a gap of 5 gives
  // 3 and 2.
  if (a->halfGap != (node.gap + 1) / 2 || a->halfGap + b->halfGap != node.gap) {
    return QStringLiteral("half gaps %1/%2 under %3").arg(a->halfGap).arg(b->halfGap).arg(at);
  }
  const EdgeRect& r = node.rect;
  bool spans = false;
  if (node.orientation == kHorizontalCut) {
    // The cut is truncated from the node's height. For the 500 root, 5 + trunc(490 * 0.5) = 250,
    // so the first part ends at 247 and the second starts at 252.
    const int cut = r.top + Trunc(r.Height() * node.ratio);
    spans = a->rect == EdgeRect{r.left, r.top, r.right, cut - a->halfGap} &&
            b->rect == EdgeRect{r.left, cut + b->halfGap, r.right, r.bottom};
  } else if (node.orientation == kVerticalCut) {
    const int cut = r.left + Trunc(r.Width() * node.ratio);
    spans = a->rect == EdgeRect{r.left, r.top, cut - a->halfGap, r.bottom} &&
            b->rect == EdgeRect{cut + b->halfGap, r.top, r.right, r.bottom};
  }
  // Reached too for an orientation that is neither cut, since spans then stays false.
  if (!spans) {
    return QStringLiteral("%1 cut %2 gives %3 and %4")
        .arg(at)
        .arg(node.orientation)
        .arg(Describe(a->rect), Describe(b->rect));
  }
  // Depth first, first child before second; the first fault found is the one reported.
  const QString fault = SubtreeFault(*a, listed, shown, reached);
  return fault.isEmpty() ? SubtreeFault(*b, listed, shown, reached) : fault;
}

// What is wrong with the Classic tree and list of `canvas`, empty when they agree: the tree
// tiles `root` minus the gaps, splitNodes holds exactly its nodes with the inner ones first,
// and every cell of the list, numbered by position, is shown by exactly one leaf.
QString TreeFault(const Canvas& canvas, const EdgeRect& root) {
  const SplitNodeList& nodes = canvas.collage.splitNodes;
  if (!canvas.collage.splitRoot) {
    // A tree with no root is only right when the node list and the cell list are empty too.
    return nodes.empty() && canvas.collage.classicPhotos.empty()
               ? QString()
               : QStringLiteral("nodes without a root");
  }
  if (canvas.collage.splitRoot->parent) return QStringLiteral("the root has a parent");
  if (!(canvas.collage.splitRoot->rect == root)) {
    return QStringLiteral("root at %1").arg(Describe(canvas.collage.splitRoot->rect));
  }
  std::set<const CMulitRect*> listed;
  bool leafSeen = false;
  for (const auto& node : nodes) {
    if (node->discarded) return QStringLiteral("a discarded node is kept");
    // Inner nodes must all come before the leaves in splitNodes.
    if (node->isSplit && leafSeen) return QStringLiteral("an inner node follows a leaf");
    leafSeen = leafSeen || !node->isSplit;
    listed.insert(node.get());
  }
  std::map<const CImgRect*, int> shown;
  size_t reached = 0;
  const QString fault = SubtreeFault(*canvas.collage.splitRoot, listed, shown, reached);
  if (!fault.isEmpty()) return fault;
  // Every node reached was found in listed, so a count that differs means splitNodes holds nodes
  // outside the tree.
  if (reached != nodes.size()) return QStringLiteral("splitNodes holds nodes outside the tree");
  if (shown.size() != canvas.collage.classicPhotos.size()) {
    return QStringLiteral("%1 leaves show photos, the list has %2")
        .arg(shown.size())
        .arg(canvas.collage.classicPhotos.size());
  }
  for (size_t k = 0; k < canvas.collage.classicPhotos.size(); ++k) {
    const CImgRect* cell = canvas.collage.classicPhotos[k].get();
    if (cell->index != int(k)) {
      return QStringLiteral("cell %1 has index %2").arg(k).arg(cell->index);
    }
    if (cell->isCell != 1) return QStringLiteral("cell %1 is not a cell").arg(k);
    // operator[] gives 0 for a cell no leaf shows, which is reported here as shown by 0 leaves.
    if (shown[cell] != 1) {
      return QStringLiteral("cell %1 is shown by %2 leaves").arg(k).arg(shown[cell]);
    }
  }
  return {};
}

// A lone node over `area` with `gap`, cut by a line of `orientation` at percent / 100.
struct CutNode {
  // The root is built with its gap, then cut with a forced orientation at the seeded ratio. Cut
  // adds the two children to nodes.
  CutNode(const EdgeRect& area, int gap, int orientation, int percent) {
    nodes.push_back(std::make_unique<CMulitRect>(area, gap));
    SeedNextCutAt(percent);
    root().Cut(orientation, nodes);
  }
  CMulitRect& root() { return *nodes.front(); }
  SplitNodeList nodes;
};

}  // namespace

// The Classic layout: its split tree, the layout modes, and splitting and merging cells.
class ClassicLayoutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void splitCutsAcrossTheLongerSide_data() {
    QTest::addColumn<EdgeRect>("area");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("orientation");  // -1: not cut
    QTest::addColumn<EdgeRect>("first");
    QTest::addColumn<EdgeRect>("second");
    QTest::addColumn<int>("firstHalfGap");

    // Split cuts across the longer side, and a square is cut top from bottom. The first half gap
    // of 5 is 3.
    QTest::newRow("square, odd gap") << kRoot500 << 5 << 50 << kHorizontalCut
                                     << EdgeRect{5, 5, 495, 247} << EdgeRect{5, 252, 495, 495} << 3;
    QTest::newRow("wide") << EdgeRect{0, 0, 600, 400} << 5 << 50 << kVerticalCut
                          << EdgeRect{0, 0, 297, 400} << EdgeRect{302, 0, 600, 400} << 3;
    // Height 401 at 0.64 gives trunc(256.64) = 256, and half gaps of 2 put the parts at 254 and
    // 258.
    QTest::newRow("tall, highest ratio")
        << EdgeRect{0, 0, 400, 401} << 4 << 64 << kHorizontalCut << EdgeRect{0, 0, 400, 254}
        << EdgeRect{0, 258, 400, 401} << 2;
    // 11 * 0.45 = 4.95 truncates to 4; with no gap both parts meet at 4. An 11-pixel side can be
    // cut, while a 10-pixel side, in the rows below, leaves the node uncut.
    QTest::newRow("smallest cuttable, no gap")
        << EdgeRect{0, 0, 11, 11} << 0 << 45 << kHorizontalCut << EdgeRect{0, 0, 11, 4}
        << EdgeRect{0, 4, 11, 11} << 0;
    QTest::newRow("10 wide") << EdgeRect{0, 0, 10, 400} << 5 << 50 << -1 << EdgeRect{} << EdgeRect{}
                             << 0;
    QTest::newRow("10 high") << EdgeRect{0, 0, 400, 10} << 5 << 50 << -1 << EdgeRect{} << EdgeRect{}
                             << 0;
  }

  void splitCutsAcrossTheLongerSide() {
    QFETCH(EdgeRect, area);
    QFETCH(int, gap);
    QFETCH(int, percent);
    QFETCH(int, orientation);
    SplitNodeList nodes;
    nodes.push_back(std::make_unique<CMulitRect>(area, gap));
    CMulitRect& node = *nodes.front();
    SeedNextCutAt(percent);

    // Split returns whether it cut; an uncut node adds no children and keeps its orientation at
    // -1.
    QCOMPARE(node.Split(nodes), orientation != -1);
    QCOMPARE(node.orientation, orientation);
    if (orientation == -1) {
      QCOMPARE(nodes.size(), size_t(1));
      QVERIFY(!node.isSplit && !node.first && !node.second);
      return;
    }
    QFETCH(EdgeRect, first);
    QFETCH(EdgeRect, second);
    QFETCH(int, firstHalfGap);
    QVERIFY(node.isSplit);
    QCOMPARE(node.ratio, percent / 100.0);
    QCOMPARE(nodes.size(), size_t(3));
    // The two children are appended after the node, at list positions 1 and 2.
    QCOMPARE(node.first, nodes[1].get());
    QCOMPARE(node.second, nodes[2].get());
    QCOMPARE(node.first->rect, first);
    QCOMPARE(node.second->rect, second);
    QCOMPARE(node.first->halfGap, firstHalfGap);
    QCOMPARE(node.second->halfGap, gap - firstHalfGap);
    QCOMPARE(node.first->parent, &node);
    QCOMPARE(node.second->gap, gap);
  }

  void splitBandStraddlesTheCut_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<EdgeRect>("band");
    // The band is two pixels around the cut, not the gap of 6. Height 200 at 0.5 puts the cut at
    // 120, so the band runs from 119 to 121.
    QTest::newRow("horizontal") << kHorizontalCut << EdgeRect{10, 119, 110, 121};
    QTest::newRow("vertical") << kVerticalCut << EdgeRect{59, 20, 61, 220};
  }

  void splitBandStraddlesTheCut() {
    QFETCH(int, orientation);
    QFETCH(EdgeRect, band);
    CutNode cut({10, 20, 110, 220}, 6, orientation, 50);
    QCOMPARE(cut.root().GetSplitBand(), std::optional<EdgeRect>(band));
    // A leaf has no cut and so no band.
    QCOMPARE(cut.root().first->GetSplitBand(), std::nullopt);
  }

  // A cut at the middle of 100 x 100 with no gap whose first part is cut again the same way
  // at 0.14, leaving a first leaf 7 pixels across.
  void dragRuleKeepsFivePixels_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("move");
    QTest::addColumn<bool>("allowed");
    for (const int orientation : {kHorizontalCut, kVerticalCut}) {
      const char* name = orientation == kHorizontalCut ? "horizontal" : "vertical";
      // The names give what the move leaves: the smallest leaf starts at 7, so -3 leaves 4 and -2
      // leaves 5. The other side starts 50 wide, so +45 leaves 5 and +46 leaves 4.
      QTest::addRow("%s, smallest leaf left 4", name) << orientation << -3 << false;
      QTest::addRow("%s, smallest leaf left 5", name) << orientation << -2 << true;
      QTest::addRow("%s, other side left 5", name) << orientation << 45 << true;
      QTest::addRow("%s, other side left 4", name) << orientation << 46 << false;
    }
  }

  void dragRuleKeepsFivePixels() {
    QFETCH(int, orientation);
    QFETCH(int, move);
    QFETCH(bool, allowed);
    CutNode tree({0, 0, 100, 100}, 0, orientation, 50);
    SeedNextCutAt(50);
    tree.root().first->Cut(orientation, tree.nodes);
    // Setting the ratio after Cut and laying out again makes the inner first leaf 50 * 0.14 = 7
    // pixels across.
    tree.root().first->ratio = 0.14;
    tree.root().Layout(tree.root().rect, 0);
    const bool horizontal = orientation == kHorizontalCut;
    QCOMPARE(tree.root().GetMinLeafSize(), horizontal ? QSize(100, 7) : QSize(7, 100));

    QCOMPARE(tree.root().CanMoveSplit(horizontal ? 0 : move, horizontal ? move : 0), allowed);
    // A move along the cut changes nothing across it.
    QVERIFY(tree.root().CanMoveSplit(horizontal ? -90 : 0, horizontal ? 0 : -90));
    // A leaf has no cut to move, so even a zero move is refused.
    QVERIFY(!tree.root().second->CanMoveSplit(0, 0));
  }

  void minLeafSizeStartsFrom5000() {
    // The smallest side reported never exceeds 5000, even for a leaf 6000 wide.
    const CMulitRect leaf({0, 0, 6000, 12}, 5);
    QCOMPARE(leaf.GetMinLeafSize(), QSize(5000, 12));
  }

  void layoutKeepGapsKeepsEachSidesGap() {
    CutNode cut({0, 0, 100, 100}, 5, kVerticalCut, 50);
    CImgRect item;
    cut.root().second->ShowPhoto(&item);
    // Unequal half gaps on the two sides, 10 and 0, show whether LayoutKeepGaps keeps each side's
    // own value.
    cut.root().first->halfGap = 10;
    cut.root().second->halfGap = 0;

    // The new width 200 moves the cut to 100; the first part ends 10 before it and the second
    // starts on it. The photo shown by the second leaf moves with it.
    cut.root().LayoutKeepGaps({0, 0, 200, 50});
    QCOMPARE(cut.root().first->rect, (EdgeRect{0, 0, 90, 50}));
    QCOMPARE(cut.root().second->rect, (EdgeRect{100, 0, 200, 50}));
    QCOMPARE(item.frame, (FloatRect{100, 0, 100, 50}));

    // Layout with a new gap of 4 sets both half gaps again to 2 and passes the gap down to the
    // children.
    cut.root().Layout({0, 0, 200, 50}, 4);
    QCOMPARE(cut.root().first->rect, (EdgeRect{0, 0, 98, 50}));
    QCOMPARE(cut.root().second->rect, (EdgeRect{102, 0, 200, 50}));
    QCOMPARE(cut.root().second->halfGap, 2);
    QCOMPARE(cut.root().second->gap, 4);
  }

  void buildGivesOneCellPerLeaf_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("cells");  // -1: fewer than asked for, as some cuts fail

    QTest::newRow("one") << 1 << 5 << 1;
    QTest::newRow("twenty") << 20 << 5 << 20;
    QTest::newRow("hundred") << 100 << 5 << 100;
    QTest::newRow("none") << 0 << 5 << 0;
    // Gaps of 100 leave a 300 by 300 root where many cuts fail. photoCount must then match the
    // cells actually made, not the count asked for.
    QTest::newRow("gaps too large") << 100 << 100 << -1;
  }

  void buildGivesOneCellPerLeaf() {
    QFETCH(int, count);
    QFETCH(int, spacing);
    QFETCH(int, cells);
    CanvasFixture f;
    f.canvas->collage.spacingX = f.canvas->collage.spacingY = spacing;
    testsupport::EnterClassic(*f.canvas, count);
    const Canvas& c = *f.canvas;
    // No margins, so the root is inset by the spacing on every side.
    const EdgeRect root{spacing, spacing, 500 - spacing, 500 - spacing};

    QCOMPARE(TreeFault(c, root), QString());
    QCOMPARE(c.collage.photoCount, int(c.collage.classicPhotos.size()));
    if (cells >= 0) {
      QCOMPARE(int(c.collage.classicPhotos.size()), cells);
    } else {
      QVERIFY(!c.collage.classicPhotos.empty() && int(c.collage.classicPhotos.size()) < count);
    }
    if (count > 0) QCOMPARE(c.collage.classicArea, root);
    if (count == 1) QCOMPARE(c.collage.classicPhotos[0]->frame, FrameOf(root));
  }

  void buildFillsTheCellsWithTheCarriedPhotos_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("more cells") << 5 << QStringList({"p0.png", "p1.png", "p2.png", "-", "-"});
    QTest::newRow("fewer cells") << 2 << QStringList({"p0.png", "p1.png"});
    QTest::newRow("no cell") << 0 << QStringList();
  }

  void buildFillsTheCellsWithTheCarriedPhotos() {
    QFETCH(int, count);
    QFETCH(QStringList, names);
    CanvasFixture f;
    // Photos filled before entering Classic are carried into its cells in order. Cells without a
    // photo show as "-", and photos beyond the cell count are dropped.
    for (int k = 0; k < 3; ++k) f.FillCell(k, QStringLiteral("p%1.png").arg(k));
    testsupport::EnterClassic(*f.canvas, count);

    QCOMPARE(PhotoNames(f.canvas->collage.classicPhotos), names);
    // The carried photos are all handed out or dropped, none left waiting.
    QVERIFY(f.canvas->carryList.empty());
    for (const auto& cell : f.canvas->collage.classicPhotos) {
      if (cell->HasImage()) QCOMPARE(cell->cache.size(), SizeOf(cell->frame));
    }
  }

  void returningToClassicReusesTheMosaicAtTheNewSize() {
    CanvasFixture f;
    for (int k = 0; k < 3; ++k) f.FillCell(k, QStringLiteral("p%1.png").arg(k));
    testsupport::EnterClassic(*f.canvas, 6);
    std::vector<double> ratios;
    for (const auto& node : f.canvas->collage.splitNodes) ratios.push_back(node->ratio);
    // Kept to show that returning to Classic reuses the same tree object.
    const CMulitRect* root = f.canvas->collage.splitRoot;

    testsupport::EnterGrid(*f.canvas);
    // The window is resized while in the grid, so the reused mosaic must be laid out again at 700
    // by 700.
    f.canvas->resize(700, 700);
    CanvasFixture::ProcessEvents();
    testsupport::EnterClassic(*f.canvas, 6);
    CanvasFixture::ProcessEvents();

    const Canvas& c = *f.canvas;
    QCOMPARE(c.collage.splitRoot, root);
    std::vector<double> ratiosAfter;
    for (const auto& node : c.collage.splitNodes) ratiosAfter.push_back(node->ratio);
    QCOMPARE(ratiosAfter, ratios);
    QCOMPARE(TreeFault(c, {5, 5, 695, 695}), QString());
    QCOMPARE(c.collage.classicArea, (EdgeRect{5, 5, 695, 695}));
    QCOMPARE(PhotoNames(c.collage.classicPhotos).mid(0, 3),
             QStringList({"p0.png", "p1.png", "p2.png"}));
    // Photos carried in before the cells moved are cropped again to the cells' new shapes.
    for (int k = 0; k < 3; ++k) {
      const CImgRect& cell = *c.collage.classicPhotos[size_t(k)];
      QCOMPARE(cell.cache.size(), SizeOf(cell.frame));
    }
  }

  void relayoutKeepsTheMosaicAndRefitsLater() {
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 1);
    Remake(*f.canvas, 12, 3);
    GivePhoto(f, 0, QStringLiteral("a.png"));
    std::vector<std::pair<int, double>> cuts;
    for (const auto& node : f.canvas->collage.splitNodes)
      cuts.emplace_back(node->orientation, node->ratio);
    const QSize cacheBefore = f.canvas->collage.classicPhotos[0]->cache.size();

    f.canvas->collage.spacingX = f.canvas->collage.spacingY = 20;
    f.canvas->collage.marginLeft = 30;
    // A pending refit makes the relayout move cells at once but post the recropping of photos for
    // later.
    f.canvas->refitPending = 1;
    f.canvas->LayoutClassic(LayoutMode::Relayout);

    const Canvas& c = *f.canvas;
    // A left margin of 30 plus spacing 20 gives left 50. Top 20, right 500 - 20 and bottom 500 -
    // 20 come from the spacing alone.
    const EdgeRect root{50, 20, 480, 480};
    QCOMPARE(TreeFault(c, root), QString());
    QCOMPARE(c.collage.classicArea, root);
    std::vector<std::pair<int, double>> cutsAfter;
    for (const auto& node : c.collage.splitNodes)
      cutsAfter.emplace_back(node->orientation, node->ratio);
    // A relayout keeps each node's orientation and ratio; only the rectangles change.
    QCOMPARE(cutsAfter, cuts);
    const CImgRect& cell = *c.collage.classicPhotos[0];
    QCOMPARE(cell.cache.size(), cacheBefore);  // the refit waits for the posted message
    CanvasFixture::ProcessEvents();
    QCOMPARE(c.refitPending, 0);
    QCOMPARE(cell.cache.size(), SizeOf(cell.frame));
  }

  void shuffleDealsThePhotosInOrderOntoANewMosaic() {
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 5);
    for (int k = 0; k < 5; ++k) GivePhoto(f, k, QStringLiteral("p%1.png").arg(k));
    // Seed 1 and seed 2 must give different mosaics, which the comparison of node rectangles
    // shows.
    Remake(*f.canvas, 5, 1);
    std::vector<EdgeRect> before;
    for (const auto& node : f.canvas->collage.splitNodes) before.push_back(node->rect);

    Remake(*f.canvas, 5, 2);
    const Canvas& c = *f.canvas;
    std::vector<EdgeRect> after;
    for (const auto& node : c.collage.splitNodes) after.push_back(node->rect);
    QVERIFY(after != before);
    QCOMPARE(TreeFault(c, kRoot500), QString());
    // The photos are dealt onto the new cells in their old order and recropped to the new frames.
    QCOMPARE(PhotoNames(c.collage.classicPhotos),
             QStringList({"p0.png", "p1.png", "p2.png", "p3.png", "p4.png"}));
    for (const auto& cell : c.collage.classicPhotos)
      QCOMPARE(cell->cache.size(), SizeOf(cell->frame));
  }

  void countChangesAddEmptyCellsAndDropTheLastPhotos() {
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 3);
    for (int k = 0; k < 3; ++k) GivePhoto(f, k, QStringLiteral("p%1.png").arg(k));
    // A weak pointer to p2's image expires once nothing holds that image any more.
    const std::weak_ptr<const QImage> lastPhoto = f.canvas->collage.classicPhotos[2]->image;

    Remake(*f.canvas, 6, 4);
    QCOMPARE(PhotoNames(f.canvas->collage.classicPhotos),
             QStringList({"p0.png", "p1.png", "p2.png", "-", "-", "-"}));
    QCOMPARE(TreeFault(*f.canvas, kRoot500), QString());

    f.canvas->selectedIndex = 4;
    // Shrinking to two cells drops p2 and releases its image. A selection at index 4 no longer
    // points into the list.
    Remake(*f.canvas, 2, 5);
    QCOMPARE(PhotoNames(f.canvas->collage.classicPhotos), QStringList({"p0.png", "p1.png"}));
    QVERIFY(lastPhoto.expired());
    QCOMPARE(f.canvas->selectedIndex, -1);  // it pointed past the list
    QCOMPARE(TreeFault(*f.canvas, kRoot500), QString());
  }

  void countBeyondTheLeavesKeepsOnlyShownCells() {
    // Cells no leaf shows would be drawn at stale frames and swallow dropped photos.
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 4);
    for (int k = 0; k < 4; ++k) GivePhoto(f, k, QStringLiteral("p%1.png").arg(k));
    // Gaps of 100 make most of the 100 asked-for cells fail, so fewer cells are made.
    f.canvas->collage.spacingX = f.canvas->collage.spacingY = 100;
    Remake(*f.canvas, 100, 6);
    const Canvas& c = *f.canvas;
    QVERIFY(c.collage.classicPhotos.size() < 100);
    QCOMPARE(c.collage.photoCount,
             int(c.collage.classicPhotos.size()));  // the count says what the page holds
    QCOMPARE(TreeFault(c, {100, 100, 400, 400}), QString());
    QCOMPARE(PhotoNames(c.collage.classicPhotos).mid(0, 4),
             QStringList({"p0.png", "p1.png", "p2.png", "p3.png"}));
  }

  // Four seeds each for repeated shuffles and for repeated count requests on a crowded page.
  void newMosaicsOnACrowdedPageKeepEveryPhoto_data() {
    QTest::addColumn<bool>("shuffle");  // else the count is asked for again
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 4; ++seed) {
      QTest::addRow("shuffle %u", seed) << true << seed;
      QTest::addRow("count %u", seed) << false << seed;
    }
  }
  void newMosaicsOnACrowdedPageKeepEveryPhoto() {
    QFETCH(bool, shuffle);
    QFETCH(unsigned, seed);
    // 100 cells with gaps of 50 do not fit on 900 x 563: many cuts fail.
    CanvasFixture f(900, 563);
    Canvas& c = *f.canvas;
    c.collage.spacingX = c.collage.spacingY = 50;
    // Gaps of 50 on 900 by 563 leave a root of {50,50,850,513}.
    Remake(c, 100, seed);
    const int cells = int(c.collage.classicPhotos.size());
    QVERIFY(cells < 100);
    QCOMPARE(c.collage.photoCount, cells);
    for (int k = 0; k < cells; ++k) GivePhoto(f, k, QStringLiteral("p%1.png").arg(k));
    const QStringList photos = PhotoNames(c.collage.classicPhotos);
    // Ten rounds, since a new mosaic can get fewer or more leaves than the last one. The first
    // cells must keep every photo each time.
    for (int round = 0; round < 10; ++round) {
      if (shuffle) {
        c.ShuffleClassic();
      } else {
        c.collage.photoCount = 100;
        c.LayoutClassic(LayoutMode::CountChanged);
      }
      QCOMPARE(PhotoNames(c.collage.classicPhotos).mid(0, cells), photos);
      QCOMPARE(c.collage.photoCount, int(c.collage.classicPhotos.size()));
      QCOMPARE(TreeFault(c, {50, 50, 850, 513}), QString());
    }
  }

  void countZeroEmptiesThePage() {
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 4);
    Remake(*f.canvas, 0, 7);
    Canvas& c = *f.canvas;
    QVERIFY(c.collage.classicPhotos.empty());
    QVERIFY(c.collage.splitNodes.empty());
    QVERIFY(!c.collage.splitRoot);
    // On an empty page, split, merge and relayout find no cell and change nothing.
    c.SplitCell({250, 250}, kHorizontalCut);
    c.MergeCell({250, 250});
    c.LayoutClassic(LayoutMode::Relayout);
    QVERIFY(c.collage.classicPhotos.empty());
    QCOMPARE(c.collage.photoCount, 0);

    // The page can be rebuilt from count 0 with a fresh tree.
    Remake(c, 3, 8);
    QCOMPARE(TreeFault(c, kRoot500), QString());
    QCOMPARE(c.collage.classicPhotos.size(), size_t(3));
  }

  void splitCellKeepsThePhotoInTheFirstPart_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<EdgeRect>("first");
    QTest::addColumn<EdgeRect>("second");
    QTest::newRow("top and bottom")
        << kHorizontalCut << EdgeRect{5, 5, 495, 247} << EdgeRect{5, 252, 495, 495};
    QTest::newRow("left and right")
        << kVerticalCut << EdgeRect{5, 5, 247, 495} << EdgeRect{252, 5, 495, 495};
  }

  void splitCellKeepsThePhotoInTheFirstPart() {
    QFETCH(int, orientation);
    QFETCH(EdgeRect, first);
    QFETCH(EdgeRect, second);
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 1);
    GivePhoto(f, 0, QStringLiteral("a.png"));
    SeedNextCutAt(50);
    // The point (400, 400) lies in the only cell. The photo stays in the first part and is
    // recropped to it, while the second part starts empty.
    f.canvas->SplitCell({400, 400}, orientation);

    const Canvas& c = *f.canvas;
    QCOMPARE(TreeFault(c, kRoot500), QString());
    QCOMPARE(c.collage.photoCount, 2);
    QCOMPARE(c.collage.splitRoot->orientation, orientation);
    QCOMPARE(c.collage.splitRoot->first->halfGap, 3);
    QCOMPARE(c.collage.splitRoot->second->halfGap, 2);
    QCOMPARE(PhotoNames(c.collage.classicPhotos), QStringList({"a.png", "-"}));
    const CImgRect& kept = *c.collage.classicPhotos[0];
    QCOMPARE(kept.frame, FrameOf(first));
    QCOMPARE(kept.cache.size(), SizeOf(kept.frame));
    QCOMPARE(c.collage.classicPhotos[1]->frame, FrameOf(second));
    QCOMPARE(c.collage.splitNodes.size(), size_t(3));
  }

  void cellOperationsAwayFromTheCellsChangeNothing_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("orientation");
    // x 2 lies in the outer margin, left of the root's edge at 5.
    QTest::newRow("outer margin") << QPoint(2, 250) << kHorizontalCut;
    // The split at 50% puts the first cell's bottom at 247 and the second's top at 252, so y 249
    // falls in the gap.
    QTest::newRow("gap between cells") << QPoint(250, 249) << kVerticalCut;
    QTest::newRow("outside the window") << QPoint(600, 250) << kVerticalCut;
    // An orientation of 2 is neither cut, so SplitCell must do nothing. Merge is skipped for this
    // row because (250, 100) lies inside a cell.
    QTest::newRow("unknown orientation") << QPoint(250, 100) << 2;
  }

  void cellOperationsAwayFromTheCellsChangeNothing() {
    QFETCH(QPoint, point);
    QFETCH(int, orientation);
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 1);
    SeedNextCutAt(50);
    f.canvas->SplitCell({250, 250}, kHorizontalCut);

    f.canvas->SplitCell(point, orientation);
    if (orientation != 2) f.canvas->MergeCell(point);
    QCOMPARE(f.canvas->collage.splitNodes.size(), size_t(3));
    QCOMPARE(f.canvas->collage.classicPhotos.size(), size_t(2));
    QCOMPARE(f.canvas->collage.photoCount, 2);
  }

  void mergingTheOnlyCellChangesNothing() {
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 1);
    GivePhoto(f, 0, QStringLiteral("a.png"));
    f.canvas->MergeCell({250, 250});
    const Canvas& c = *f.canvas;
    QCOMPARE(TreeFault(c, kRoot500), QString());
    QCOMPARE(PhotoNames(c.collage.classicPhotos), QStringList({"a.png"}));
    QCOMPARE(c.collage.photoCount, 1);
  }

  void mergeKeepsThePhotoOfTheCellNotClicked_data() {
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("selectedAfter");
    // a.png is in the upper cell and b.png in the lower, selected as index 1. Removing a moves b
    // to index 0 and the selection with it, while removing b drops the selection.
    QTest::newRow("click the upper cell") << QPoint(250, 100) << "b.png" << 0;
    QTest::newRow("click the lower cell") << QPoint(250, 400) << "a.png" << -1;
  }

  void mergeKeepsThePhotoOfTheCellNotClicked() {
    QFETCH(QPoint, click);
    QFETCH(QString, kept);
    QFETCH(int, selectedAfter);
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 1);
    GivePhoto(f, 0, QStringLiteral("a.png"));
    // Not seeded, but any cut ratio from 0.45 to 0.64 puts the cut between about 225 and 318. So y
    // 100 and y 400 stay in the upper and lower cells.
    f.canvas->SplitCell({250, 250}, kHorizontalCut);
    GivePhoto(f, 1, QStringLiteral("b.png"));
    f.canvas->selectedIndex = 1;

    f.canvas->MergeCell(click);
    const Canvas& c = *f.canvas;
    QCOMPARE(TreeFault(c, kRoot500), QString());
    QCOMPARE(c.collage.splitNodes.size(), size_t(1));
    QCOMPARE(PhotoNames(c.collage.classicPhotos), QStringList({kept}));
    QCOMPARE(c.collage.photoCount, 1);
    QCOMPARE(c.selectedIndex, selectedAfter);
    const CImgRect& cell = *c.collage.classicPhotos[0];
    QCOMPARE(cell.cache.size(), SizeOf(cell.frame));
  }

  void mergeLiftsASplitSiblingIntoTheParent() {
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 1);
    GivePhoto(f, 0, QStringLiteral("a.png"));
    SeedNextCutAt(50);
    f.canvas->SplitCell({250, 250}, kHorizontalCut);  // a above, an empty cell below
    GivePhoto(f, 1, QStringLiteral("b.png"));
    SeedNextCutAt(60);
    // The point (250, 400) lies in the lower cell, which is split into b on the left and a new
    // empty cell on the right.
    f.canvas->SplitCell({250, 400}, kVerticalCut);  // b left, an empty cell right
    GivePhoto(f, 2, QStringLiteral("c.png"));
    const std::weak_ptr<const QImage> removed = f.canvas->collage.classicPhotos[0]->image;

    // Clicking a removes its cell, and the sibling's vertical subtree takes the parent's place as
    // the root.
    f.canvas->MergeCell({250, 100});
    const Canvas& c = *f.canvas;
    QCOMPARE(TreeFault(c, kRoot500), QString());
    QCOMPARE(c.collage.splitNodes.size(), size_t(3));
    QCOMPARE(c.collage.splitRoot->orientation, kVerticalCut);
    QCOMPARE(c.collage.splitRoot->ratio, 0.6);
    QCOMPARE(PhotoNames(c.collage.classicPhotos), QStringList({"b.png", "c.png"}));
    // The lifted subtree keeps its ratio 0.6 over the full root: 5 + trunc(490 * 0.6) = 299. With
    // half gaps 3 and 2 the parts end at 296 and start at 301.
    QCOMPARE(c.collage.classicPhotos[0]->frame, FrameOf({5, 5, 296, 495}));
    QCOMPARE(c.collage.classicPhotos[1]->frame, FrameOf({301, 5, 495, 495}));
    for (const auto& cell : c.collage.classicPhotos)
      QCOMPARE(cell->cache.size(), SizeOf(cell->frame));
    QVERIFY(removed.expired());
    QCOMPARE(c.collage.photoCount, 2);
  }

  void removeClassicPhotoRenumbersTheRest_data() {
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("selectedAfter");
    // A removal before the selection moves the selection down one. Removing the selected cell
    // clears it, and an index outside the list removes nothing.
    QTest::newRow("first, selection after it") << 0 << 3 << QStringList({"p1", "p2", "p3"}) << 2;
    QTest::newRow("selected one") << 2 << 2 << QStringList({"p0", "p1", "p3"}) << -1;
    QTest::newRow("last, selection before it") << 3 << 1 << QStringList({"p0", "p1", "p2"}) << 1;
    QTest::newRow("past the end") << 4 << 1 << QStringList({"p0", "p1", "p2", "p3"}) << 1;
    QTest::newRow("negative") << -1 << 1 << QStringList({"p0", "p1", "p2", "p3"}) << 1;
  }

  void removeClassicPhotoRenumbersTheRest() {
    QFETCH(int, removed);
    QFETCH(int, selected);
    QFETCH(QStringList, names);
    QFETCH(int, selectedAfter);
    Canvas canvas;
    // A bare Canvas with no tree: RemoveClassicPhoto works on the list alone and renumbers the
    // index of each remaining cell.
    for (int k = 0; k < 4; ++k) {
      auto cell = std::make_unique<CImgRect>();
      cell->path = QStringLiteral("p%1").arg(k);
      cell->index = k;
      canvas.collage.classicPhotos.push_back(std::move(cell));
    }
    canvas.selectedIndex = selected;
    canvas.RemoveClassicPhoto(removed);
    QCOMPARE(PhotoNames(canvas.collage.classicPhotos), names);
    for (size_t k = 0; k < canvas.collage.classicPhotos.size(); ++k) {
      QCOMPARE(canvas.collage.classicPhotos[k]->index, int(k));
    }
    QCOMPARE(canvas.selectedIndex, selectedAfter);
  }

  // Random splits, merges and new gaps keep the tree and the list in agreement.
  void randomEditsKeepTheTreeConsistent_data() {
    QTest::addColumn<unsigned>("seed");
    for (const unsigned seed : {11u, 2024u, 99991u}) QTest::addRow("seed %u", seed) << seed;
  }

  void randomEditsKeepTheTreeConsistent() {
    QFETCH(unsigned, seed);
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 1);
    Remake(*f.canvas, 8, seed);
    for (int k = 0; k < 8; k += 2) GivePhoto(f, k, QStringLiteral("p%1.png").arg(k));
    Canvas& c = *f.canvas;
    int splits = 0;
    int merges = 0;
    for (int step = 0; step < 300; ++step) {
      // The same generator drives the test's choices and the layout's cuts, so each seed gives one
      // fixed run.
      const QPoint point(Trunc(CollageUniform() * 500), Trunc(CollageUniform() * 500));
      const double action = CollageUniform();
      const size_t cellsBefore = c.collage.classicPhotos.size();
      // About 45% splits, 45% merges and 10% new spacing with a relayout.
      if (action < 0.45) {
        c.SplitCell(point, CollageUniform() < 0.5 ? kHorizontalCut : kVerticalCut);
        // Counts only the edits that changed the number of cells, since points in gaps or margins
        // change nothing.
        splits += c.collage.classicPhotos.size() > cellsBefore;
      } else if (action < 0.9) {
        c.MergeCell(point);
        merges += c.collage.classicPhotos.size() < cellsBefore;
      } else {
        c.collage.spacingX = c.collage.spacingY = Trunc(CollageUniform() * 12);
        c.LayoutClassic(LayoutMode::Relayout);
      }
      // No margins and equal spacing on both axes, so the root is inset by spacingX on all four
      // sides.
      const EdgeRect root{c.collage.spacingX, c.collage.spacingX, 500 - c.collage.spacingX,
                          500 - c.collage.spacingX};
      const QString fault = TreeFault(c, root);
      if (!fault.isEmpty()) QFAIL(qPrintable(QStringLiteral("step %1: %2").arg(step).arg(fault)));
      QCOMPARE(c.collage.photoCount, int(c.collage.classicPhotos.size()));
    }
    // More than 30 effective splits and merges make sure the checks ran against a tree that really
    // changed.
    QVERIFY(splits > 30);
    QVERIFY(merges > 30);
  }
};

PICTAVO_TEST(ClassicLayoutTest);
#include "classic_test.moc"
