/*
 * Checks that a shown view sizes its canvas to the page's aspect, centres it and lays the grid out
 * again for it. It also checks that a window screenshot is written at the window's size with the
 * empty grid drawn, and that writing one to a folder that doesn't exist reports failure.
 */
#include "app/screenshot.h"
#include "shell/mainframe.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;

// The view that keeps the canvas at the page's aspect, and the screenshot of the window.
class ViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void canvasKeepsThePageAspectCentred_data() {
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QRect>("canvas");
    // 96 % of the view, then the page's aspect centred in it.
    QTest::newRow("square page in a wide view") << QSize(1000, 500) << QSize(500, 500)
                                                << QRect(260, 10, 480, 480);
    // The view's 96 % is 384 x 768; the 1600 x 900 page fills that width and is 384 x 900 / 1600 =
    // 216 high, so x = (400 - 384) / 2 = 8 and y = (800 - 216) / 2 = 292.
    QTest::newRow("wide page in a tall view") << QSize(400, 800) << QSize(1600, 900)
                                              << QRect(8, 292, 384, 216);
    // 96 % of the view is 768 x 576; the tall page fills that height and is 576 x 2480 / 3508,
    // about 407, wide, and (800 - 407) / 2 = 196.5 is expected as 196.
    QTest::newRow("A4 portrait") << QSize(800, 600) << QSize(2480, 3508)
                                 << QRect(196, 12, 407, 576);
  }
  void canvasKeepsThePageAspectCentred() {
    QFETCH(QSize, view);
    QFETCH(QSize, page);
    QFETCH(QRect, canvas);
    CPictavoView v;
    v.setAttribute(Qt::WA_DontShowOnScreen);
    // The page size reaches the canvas through the custom width and height under preset 1, as the
    // wallpaper fixture also sets it.
    v.GetCanvas().collage.pageSizePreset = 1;
    v.GetCanvas().collage.customWidth = page.width();
    v.GetCanvas().collage.customHeight = page.height();
    v.resize(view);
    v.show();
    // The resize and show events run here, before the canvas geometry is read.
    QCoreApplication::processEvents();
    QCOMPARE(v.GetCanvas().geometry(), canvas);
    // The grid was laid out again for the new canvas size.
    QCOMPARE(v.GetCanvas().collage.gridArea, (EdgeRect{0, 0, canvas.width(), canvas.height()}));
  }

  void screenshotShowsTheEmptyGrid() {
    QTemporaryDir dir;
    CMainFrame frame;
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    const QString path = dir.filePath(QStringLiteral("shot.png"));
    QVERIFY(SaveWindowScreenshot(frame, path));
    const QImage shot(path);
    QCOMPARE(shot.size(), frame.size());
    const Canvas& canvas = frame.View().GetCanvas();
    // A point 10 pixels inside the first grid cell's frame, mapped into window coordinates, must
    // show the empty cell's colour in the saved image.
    const QPoint cell =
        canvas.mapTo(&frame, QPoint(int(canvas.collage.gridPhotos[0]->frame.x) + 10,
                                    int(canvas.collage.gridPhotos[0]->frame.y) + 10));
    QCOMPARE(shot.pixel(cell), 0xFFDEDEDEu);
  }

  void screenshotToAnUnwritablePlaceFails() {
    CMainFrame frame;
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    QVERIFY(!SaveWindowScreenshot(frame, QStringLiteral("/nonexistent-folder/shot.png")));
  }
};

PICTAVO_TEST(ViewTest);
#include "view_test.moc"
