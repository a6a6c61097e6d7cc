/*
 * Checks that the collage options of the command line, once parsed and applied to the main window,
 * change the canvas model, the status line and the ribbon controls. Each row goes through the same
 * chain: AddCollageOptions registers the options, the parser reads them with one photo,
 * ReadCollageCommand turns them into a command, and ApplyCollageOptions puts it on an off-screen
 * CMainFrame. The checks then read the canvas's collage and the ribbon edits and sliders, found by
 * their command ids.
 */
#include "app/collagecommand.h"
#include "app/windowoptions.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbonslider.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;

// The collage options of the command line shape the page of the window too, and the ribbon and
// the status line show them.
class WindowOptionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void optionsShapeTheWindowsPage_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("countEdit");  // the style's count edit
    QTest::addColumn<QRgb>("background");
    // countEdit is the ribbon id whose text shows the count. The heart and circular rows read the
    // same free-layout edit.
    QTest::newRow("heart") << QStringList({"--style", "heart", "--count", "5", "--background",
                                           "#ff0000"})
                           << "Heart" << 5 << int(ID_SPIN_NUM_FREE) << QRgb(0xFFFF0000);
    QTest::newRow("classic") << QStringList({"--style", "classic", "--count", "7", "--spacing", "12"})
                             << "Classic" << 7 << int(ID_SPIN_NUM_CLASIC) << QRgb(0xFFFFFFFF);
    // For the grid, 2 rows by 3 columns make 6 items, and the edit at ID_SPIN_GRID_ROW shows only
    // the rows.
    QTest::newRow("grid") << QStringList({"--rows", "2", "--cols", "3", "--margins", "10,0,0,4"})
                          << "Grid" << 6 << int(ID_SPIN_GRID_ROW) << QRgb(0xFFFFFFFF);
    QTest::newRow("circular") << QStringList({"--style", "circular", "--count", "9"})
                              << "Circular" << 9 << int(ID_SPIN_NUM_FREE) << QRgb(0xFFFFFFFF);
  }
  void optionsShapeTheWindowsPage() {
    QFETCH(QStringList, options);
    QFETCH(QString, styleName);
    QFETCH(int, items);
    QFETCH(int, countEdit);
    QFETCH(QRgb, background);
    QTemporaryDir dir;
    const QString photo = fixtures::WritePhoto(dir.path(), QStringLiteral("p.png"), 60, 40);
    QCommandLineParser parser;
    AddCollageOptions(parser);
    // The parser treats the first entry as the program name, so "pictavo" goes first and the photo
    // goes last as the positional argument.
    QVERIFY(parser.parse(QStringList({"pictavo"}) + options + QStringList({photo})));
    QString error;
    const std::optional<CollageCommand> command = ReadCollageCommand(parser, error);
    // An empty command means the options were refused. The reason is in error, which becomes the
    // failure message.
    QVERIFY2(command, qPrintable(error));

    CMainFrame frame;
    // The window is shown without appearing on screen, and the queued events from show() are
    // handled before the options are applied.
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    QCoreApplication::processEvents();
    ApplyCollageOptions(frame, *command);
    Canvas& canvas = frame.View().GetCanvas();
    ribbon::RibbonBar& bar = frame.Ribbon();

    QCOMPARE(int(canvas.CurrentPhotos().size()), items);
    // Only one photo is given, and it fills the first item.
    QCOMPARE(canvas.CurrentPhotos()[0]->path, photo);
    QCOMPARE(canvas.collage.backgroundColor, background);
    QVERIFY2(frame.StatusText().contains(QStringLiteral(": %1 ").arg(styleName)),
             qPrintable(frame.StatusText()));
    // The status line is matched on its "Photo Number : N " form, with the trailing space keeping
    // 5 from matching 50.
    QVERIFY(frame.StatusText().contains(QStringLiteral("Photo Number : %1 ").arg(items)));
    const int shownCount = bar.Find<ribbon::RibbonEdit>(countEdit)->Text().toInt();
    // For the grid row the shown rows are multiplied by the columns, 2 * 3 = 6. The other rows
    // compare the shown count directly.
    QCOMPARE(countEdit == ID_SPIN_GRID_ROW ? shownCount * canvas.collage.gridCols : shownCount,
             items);
    // Only the classic row sets --spacing 12, and it must reach both the horizontal spacing and
    // its ribbon edit.
    if (options.contains(QStringLiteral("--spacing"))) {
      QCOMPARE(canvas.collage.spacingX, 12);
      QCOMPARE(bar.Find<ribbon::RibbonEdit>(ID_SPIN_SPACE_OFF)->Text(), QStringLiteral("12"));
    }
    if (options.contains(QStringLiteral("--margins"))) {
      // "--margins 10,0,0,4" is checked as left 10 and bottom 4, and the left slider must follow
      // the model.
      QCOMPARE(canvas.collage.marginLeft, 10);
      QCOMPARE(canvas.collage.marginBottom, 4);
      QCOMPARE(bar.Find<ribbon::RibbonSlider>(ID_SLIDER_LEFT)->Position(), 10);
    }
  }
};

PICTAVO_TEST(WindowOptionsTest);
#include "windowoptions_test.moc"
