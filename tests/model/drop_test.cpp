/*
 * Tests how the canvas takes in photos that arrive as text, and the two parsers behind that text.
 * The three forms are a bar-terminated path list, an "index*path" exchange, and a single path.
 * Each case builds a TwoByTwo page whose cells 1 and 3 already hold photos. It then drops text
 * through OnPhotosDropped, or a path list through DropPhotoList, and reads the cells back with
 * PhotoNames, where "-" marks an empty cell. The cases show that a second argument of 0 leaves a
 * full page alone, while 1 lets a drop replace the cell at dropTargetIndex.
 */
#include "model/canvas.h"
#include "model/photolisttext.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QTest>

using namespace pictavo;
using testsupport::CanvasFixture;
using testsupport::PhotoNames;

namespace {

// A 2 x 2 grid with photos in cells 1 and 3.
struct TwoByTwo : CanvasFixture {
  // LayoutGrid must run after the row and column counts are set and before FillCell, so that cells
  // 0 to 3 exist to be filled.
  TwoByTwo() {
    canvas->collage.gridRows = canvas->collage.gridCols = 2;
    canvas->LayoutGrid(LayoutMode::CountChanged);
    FillCell(1, QStringLiteral("one.png"));
    FillCell(3, QStringLiteral("three.png"));
  }
  // Every piece, the last one included, ends with a bar, because the path-list parser keeps only
  // pieces that a bar closes. Each name becomes a 60 x 40 photo made by the fixture.
  QString List(const QStringList& names) {
    QString text;
    for (const QString& name : names) text += Photo(name, 60, 40) + QLatin1Char('|');
    return text;
  }
};

}  // namespace

// Photos arriving on the canvas in the three text forms.
class PhotoDropTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Only pieces closed by a bar count, and the first empty piece ends the list. A trailing
  // unclosed piece is therefore dropped, "a||b|" stops after a, and a leading bar yields nothing.
  void pathListParsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("two") << "/a.jpg|/b.jpg|" << QStringList({"/a.jpg", "/b.jpg"});
    QTest::newRow("last piece without bar") << "/a.jpg|/b.jpg" << QStringList({"/a.jpg"});
    QTest::newRow("empty piece ends") << "/a.jpg||/b.jpg|" << QStringList({"/a.jpg"});
    QTest::newRow("leading bar") << "|/a.jpg|" << QStringList();
  }
  void pathListParsing() {
    QFETCH(QString, text);
    QFETCH(QStringList, paths);
    QCOMPARE(ParsePathList(text), paths);
  }

  // The exchange form needs a digit index before the star. A star inside a file name or at the
  // start gives no exchange, which the test writes as -1.
  void exchangeFormNeedsADigitIndex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("exchange") << "4*/photos/a.jpg" << 4;
    QTest::newRow("star in a file name") << "/photos/best*.jpg" << -1;
    QTest::newRow("star first") << "*/photos/a.jpg" << -1;
    QTest::newRow("no star") << "/photos/a.jpg" << -1;
  }
  void exchangeFormNeedsADigitIndex() {
    QFETCH(QString, text);
    QFETCH(int, index);
    const std::optional<PhotoExchange> exchange = ParseExchange(text);
    QCOMPARE(exchange ? exchange->sourceIndex : -1, index);
  }

  // The three photos go into the empty cells 0 and 2 in list order. c.png finds no cell left and
  // is not placed.
  void listFillsTheEmptyCellsInOrder() {
    TwoByTwo f;
    f.canvas->OnPhotosDropped(f.List({"a.png", "b.png", "c.png"}), 1);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos),
             QStringList({"a.png", "one.png", "b.png", "three.png"}));
  }

  // The first drop fills the page. After that, a list dropped with 0 changes nothing, and with 1
  // only the target cell 2 takes x.png; y.png and z.png have nowhere to go.
  void listOnAFullPageReplacesOnlyWhenAsked() {
    TwoByTwo f;
    f.canvas->OnPhotosDropped(f.List({"a.png", "b.png"}), 1);
    f.canvas->dropTargetIndex = 2;
    const QString list = f.List({"x.png", "y.png", "z.png"});
    f.canvas->OnPhotosDropped(list, 0);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos),
             QStringList({"a.png", "one.png", "b.png", "three.png"}));
    f.canvas->OnPhotosDropped(list, 1);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos),
             QStringList({"a.png", "one.png", "x.png", "three.png"}));
  }

  // The new photo replaces the target cell's photo, and the old photo's 30-degree tilt is not
  // carried over.
  void singlePhotoReplacesTheTargetAndResetsItsRotation() {
    TwoByTwo f;
    f.canvas->collage.gridPhotos[1]->imageAngle = 30;
    f.canvas->dropTargetIndex = 1;
    f.canvas->OnPhotosDropped(f.Photo(QStringLiteral("new.png"), 60, 40), 1);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos)[1], QStringLiteral("new.png"));
    QCOMPARE(f.canvas->collage.gridPhotos[1]->imageAngle, 0.0);
  }

  // "3*" plus the path of cell 3, dropped on cell 1, swaps cells 1 and 3. The second drop names
  // source 3 and target 3, so the photo lands on its own cell and the page stays as it was.
  void exchangeSwapsTwoPhotos() {
    TwoByTwo f;
    f.canvas->dropTargetIndex = 1;
    f.canvas->OnPhotosDropped(QStringLiteral("3*") + f.canvas->collage.gridPhotos[3]->path, 1);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos),
             QStringList({"-", "three.png", "-", "one.png"}));
    f.canvas->dropTargetIndex = 3;
    f.canvas->OnPhotosDropped(QStringLiteral("3*") + f.canvas->collage.gridPhotos[3]->path, 1);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos),
             QStringList({"-", "three.png", "-", "one.png"}));
  }

  // A target of -1 takes no single photo. Source index 9 lies beyond the four cells, so that
  // exchange is ignored too.
  void dropsOutsideTheListChangeNothing() {
    TwoByTwo f;
    f.canvas->dropTargetIndex = -1;
    f.canvas->OnPhotosDropped(f.Photo(QStringLiteral("a.png"), 60, 40), 1);
    f.canvas->dropTargetIndex = 0;
    f.canvas->OnPhotosDropped(QStringLiteral("9*") + f.canvas->collage.gridPhotos[1]->path, 1);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos),
             QStringList({"-", "one.png", "-", "three.png"}));
  }

  // DropPhotoList takes paths without parsing them, so bars, stars, spaces and non-ASCII letters
  // in names reach the cells intact. With 0, the two photos fill the empty cells 0 and 2.
  void filesWithAnyCharacterInTheirNameArrive() {
    TwoByTwo f;
    const QStringList paths = {f.Photo(QStringLiteral("a|b*c ü.png"), 60, 40),
                               f.Photo(QStringLiteral("7*x.png"), 60, 40)};
    f.canvas->DropPhotoList(paths, 0);
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos),
             QStringList({"a|b*c ü.png", "one.png", "7*x.png", "three.png"}));
    QVERIFY(f.canvas->collage.gridPhotos[0]->HasImage());
  }
};

// Registers the test class with the project's test runner.
PICTAVO_TEST(PhotoDropTest);
#include "drop_test.moc"
