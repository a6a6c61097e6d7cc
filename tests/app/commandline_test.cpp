/*
 * Runs the program with a list of arguments through Pictavo and checks the exit code, out and err
 * it returns, and the files it writes. Each test builds its inputs in the shared temporary folder
 * dir_, or in a folder of its own. It then reads back either the JSON that --dump - writes to out
 * or the exported image. Dumps are parsed as JSON objects, and the tests index their grid,
 * classic, free, tree and shapeParams keys directly. Seeded runs are made twice and their outputs
 * compared byte for byte.
 */
#include "programrun.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using apptest::Pictavo;
using apptest::Run;

// The program run from the command line, without a window.
class CommandLineTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  // With one photo and --in-order, the dump reports the grid style for the given window. Only the
  // first of its 20 slots holds the photo, with its pixel size read from the file, and the rest
  // have empty paths.
  void dumpGivesTheGridOfTheWindow() {
    const QString photo = fixtures::WritePhoto(dir_.path(), QStringLiteral("a.png"), 300, 200);
    const Run run = Pictavo({QStringLiteral("--dump"), QStringLiteral("-"),
                             QStringLiteral("--window"), QStringLiteral("500x500"),
                             QStringLiteral("--in-order"), photo});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject model = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(model[QStringLiteral("style")].toString(), QStringLiteral("grid"));
    QCOMPARE(model[QStringLiteral("window")][QStringLiteral("width")].toInt(), 500);
    const QJsonArray photos = model[QStringLiteral("grid")][QStringLiteral("photos")].toArray();
    QCOMPARE(photos.size(), 20);
    // The first five frames start 5 pixels in and step 99 across, a 94-pixel frame plus a 5-pixel
    // gap, so the fifth ends at 401 + 94 = 495, 5 short of the 500-pixel window.
    const int lefts[] = {5, 104, 203, 302, 401};
    for (int k = 0; k < 5; ++k) {
      // Index 0 is the left edge, and 2 and 3 are the size: index 2 stays 94 in every column, so
      // it cannot be a right edge.
      const QJsonArray frame = photos[k][QStringLiteral("frame")].toArray();
      QCOMPARE(frame[0].toDouble(), double(lefts[k]));
      QCOMPARE(frame[2].toDouble(), 94.0);
      QCOMPARE(frame[3].toDouble(), 118.0);
    }
    QCOMPARE(photos[0][QStringLiteral("path")].toString(), photo);
    QCOMPARE(photos[0][QStringLiteral("imageSize")].toArray(), QJsonArray({300, 200}));
    QVERIFY(photos[1][QStringLiteral("path")].toString().isEmpty());
  }

  // The 1000 x 500 page is twice the 500 x 250 window each way, so every window position checked
  // below doubles on the page.
  void exportDrawsAtThePageScale() {
    // Cells of the 500 x 250 window are 160 x 240 at (5, 5); a 200 x 300 photo fills one
    // uncropped, its 25-pixel marker 20 window pixels wide, so 40 on the 1000 x 500 page.
    const QString photo = fixtures::WritePhoto(dir_.path(), QStringLiteral("tall.png"), 200, 300);
    const QString out = dir_.filePath(QStringLiteral("page.png"));
    const Run run = Pictavo({QStringLiteral("--export"), out, QStringLiteral("--size"),
                             QStringLiteral("1000x500"), QStringLiteral("--window"),
                             QStringLiteral("500x250"), QStringLiteral("--rows"),
                             QStringLiteral("1"), QStringLiteral("--cols"), QStringLiteral("3"),
                             QStringLiteral("--in-order"), photo});
    QCOMPARE(run.exitCode, 0);
    const QImage page(out);
    QCOMPARE(page.size(), QSize(1000, 500));
    // Page (7, 7) is window (3.5, 3.5), inside the 5-pixel margin before the first cell, so it is
    // exactly white.
    QCOMPARE(page.pixel(7, 7), 0xFFFFFFFFu);
    // The marker spans window 5 to 25, which is page 10 to 50: (12, 12) and (47, 47) lie inside it
    // and (53, 53) just past it. The tolerance of 40 allows for the scaled edge.
    QVERIFY(fixtures::ColorNear(page.pixel(12, 12), 0xFFFF0000, 40));
    QVERIFY(fixtures::ColorNear(page.pixel(47, 47), 0xFFFF0000, 40));
    QVERIFY(!fixtures::ColorNear(page.pixel(53, 53), 0xFFFF0000, 40));
    // Page (400, 250) is window (200, 125), inside the second cell, window 170 to 330 across,
    // which gets no photo.
    QCOMPARE(page.pixel(400, 250), 0xFFFFFFFFu);  // an empty cell leaves the page white
  }

  // Only --pattern and --size are given, so the page is the pattern alone. Pixels a whole tile
  // apart must match, while (24, 8), half a tile from (8, 8), must differ, so a plain fill fails
  // the test.
  void patternIsTiledFromTheSkinsFolder() {
    const QString out = dir_.filePath(QStringLiteral("pattern.png"));
    const Run run = Pictavo({QStringLiteral("--export"), out, QStringLiteral("--pattern"),
                             QStringLiteral("1"), QStringLiteral("--size"), QStringLiteral("128x64")});
    QCOMPARE(run.exitCode, 0);
    const QImage page(out);
    // Pattern 1 is a 32-pixel check: the same colour again one tile further on.
    QCOMPARE(page.pixel(40, 40), page.pixel(8, 8));
    QVERIFY(page.pixel(8, 8) != page.pixel(24, 8));
  }

  // A text file and three images written out of name order share one folder. With --in-order the
  // images fill the grid sorted by file name, the text file takes no slot, and the fourth slot
  // stays empty.
  void folderPhotosComeInNameOrder() {
    const QString photos = dir_.filePath(QStringLiteral("order"));
    QVERIFY(QDir().mkpath(photos));
    for (const char* name : {"b.jpg", "a.png", "c.bmp"}) {
      fixtures::WritePhoto(photos, QString::fromLatin1(name), 40, 30);
    }
    fixtures::WriteTextFile(photos, QStringLiteral("notes.txt"));
    const Run run = Pictavo({QStringLiteral("--dump"), QStringLiteral("-"),
                             QStringLiteral("--in-order"), photos});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray items =
        QJsonDocument::fromJson(run.out).object()[QStringLiteral("grid")][QStringLiteral("photos")].toArray();
    QStringList names;
    // section with -1 keeps what follows the last '/', the bare file name; an empty path gives an
    // empty name.
    for (int k = 0; k < 4; ++k) {
      names.append(items[k][QStringLiteral("path")].toString().section(QLatin1Char('/'), -1));
    }
    QCOMPARE(names, QStringList({"a.png", "b.jpg", "c.bmp", ""}));
  }

  // Without --in-order, seed 7 must give byte-identical dumps on two runs and put the three photos
  // in a known order.
  void fillUsesEveryPhotoWithAFixedSeed() {
    const QString photos = dir_.filePath(QStringLiteral("fill"));
    QVERIFY(QDir().mkpath(photos));
    for (int i = 0; i < 3; ++i) {
      fixtures::WritePhoto(photos, QStringLiteral("p%1.png").arg(i), 60 + i, 40);
    }
    const QStringList args = {QStringLiteral("--dump"), QStringLiteral("-"),
                              QStringLiteral("--seed"), QStringLiteral("7"),
                              QStringLiteral("--window"), QStringLiteral("500x500"), photos};
    const Run first = Pictavo(args);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(Pictavo(args).out, first.out);  // the same seed gives the same page
    const QJsonArray items = QJsonDocument::fromJson(first.out).object()[QStringLiteral("grid")][QStringLiteral("photos")].toArray();
    // The one exchange of three photos swaps the first two.
    QVERIFY(items[0][QStringLiteral("path")].toString().endsWith(QLatin1String("p1.png")));
    QVERIFY(items[1][QStringLiteral("path")].toString().endsWith(QLatin1String("p0.png")));
    QVERIFY(items[2][QStringLiteral("path")].toString().endsWith(QLatin1String("p2.png")));
    // Every slot in the dump has a path: unlike an --in-order grid, none is left empty.
    for (const QJsonValue& item : items) QVERIFY(!item[QStringLiteral("path")].toString().isEmpty());
  }

  // Four styles, each run with the same slot count, window and seed.
  void everyStyleIsReproducibleWithASeed_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("classic") << "classic";
    QTest::newRow("free") << "free";
    QTest::newRow("circular") << "circular";
    QTest::newRow("heart") << "heart";
  }
  void everyStyleIsReproducibleWithASeed() {
    QFETCH(QString, style);
    const QString photo = fixtures::WritePhoto(dir_.path(), QStringLiteral("s.png"), 90, 60);
    const QStringList args = {QStringLiteral("--dump"), QStringLiteral("-"), QStringLiteral("--style"),
                              style, QStringLiteral("--count"), QStringLiteral("20"),
                              QStringLiteral("--window"), QStringLiteral("500x500"),
                              QStringLiteral("--seed"), QStringLiteral("9"), photo};
    const Run first = Pictavo(args);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(Pictavo(args).out, first.out);
    const QJsonObject model = QJsonDocument::fromJson(first.out).object();
    QCOMPARE(model[QStringLiteral("photoCount")].toInt(), 20);
    // Classic lists its photos under "classic", while free, circular and heart all list theirs
    // under "free". Each list must hold all 20 slots, though only one photo is given.
    const QString list = style == QLatin1String("classic") ? style : QStringLiteral("free");
    QCOMPARE(model[list][QStringLiteral("photos")].toArray().size(), 20);
    // The shape is "none" for classic and free, and the style's own name for circular and heart.
    QCOMPARE(model[QStringLiteral("shape")].toString(),
             style == QLatin1String("classic") || style == QLatin1String("free") ? QStringLiteral("none") : style);
  }

  // Runs without any photo still give the layout: classic's cut tree, and the circle and heart
  // parameters for a 500 x 500 window with 20 slots.
  void dumpGivesTheTreeAndTheShapeParameters() {
    const auto dump = [](const QString& style) {
      return QJsonDocument::fromJson(
                 Pictavo({QStringLiteral("--dump"), QStringLiteral("-"), QStringLiteral("--style"),
                          style, QStringLiteral("--window"), QStringLiteral("500x500"),
                          QStringLiteral("--count"), QStringLiteral("20")})
                     .out)
          .object();
    };
    const QJsonArray tree = dump(QStringLiteral("classic"))[QStringLiteral("classic")][QStringLiteral("tree")].toArray();
    QCOMPARE(tree.size(), 39);  // 19 cuts and 20 leaves
    // The root covers the window less a 5-pixel margin, as left, top, right and bottom, and is a
    // cut; the last entry is a leaf holding a photo index of 0 or more.
    QCOMPARE(tree[0][QStringLiteral("rect")].toArray(), QJsonArray({5, 5, 495, 495}));
    QVERIFY(tree[0][QStringLiteral("isSplit")].toBool());
    QCOMPARE(tree[38][QStringLiteral("photo")].toInt() >= 0, true);

    const QJsonObject circle = dump(QStringLiteral("circular"))[QStringLiteral("shapeParams")].toObject();
    // The radius is half the 500-pixel window. slotSize is compared to two decimals by rounding a
    // hundred times its value, so 111.80 passes.
    QCOMPARE(circle[QStringLiteral("circleRadius")].toDouble(), 250.0);
    QCOMPARE(qRound(circle[QStringLiteral("slotSize")].toDouble() * 100), 11180);
    QCOMPARE(circle[QStringLiteral("ringCount")].toInt(), 3);

    const QJsonObject heart = dump(QStringLiteral("heart"))[QStringLiteral("shapeParams")].toObject();
    // The two upper centres lie 100 pixels either side of the middle line x = 250, and the third
    // lies below them on that line; the radius is 150.
    QCOMPARE(heart[QStringLiteral("heartCenters")].toArray(),
             QJsonArray({QJsonArray{150, 150}, QJsonArray{350, 150}, QJsonArray{250, 300}}));
    QCOMPARE(heart[QStringLiteral("heartRadius")].toDouble(), 150.0);
  }

  // Both runs exit 0 and print their answer to standard output: the version number, and help that
  // lists --export.
  void helpAndVersionNeedNoDisplay() {
    const Run version = Pictavo({QStringLiteral("--version")}, true);
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.contains("1.2.0.0"));
    const Run help = Pictavo({QStringLiteral("--help")}, true);
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("--export"));
  }

  // Each row gives the arguments, the exit code and a piece of text that standard error must hold.
  // Exit 2 comes with an unknown option, a value out of range or not a number, a bad size, an
  // unknown extension or style, and too large a window. Exit 1 comes with an unwritable folder, an
  // empty output name, and a page too thin for the view.
  void problemsAreReported_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--export", "x.png", "--frobnicate"} << 2
                                    << "frobnicate";
    QTest::newRow("rows out of range") << QStringList{"--export", "x.png", "--rows", "0"} << 2
                                       << "--rows";
    QTest::newRow("not a number") << QStringList{"--dump", "-", "--spacing", "five"} << 2
                                  << "--spacing";
    // '100x' has no height after the x.
    QTest::newRow("bad size") << QStringList{"--dump", "-", "--size", "100x"} << 2 << "--size";
    QTest::newRow("unknown extension") << QStringList{"--export", "page.xyz"} << 2 << "xyz";
    QTest::newRow("unknown style") << QStringList{"--dump", "-", "--style", "spiral"} << 2
                                   << "spiral";
    QTest::newRow("unwritable folder") << QStringList{"--export", "/nonexistent/dir/p.png"} << 1
                                       << "/nonexistent/dir/p.png";
    QTest::newRow("empty export name") << QStringList{"--export", ""} << 1 << "no file name";
    QTest::newRow("empty dump name") << QStringList{"--dump", ""} << 1 << "no file name";
    // A window this size took 26 s and 6.9 GB for one dump.
    QTest::newRow("window too large") << QStringList{"--dump", "-", "--window", "30000x30000"}
                                      << 2 << "too large";
    // Fitted into the 1200 x 800 view, the page leaves a window of no width; "too large to
    // render" was the message.
    QTest::newRow("page too thin for the view")
        << QStringList{"--export", dir_.filePath("thin.png"), "--size", "1x1000"} << 1
        << "window of 0 x";
  }
  // Only a substring of standard error is checked; on failure the whole of it is printed.
  void problemsAreReported() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const Run run = Pictavo(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
  }

  // A dump, like an export, never replaces a FIFO or a device by a regular file.
  void dumpRefusesAFifo() {
    // mkfifo must succeed, or the test would prove nothing; the dump is then pointed at the FIFO.
    const QString fifo = dir_.filePath(QStringLiteral("layout.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const Run run = Pictavo({QStringLiteral("--dump"), fifo});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("not a regular file"), run.err.constData());
    // lstat looks at the path itself, so this shows that the node is still a FIFO after the run
    // and was not replaced by a regular file.
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
  }

  // Skipped where /dev/full is absent. Writes to /dev/full fail for lack of space, so a dump sent
  // there must report the failed write to standard output and exit 1, not 0.
  void dumpToAFullStandardOutputFails() {
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
    const Run run = Pictavo({QStringLiteral("--dump"), QStringLiteral("-")}, false,
                            QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("standard output"), run.err.constData());
  }

  // A name can hold line breaks and terminal escapes; messages show them escaped.
  void namesInMessagesAreEscaped() {
    // The file holds text, not an image, so the run still exits 0 and only warns about it.
    const QString name = QStringLiteral("evil\x1b[2J\nname.jpg");
    const QString broken = fixtures::WriteTextFile(dir_.path(), name);
    const Run run = Pictavo({QStringLiteral("--dump"), QStringLiteral("-"), broken});
    QCOMPARE(run.exitCode, 0);
    // The escape byte and the line break must appear spelled out as \x1b and \n; the next two
    // checks make sure neither raw byte reaches standard error.
    QVERIFY2(run.err.contains("evil\\x1b[2J\\nname.jpg"), run.err.constData());
    QVERIFY(!run.err.contains('\x1b'));
    QVERIFY(!run.err.contains("[2J\nname.jpg"));
  }

  // Files whose names are not UTF-8 cannot be named by the program: they are counted, not lost
  // without a word.
  void namesThatAreNotUtf8AreCounted() {
    // A folder of its own keeps the skip count at exactly 1, whatever else dir_ holds.
    QTemporaryDir folder;
    const QString good = fixtures::WritePhoto(folder.path(), QStringLiteral("good.png"), 30, 20);
    // The bad name is built as bytes, because its byte is not valid UTF-8. The file is made by
    // copying the good photo and renaming the copy with the POSIX call.
    const QByteArray bad = QFile::encodeName(folder.path()) + "/bad\xff.png";
    QVERIFY(QFile::copy(good, folder.filePath(QStringLiteral("copy.png"))));
    QCOMPARE(::rename(QFile::encodeName(folder.filePath(QStringLiteral("copy.png"))).constData(),
                      bad.constData()),
             0);
    const Run run = Pictavo({QStringLiteral("--dump"), QStringLiteral("-"),
                             QStringLiteral("--in-order"), folder.path()});
    ::unlink(bad.constData());
    QCOMPARE(run.exitCode, 0);
    // The file is counted in one summary line and never opened, so no "cannot read" warning names
    // it.
    QVERIFY2(run.err.contains("1 file(s) skipped: their names are not valid UTF-8"),
             run.err.constData());
    QVERIFY2(!run.err.contains("cannot read"), run.err.constData());
    const QJsonArray photos =
        QJsonDocument::fromJson(run.out).object()[QStringLiteral("grid")][QStringLiteral("photos")].toArray();
    // Only the good photo is placed, and the second slot stays empty.
    QCOMPARE(photos[0][QStringLiteral("path")].toString(), good);
    QVERIFY(photos[1][QStringLiteral("path")].toString().isEmpty());
  }

  // A text file named .jpg and a path that does not exist are both warnings: each is named on
  // standard error, the run exits 0 and the 300 x 200 page is still written.
  void missingPhotosAreWarningsAndThePageIsStillWritten() {
    const QString out = dir_.filePath(QStringLiteral("empty.png"));
    const QString broken = fixtures::WriteTextFile(dir_.path(), QStringLiteral("broken.jpg"));
    const Run run = Pictavo({QStringLiteral("--export"), out, QStringLiteral("--in-order"),
                             QStringLiteral("--size"), QStringLiteral("300x200"), broken,
                             dir_.filePath(QStringLiteral("nothing-here.jpg"))});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.contains("broken.jpg"));
    QVERIFY(run.err.contains("nothing-here.jpg"));
    // QImageReader reads the size from the file's header, which is enough to show that an image of
    // the asked size was written.
    QCOMPARE(QImageReader(out).size(), QSize(300, 200));
  }

  // The command line lays the page out from the photos' headers and reads their pixels once,
  // for the output: a photo whose data breaks after a sound header is named and left empty,
  // as one that cannot be read at all.
  void photoBrokenAfterItsHeaderIsLeftEmpty() {
    // The page is a single 300 x 200 cell. The export with the cut photo is compared at its
    // centre, (150, 100), with an export given no photo at all, so equal pixels show the broken
    // photo drew nothing there.
    const QString cut = fixtures::WriteTruncatedJpeg(dir_.path(), QStringLiteral("cut.jpg"));
    const QStringList page = {QStringLiteral("--rows"), QStringLiteral("1"),
                              QStringLiteral("--cols"), QStringLiteral("1"),
                              QStringLiteral("--size"), QStringLiteral("300x200")};
    const QString withCut = dir_.filePath(QStringLiteral("with-cut.png"));
    const QString withNone = dir_.filePath(QStringLiteral("with-none.png"));
    const Run run =
        Pictavo(QStringList{QStringLiteral("--export"), withCut} + page + QStringList{cut});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains("cut.jpg"), run.err.constData());
    QCOMPARE(Pictavo(QStringList{QStringLiteral("--export"), withNone} + page).exitCode, 0);
    QCOMPARE(QImage(withCut).pixel(150, 100), QImage(withNone).pixel(150, 100));
  }
};

PICTAVO_TEST(CommandLineTest);
#include "commandline_test.moc"
