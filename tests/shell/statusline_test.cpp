/*
 * Checks two text helpers of the shell with data-driven QTest rows. ParseLeadingInt reads the
 * number at the start of a string, and CollageStatusLine builds the status-line text from a style
 * index, a page size and a photo count. QTest runs each slot once per row of its `_data` slot, and
 * QFETCH reads that row's columns.
 */
#include "shell/collagestatus.h"
#include "shell/leadingint.h"
#include "support/testregistry.h"

#include <QTest>

using namespace pictavo;

// The small text rules of the shell: numbers typed into the ribbon and the status line.
class StatusLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void leadingInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "150" << 150;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("trailing letters") << "12px" << 12;
    QTest::newRow("blanks and sign") << "  -7" << -7;
    QTest::newRow("empty") << "" << 0;
    // Fourteen nines exceed the range of int, so the expected value is INT_MAX, 2147483647: the
    // parse clamps instead of wrapping.
    QTest::newRow("huge saturates") << "99999999999999" << 2147483647;
  }
  void leadingInt() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ParseLeadingInt(text), value);
  }

  void statusLine_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << 0 << "None";
    QTest::newRow("grid") << 1 << "Grid";
    QTest::newRow("classic") << 2 << "Classic";
    QTest::newRow("free") << 3 << "Free";
    QTest::newRow("circular") << 4 << "Circular";
    QTest::newRow("heart") << 5 << "Heart";
  }
  void statusLine() {
    QFETCH(int, style);
    QFETCH(QString, name);
    QCOMPARE(CollageStatusLine(style, 1920, 1080, 20),
             QStringLiteral("Collage Style : ") + name +
                 QStringLiteral("       Collage Size : 1920 x 1080  in pixels       Photo Number : 20     "));
  }
};

PICTAVO_TEST(StatusLineTest);
#include "statusline_test.moc"
