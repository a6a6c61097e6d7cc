/*
 * Tests the full-screen preview dialog and PreviewPageRect, the helper that places a page on the
 * screen. The rect cases fix a 1920 x 1080 screen: the page is scaled to touch one pair of edges
 * and centred along the other. The dialog cases point a CFullDlg at a live canvas and read pixels
 * from a grab. They also check that ShowOverScreen makes a frameless window over the primary
 * screen, and that Escape or a double-click deletes it without changing the canvas's page size or
 * style.
 */
#include "render/fulldlg.h"
#include "render/previewpagerect.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace pictavo;
using testsupport::CanvasFixture;

// The full-screen preview: where the page goes, what it shows, how it ends.
class FullPreviewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pageRectFitsTheScreen_data() {
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QRect>("expected");  // left, top, width, height
    // Height limits: 1080 wide, left (1920 - 1080) / 2 = 420.
    QTest::newRow("square") << QSize(1600, 1600) << QRect(420, 0, 1080, 1080);
    // Width limits: scale 1920 / 2000 = 0.96, so height 768 and top (1080 - 768) / 2 = 156.
    QTest::newRow("wide") << QSize(2000, 800) << QRect(0, 156, 1920, 768);
    // Width 765 would need 1082 rows.
    QTest::newRow("A4") << QSize(2480, 3508) << QRect(578, 0, 764, 1080);
    QTest::newRow("screen's own shape") << QSize(3840, 2160) << QRect(0, 0, 1920, 1080);
    // A page without width gives an empty rect, not a division result.
    QTest::newRow("no width") << QSize(0, 500) << QRect();
  }

  void pageRectFitsTheScreen() {
    QFETCH(QSize, page);
    QFETCH(QRect, expected);
    const EdgeRect rect = PreviewPageRect(QSize(1920, 1080), page);
    // The EdgeRect is turned into a QRect through its left, top, Width and Height.
    QCOMPARE(QRect(rect.left, rect.top, rect.Width(), rect.Height()), expected);
  }

  void showsThePageFromTheLiveModel_data() {
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QRgb>("besidePage");
    QTest::newRow("coloured page: the window's own colour beside it") << false << QRgb(0);
    QTest::newRow("transparent page on white") << true << QRgb(0xFFFFFFFF);
  }

  void showsThePageFromTheLiveModel() {
    QFETCH(bool, transparent);
    QFETCH(QRgb, besidePage);
    CanvasFixture f(200, 100);
    f.canvas->collage.pageSizePreset = 1;
    f.canvas->collage.customWidth = 1000;
    f.canvas->collage.customHeight = 500;
    f.canvas->SetBackgroundColor(0xFF0000FF);
    f.canvas->collage.transparentBackground = transparent ? 1 : 0;
    QWidget owner;
    CFullDlg preview(&owner);
    // The dialog lives on the stack, so closing it must not delete it.
    preview.setAttribute(Qt::WA_DeleteOnClose, false);
    preview.canvas = f.canvas.get();
    preview.resize(400, 300);  // the page goes to (0, 50)-(400, 250)
    const QRgb dialogColor = preview.palette().color(QPalette::Window).rgba();
    QImage shown = preview.grab().toImage();
    // A transparent page is shown as white, not in its background colour.
    QCOMPARE(shown.pixel(200, 150), transparent ? 0xFFFFFFFFu : 0xFF0000FFu);
    // A besidePage of 0 stands for the dialog's own window colour.
    QCOMPARE(shown.pixel(200, 20), besidePage ? besidePage : dialogColor);

    // The preview reads the canvas when it paints, so the next grab shows the new colour.
    f.canvas->SetBackgroundColor(0xFF00FF00);  // repainting shows the change
    shown = preview.grab().toImage();
    QCOMPARE(shown.pixel(200, 150), transparent ? 0xFFFFFFFFu : 0xFF00FF00u);
  }

  void coversThePrimaryScreen() {
    CanvasFixture f;
    QWidget owner;
    // The QPointer turns null once the dialog is deleted, which the later check waits for.
    QPointer<CFullDlg> preview = new CFullDlg(&owner);
    preview->canvas = f.canvas.get();
    preview->ShowOverScreen();
    QVERIFY(preview->isWindow());
    QVERIFY(preview->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(preview->geometry(), QGuiApplication::primaryScreen()->geometry());
  }

  void doubleClickOrEscapeEndsIt_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("double-click") << false;
    QTest::newRow("Escape") << true;
  }

  void doubleClickOrEscapeEndsIt() {
    QFETCH(bool, escape);
    CanvasFixture f;
    const QSize page = f.canvas->GetPageSize();
    QWidget owner;
    QPointer<CFullDlg> preview = new CFullDlg(&owner);
    preview->canvas = f.canvas.get();
    preview->ShowOverScreen();
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    if (escape) {
      QTest::keyClick(preview, Qt::Key_Escape);
    } else {
      QTest::mouseDClick(preview, Qt::LeftButton);
    }
    QTRY_VERIFY(!preview);  // closed and deleted
    // Ending the preview leaves the page size and the style as they were.
    QCOMPARE(f.canvas->GetPageSize(), page);
    QCOMPARE(f.canvas->collage.style, CollageStyle::Grid);
  }
};

PICTAVO_TEST(FullPreviewTest);
#include "preview_test.moc"
