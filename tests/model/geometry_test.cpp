/*
 * Checks the page arithmetic as plain function calls, mostly driven by tables of rows.
 * FitAspectRect centres a box of a given aspect, PageSizeOf maps a preset number to a size,
 * GridCells splits an area into cells, and Canvas::IsSupportedImage judges a path by its
 * extension. Each _data slot fills the columns that its namesake slot fetches, and QtTest runs
 * that slot once per row.
 */
#include "model/canvas.h"
#include "model/geometry.h"
#include "model/gridgeometry.h"
#include "model/pagesize.h"
#include "support/testregistry.h"

#include <QTest>

using namespace pictavo;

// EdgeRect has to be a registered metatype before it can serve as a QTest column type.
Q_DECLARE_METATYPE(EdgeRect)

// The pure arithmetic of the page: aspect fitting, the page-size table and the grid cells.
class GeometryTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row gives aspect width, aspect height, box width and box height. In the wide box, 3:2 at
  // the full height of 500 is 750 wide, so it starts at (1000 - 750) / 2 = 125. In the tall box,
  // 3:2 at the full width of 600 is 400 high, so it starts at 100. A zero aspect or a zero box
  // yields the empty rect.
  void fitAspectRect_data() {
    QTest::addColumn<QList<int>>("args");
    QTest::addColumn<EdgeRect>("expected");
    QTest::newRow("wide box") << QList<int>{3, 2, 1000, 500} << EdgeRect{125, 0, 875, 500};
    QTest::newRow("tall box") << QList<int>{3, 2, 600, 600} << EdgeRect{0, 100, 600, 500};
    QTest::newRow("same aspect") << QList<int>{4, 3, 800, 600} << EdgeRect{0, 0, 800, 600};
    QTest::newRow("crop of a 400x300 image to a square") << QList<int>{100, 100, 400, 300}
                                                         << EdgeRect{50, 0, 350, 300};
    QTest::newRow("undefined aspect") << QList<int>{0, 0, 0, 0} << EdgeRect{0, 0, 0, 0};
    QTest::newRow("empty image") << QList<int>{100, 100, 0, 0} << EdgeRect{0, 0, 0, 0};
  }
  void fitAspectRect() {
    QFETCH(QList<int>, args);
    QFETCH(EdgeRect, expected);
    const EdgeRect r = FitAspectRect(args[0], args[1], args[2], args[3]);
    QCOMPARE(QList<int>({r.left, r.top, r.right, r.bottom}),
             QList<int>({expected.left, expected.top, expected.right, expected.bottom}));
  }

  // Presets 0 and 1 return the two sizes passed in, the screen size and the custom size, instead
  // of a table entry. Preset 22 is the last table entry, and anything past it or below zero gives
  // an empty size.
  void pageSizes_data() {
    QTest::addColumn<int>("preset");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("screen") << 0 << QSize(1366, 768);
    QTest::newRow("custom") << 1 << QSize(640, 480);
    QTest::newRow("3600 x 2400") << 8 << QSize(3600, 2400);
    QTest::newRow("A4 portrait") << 22 << QSize(2480, 3508);
    QTest::newRow("past the table") << 23 << QSize(0, 0);
    QTest::newRow("negative") << -1 << QSize(0, 0);
  }
  void pageSizes() {
    QFETCH(int, preset);
    QFETCH(QSize, expected);
    QCOMPARE(PageSizeOf(preset, QSize(1366, 768), QSize(640, 480)), expected);
  }

  // The loop starts at 2 because the first two presets come from the arguments. Every table
  // entry's label must begin with its own width and height, e.g. "3600 x 2400 (" for preset 8.
  void presetLabelsMatchSizes() {
    for (int preset = 2; preset < kPageSizePresetCount; ++preset) {
      const PageSizePreset& entry = PageSizePresets()[static_cast<size_t>(preset)];
      const QString prefix = QStringLiteral("%1 x %2 (").arg(entry.width).arg(entry.height);
      QVERIFY2(QString::fromLatin1(entry.label).startsWith(prefix), entry.label);
    }
  }

  // Four rows by five columns with 5-pixel spacing make each cell (500 - 6 × 5) / 5 = 94 wide and
  // (500 - 5 × 5) / 4 = 118.75, truncated to 118, high. So columns step by 99 and rows by 123.
  // Cells come row by row, hence k % 5 for the column and k / 5 for the row.
  void gridCellsOf500x500() {
    const std::vector<FloatRect> cells = GridCells({0, 0, 500, 500}, 4, 5, 5, 5);
    QCOMPARE(cells.size(), size_t(20));
    const int lefts[] = {5, 104, 203, 302, 401};
    const int tops[] = {5, 128, 251, 374};
    for (int k = 0; k < 20; ++k) {
      const FloatRect& cell = cells[static_cast<size_t>(k)];
      QCOMPARE(cell.width, 94.f);
      QCOMPARE(cell.height, 118.f);
      QCOMPARE(cell.x, float(lefts[k % 5]));
      QCOMPARE(cell.y, float(tops[k / 5]));
    }
    // The truncation leaves 8 pixels below the last row instead of 5, while the columns divide
    // exactly.
    QCOMPARE(cells.back().x + cells.back().width, 495.f);
    QCOMPARE(cells.back().y + cells.back().height, 492.f);
  }

  // 100 / 3 truncates to 33, so the cells start at 0, 33 and 66, and the spare pixel stays to the
  // right of the last one.
  void gridCellsWithoutSpacingLeaveTheRemainderAtTheEnd() {
    const std::vector<FloatRect> cells = GridCells({0, 0, 100, 100}, 1, 3, 0, 0);
    QCOMPARE(cells[0].x, 0.f);
    QCOMPARE(cells[1].x, 33.f);
    QCOMPARE(cells[2].x, 66.f);
    QCOMPARE(cells[2].width, 33.f);
  }

  // The area is an EdgeRect from (10, 20) to (490, 480). The 4 is the horizontal gap and the 6 the
  // vertical one, and each also separates the area edge from the first cell.
  void gridCellsWithMarginsStartInsideTheArea() {
    const std::vector<FloatRect> cells = GridCells({10, 20, 490, 480}, 2, 2, 4, 6);
    QCOMPARE(cells[0].x, 14.f);
    QCOMPARE(cells[0].y, 26.f);
    QCOMPARE(cells[3].x, 252.f);  // 10 + 4 + (4 + 234)
  }

  // With 101 gaps of 100 pixels in a 1000-pixel row, the width comes out as (1000 - 10100) / 100 =
  // -91, and GridCells returns it unclamped.
  void gridCellsTooSmallForTheirGapsAreNegative() {
    const std::vector<FloatRect> cells = GridCells({0, 0, 1000, 1000}, 1, 100, 100, 5);
    QVERIFY(cells.front().width < 0);
  }

  // Extensions match without regard to case and only the final dot counts. A name that is nothing
  // but an extension, or that ends in a dot, is rejected.
  void supportedImages_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("supported");
    QTest::newRow("upper-case JPG") << "a.JPG" << true;
    QTest::newRow("mixed-case Tiff") << "b.Tiff" << true;
    QTest::newRow("in a folder with dots") << "/home/x.y/photo.png" << true;
    QTest::newRow("webp") << "c.webp" << true;
    QTest::newRow("heic") << "d.HEIC" << true;
    QTest::newRow("icon") << "c.ico" << false;
    QTest::newRow("no dot") << "photo" << false;
    QTest::newRow("only an extension") << ".png" << false;
    QTest::newRow("ends with a dot") << "photo." << false;
  }
  void supportedImages() {
    QFETCH(QString, path);
    QFETCH(bool, supported);
    Canvas canvas;
    QCOMPARE(canvas.IsSupportedImage(path), supported);
  }
};

PICTAVO_TEST(GeometryTest);
#include "geometry_test.moc"
