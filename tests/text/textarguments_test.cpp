/*
 * Checks that the collage command line turns each --text option into a text item in the dumped
 * model or the exported page. The --font-size, --text-at and --font options change the text given
 * just before them, so an option before any --text is refused. Read parses arguments the way a
 * real invocation would. Dump runs a command with a 400x300 window and reads back its JSON model.
 * DarkPixels measures what the export actually drew.
 */
#include "app/collagecommand.h"
#include "support/testregistry.h"

#include <QCommandLineParser>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;

namespace {

// QCommandLineParser takes the first element as the program name, so one is put in front. A parse
// failure returns the parser's own error text; otherwise ReadCollageCommand decides and fills
// error.
std::optional<CollageCommand> Read(const QStringList& arguments, QString& error) {
  QCommandLineParser parser;
  AddCollageOptions(parser);
  if (!parser.parse(QStringList{QStringLiteral("pictavo")} + arguments)) {
    error = parser.errorText();
    return std::nullopt;
  }
  return ReadCollageCommand(parser, error);
}

// Runs the command and returns the dumped model.
QJsonObject Dump(const QTemporaryDir& dir, const QStringList& arguments) {
  const QString path = dir.filePath(QStringLiteral("model.json"));
  QString error;
  const auto command = Read(QStringList{QStringLiteral("--dump"), path,
                                        QStringLiteral("--window"), QStringLiteral("400x300")} +
                                arguments,
                            error);
  // Any failure gives an empty object, so the callers' comparisons fail instead of reading a
  // missing file.
  if (!command || RunCollageCommand(*command) != 0) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// QRect right() and bottom() are inclusive, so the loops cover exactly width×height pixels. For
// example, QRect(400, 300, 200, 100) covers x 400..599 and y 300..399, which is 20000 pixels. A
// pixel counts when its gray level is below 80.
int DarkPixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += qGray(image.pixel(x, y)) < 80;
  }
  return count;
}

}  // namespace

// Text items made from the command line.
class TextArgumentsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  // The first text is stored trimmed and takes the 48; the second keeps the default size 32 but
  // takes the position and font after it. Unset fields show the defaults: Arial, x 5, opaque
  // black, shadow offset 1,1.
  void optionsChangeTheTextBeforeThem() {
    const QJsonObject model =
        Dump(dir_, {QStringLiteral("--text"), QStringLiteral(" First "),
                    QStringLiteral("--font-size"), QStringLiteral("48"),
                    QStringLiteral("--text"), QStringLiteral("Second"),
                    QStringLiteral("--text-at"), QStringLiteral("30,40"),
                    QStringLiteral("--font"), QStringLiteral("DejaVu Serif")});
    const QJsonArray texts = model[QStringLiteral("grid")][QStringLiteral("texts")].toArray();
    QCOMPARE(texts.size(), 2);
    const QJsonObject first = texts[0].toObject();
    QCOMPARE(first[QStringLiteral("text")].toString(), QStringLiteral("First"));
    QCOMPARE(first[QStringLiteral("fontSize")].toInt(), 48);
    QCOMPARE(first[QStringLiteral("fontName")].toString(), QStringLiteral("Arial"));
    QCOMPARE(first[QStringLiteral("box")].toArray()[0].toDouble(), 5.0);
    QCOMPARE(first[QStringLiteral("textColor")].toString(), QStringLiteral("#ff000000"));
    QCOMPARE(first[QStringLiteral("shadowOffset")].toArray(), (QJsonArray{1, 1}));
    const QJsonObject second = texts[1].toObject();
    QCOMPARE(second[QStringLiteral("fontSize")].toInt(), 32);
    QCOMPARE(second[QStringLiteral("fontName")].toString(), QStringLiteral("DejaVu Serif"));
    const QJsonArray box = second[QStringLiteral("box")].toArray();
    QCOMPARE(box[0].toDouble(), 30.0);
    QCOMPARE(box[1].toDouble(), 40.0);
    // A box at least this wide shows the text was measured, not left empty.
    QVERIFY(box[2].toDouble() > 16);
    QCOMPARE(second[QStringLiteral("angle")].toDouble(), 0.0);
  }

  // Each row must be refused. The first two place an option before any --text exists. The others
  // give a size, position or font that cannot be read.
  void badTextOptionsAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("position before any text") << QStringList{"--text-at", "1,2", "--text", "a"};
    QTest::newRow("font before any text") << QStringList{"--font", "Arial"};
    QTest::newRow("size zero") << QStringList{"--text", "a", "--font-size", "0"};
    QTest::newRow("size not a number") << QStringList{"--text", "a", "--font-size", "big"};
    QTest::newRow("one coordinate") << QStringList{"--text", "a", "--text-at", "12"};
    QTest::newRow("a colour for a position") << QStringList{"--text", "a", "--text-at", "1,2,#ff0000"};
    QTest::newRow("empty font") << QStringList{"--text", "a", "--font", " "};
  }
  void badTextOptionsAreRefused() {
    QFETCH(QStringList, arguments);
    QString error;
    // "--dump -" only gives the command something to do; the refusal must also fill error.
    QVERIFY(!Read(QStringList{"--dump", "-"} + arguments, error));
    QVERIFY(!error.isEmpty());
  }

  // The page is twice the window in each direction, so window point (200, 150) lands at (400, 300)
  // on the page.
  void exportedPageShowsTheTextAtPageScale() {
    const QString page = dir_.filePath(QStringLiteral("page.png"));
    QString error;
    const auto command =
        Read({QStringLiteral("--export"), page, QStringLiteral("--window"), QStringLiteral("400x300"),
              QStringLiteral("--size"), QStringLiteral("800x600"), QStringLiteral("--text"),
              QStringLiteral("MMMM"), QStringLiteral("--text-at"), QStringLiteral("200,150")},
             error);
    QVERIFY2(command, qPrintable(error));
    QCOMPARE(RunCollageCommand(*command), 0);
    const QImage image(page);
    QCOMPARE(image.size(), QSize(800, 600));
    // The box starts at (200, 150) in the window, (400, 300) on the page.
    QVERIFY(DarkPixels(image, QRect(400, 300, 200, 100)) > 500);
    // The clear area stops 20 pixels short of the text's page position on each axis, so nothing
    // may be drawn up and to the left of the box.
    QCOMPARE(DarkPixels(image, QRect(0, 0, 380, 280)), 0);
  }
};

PICTAVO_TEST(TextArgumentsTest);

#include "textarguments_test.moc"
