/*
 * Runs the program as its own process through Pictavo and checks how it handles project files on
 * the command line. The data-driven pixel test saves a project while exporting directly, exports
 * the project again, and compares the two images and the JSON dumps. Another test checks that
 * --save-project alone writes a file, and a table of bad argument sets checks exit codes and error
 * text. Every test writes its photos into the shared temporary folder dir_ through Photos(), so
 * files from one test stay there for the next.
 */
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "programrun.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

using apptest::Pictavo;
using apptest::Run;

// Project files on the command line: written with --save-project, drawn and dumped again.
class ProjectCommandTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Writes p0.png to p3.png, each 70 pixels high, with widths of 90 + 20 * i. For example, i = 3
  // gives 150. Each call rewrites the same four names, so calling it again only overwrites them.
  QStringList Photos() {
    QStringList photos;
    for (int i = 0; i < 4; ++i) {
      photos.append(
          fixtures::WritePhoto(dir_.path(), QStringLiteral("p%1.png").arg(i), 90 + 20 * i, 70));
    }
    return photos;
  }

 private Q_SLOTS:
  // A saved project exported again gives the page the options and photos gave directly.
  void savedProjectExportsTheSamePixels_data() {
    // Each row adds layout options to the shared size and seed. The rows cover a grid with a
    // shadow, a classic layout with a caption, and a heart with a pattern.
    QTest::addColumn<QStringList>("options");
    QTest::newRow("grid") << QStringList{"--rows", "2", "--cols", "2", "--shadow", "4,4"};
    QTest::newRow("classic") << QStringList{"--style", "classic", "--count",     "5",
                                            "--text",  "Hello",   "--font-size", "40"};
    QTest::newRow("heart") << QStringList{"--style", "heart", "--count", "8", "--pattern", "3"};
  }
  void savedProjectExportsTheSamePixels() {
    QFETCH(QStringList, options);
    const QString direct = dir_.filePath(QStringLiteral("direct.png"));
    const QString project = dir_.filePath(QStringLiteral("saved.pictavo"));
    const QString again = dir_.filePath(QStringLiteral("again.png"));
    // The direct export and the saved project come from the same run, so they share this size and
    // seed.
    const QStringList common = {QStringLiteral("--size"), QStringLiteral("640x480"),
                                QStringLiteral("--seed"), QStringLiteral("4")};
    // One run both exports the page and saves the project, so the project and the reference image
    // describe the same collage.
    const Run save = Pictavo(
        QStringList{QStringLiteral("--export"), direct, QStringLiteral("--save-project"), project} +
        common + options + Photos());
    QVERIFY2(save.exitCode == 0, save.err.constData());
    // This run gets only the project, with no size, seed, layout options or photos. Equal pixels
    // therefore show that the project file alone carries everything the page needs.
    const Run open = Pictavo({QStringLiteral("--export"), again, project});
    QVERIFY2(open.exitCode == 0, open.err.constData());
    const QImage expected(direct);
    // Checks that --size was honoured before comparing, so two images of a wrong size cannot match
    // unnoticed.
    QCOMPARE(expected.size(), QSize(640, 480));
    QCOMPARE(QImage(again), expected);

    // The dump of the project is the dump of the collage it was saved from.
    const Run dump = Pictavo({QStringLiteral("--dump"), QStringLiteral("-"), project});
    // The dump target "-" sends the JSON to standard output, which is why it is read from dump.out
    // below.
    QCOMPARE(dump.exitCode, 0);
    QFile file(project);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject dumped = QJsonDocument::fromJson(dump.out).object();
    // Only two parts are compared, the first grid photo's frame and the classic split tree, not
    // the whole objects.
    QCOMPARE(dumped[QStringLiteral("grid")][QStringLiteral("photos")][0][QStringLiteral("frame")],
             saved[QStringLiteral("grid")][QStringLiteral("photos")][0][QStringLiteral("frame")]);
    QCOMPARE(dumped[QStringLiteral("classic")][QStringLiteral("tree")],
             saved[QStringLiteral("classic")][QStringLiteral("tree")]);
  }

  // --save-project without --export must still succeed and leave the project file behind.
  void projectOnlyWithSaveProjectIsWritten() {
    const QString project = dir_.filePath(QStringLiteral("only.pictavo"));
    const Run save = Pictavo(QStringList{QStringLiteral("--save-project"), project} + Photos());
    QCOMPARE(save.exitCode, 0);
    QVERIFY(QFile::exists(project));
  }

  // A message holding %1 gets the temporary folder inserted before matching. The rows expect exit
  // code 1 for a file that cannot be opened as a project and 2 for arguments that cannot go
  // together.
  void badProjectsAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a project") << QStringList{"--export", "out.png", "bad.pictavo"} << 1
                                   << "Cannot open \"%1/bad.pictavo\": it is not a Pictavo project";
    QTest::newRow("dump of a missing project")
        << QStringList{"--dump", "-", "none.pictavo"} << 1
        << "Cannot open \"%1/none.pictavo\": the file does not exist.";
    QTest::newRow("project beside photos")
        << QStringList{"--dump", "-", "bad.pictavo", "p0.png"} << 2 << "give either";
    QTest::newRow("layout option with a project")
        << QStringList{"--dump", "-", "--rows", "3", "bad.pictavo"} << 2
        << "--rows changes the layout";
    QTest::newRow("save to another extension")
        << QStringList{"--save-project", "x.json"} << 2 << "its name must end in .pictavo";
  }
  void badProjectsAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // The photos are needed so p0.png exists for the row that passes a project beside a photo.
    Photos();
    QFile bad(dir_.filePath(QStringLiteral("bad.pictavo")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The file is valid JSON with a foreign "format" value, so it reads as a file that is not a
    // project rather than damaged JSON.
    bad.write("{\"format\": \"something else\"}");
    bad.close();
    // Any argument holding a dot and not starting with '-' is a file name and is moved into dir_.
    // For example, "none.pictavo" becomes "<dir>/none.pictavo", while "-", "3" and "--rows" stay
    // as they are.
    for (QString& argument : arguments) {
      if (argument.contains(QLatin1Char('.')) && !argument.startsWith(QLatin1Char('-'))) {
        argument = dir_.filePath(argument);
      }
    }
    const Run run = Pictavo(arguments);
    QCOMPARE(run.exitCode, exitCode);
    const QString expected =
        message.contains(QLatin1String("%1")) ? message.arg(dir_.path()) : message;
    QVERIFY2(QString::fromUtf8(run.err).contains(expected), run.err.constData());
    // No refused run may leave an export behind. Only the first row asks for out.png.
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("out.png"))));
  }
};

PICTAVO_TEST(ProjectCommandTest);

#include "projectcommand_test.moc"
