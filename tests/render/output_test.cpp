#include "platform/imageloader.h"
#include "render/outputpass.h"
#include "render/outputresolution.h"
#include "render/quality.h"
#include "render/renderhelpers.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QFile>
#include <QPainter>
#include <QTest>

using namespace pictavo;
using namespace renderhelpers;
using testsupport::CanvasFixture;

namespace {

// The page as the export draws its items: a transparent surface of the page size, scaled
// from the window.
QImage RenderPage(Canvas& canvas, QSize page) {
  QImage image(page, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  OutputPass pass(canvas, double(page.width()) / canvas.width(),
                  double(page.height()) / canvas.height());
  canvas.DrawOutputPass(pass, painter, 0, 0, QRect(QPoint(), page));
  return image;
}

// The extent of the red marker along row y, from x0 on.
int RedRun(const QImage& image, int x0, int y) {
  int x = x0;
  while (x < image.width() && fixtures::ColorNear(image.pixel(x, y), 0xFFFF0000, 40)) ++x;
  return x - x0;
}

}  // namespace

// The full-resolution item pass of the outputs.
class OutputItemsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void transparentPageKeepsAlphaWhereNothingIsDrawn() {
    CanvasFixture f;
    f.canvas->collage.transparentBackground = 1;
    f.FillCell(0, QStringLiteral("a.png"), 188, 236);
    const QImage page = RenderPage(*f.canvas, QSize(500, 500));
    QCOMPARE(Alpha(page, 2, 2), 0);        // the gap
    QCOMPARE(Alpha(page, 50, 60), 255);    // the photo
    QCOMPARE(Alpha(page, 150, 60), 0);     // an empty cell draws nothing in the output
  }

  void twiceTheWindowDrawsAtTwiceTheSize() {
    CanvasFixture f(250, 250);
    f.FillCell(0, QStringLiteral("a.png"), 800, 1000);
    const CImgRect& cell = *f.canvas->collage.gridPhotos[0];
    const int screenRun = RedRun(f.Screen(), int(cell.frame.x), int(cell.frame.y) + 1);
    const QImage page = RenderPage(*f.canvas, QSize(500, 500));
    const int x0 = int(cell.frame.x * 2);
    QVERIFY(!fixtures::ColorNear(page.pixel(x0 - 2, x0 + 2), 0xFFFF0000, 40));
    const int pageRun = RedRun(page, x0, int(cell.frame.y * 2) + 2);
    QVERIFY2(std::abs(pageRun - 2 * screenRun) <= 2,
             qPrintable(QStringLiteral("screen %1, page %2").arg(screenRun).arg(pageRun)));
  }

  void outputReadsThePhotoAtFullResolution() {
    // One-pixel stripes vanish in the 600-pixel screen copy but survive in a large output.
    CanvasFixture f(200, 200);
    f.canvas->collage.gridRows = f.canvas->collage.gridCols = 1;
    f.canvas->collage.spacingX = f.canvas->collage.spacingY = 0;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    QImage stripes(1200, 1200, QImage::Format_RGB32);
    for (int y = 0; y < 1200; ++y) {
      for (int x = 0; x < 1200; ++x) stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    }
    const QString path = f.dir.filePath(QStringLiteral("stripes.png"));
    QVERIFY(stripes.save(path));
    f.canvas->collage.gridPhotos[0]->SetImage(path, PhotoDrawContext::ForScreen(f.canvas->collage));
    QVERIFY(std::abs(qGray(f.canvas->collage.gridPhotos[0]->cache.pixel(100, 100)) - 128) < 20);

    const QImage page = RenderPage(*f.canvas, QSize(1200, 1200));
    QVERIFY(std::abs(qGray(page.pixel(600, 600)) - qGray(page.pixel(601, 600))) > 200);
  }

  // A photo that cannot be read again at output resolution is drawn from the copy the screen
  // shows, and named.
  void unreadableFileIsDrawnFromTheReducedCopy_data() {
    QTest::addColumn<bool>("corrupt");
    QTest::newRow("deleted") << false;
    QTest::newRow("overwritten with junk") << true;
  }
  void unreadableFileIsDrawnFromTheReducedCopy() {
    QFETCH(bool, corrupt);
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("gone.png"), 188, 236);
    f.FillCell(1, QStringLiteral("kept.png"), 188, 236);
    const QString gone = f.canvas->collage.gridPhotos[0]->path;
    QVERIFY(QFile::remove(gone));
    if (corrupt) fixtures::WriteTextFile(f.dir.path(), QStringLiteral("gone.png"));
    f.canvas->collage.shadowOn = 1;
    f.canvas->ApplyShadowOn();
    const QImage page = RenderPage(*f.canvas, QSize(500, 500));
    const CImgRect& cell = *f.canvas->collage.gridPhotos[0];
    const QPoint centre(int(cell.frame.x + cell.frame.width / 2),
                        int(cell.frame.y + cell.frame.height / 2));
    QVERIFY(fixtures::ColorNear(page.pixel(centre), f.Screen().pixel(centre), 12));
    QCOMPARE(f.canvas->outputShortfalls.reducedPhotos, QStringList{gone});
    QVERIFY(f.canvas->outputShortfalls.reducedBackground.isEmpty());
    QVERIFY(f.canvas->outputShortfalls.missingPhotos.isEmpty());
  }

  void unreadableBackgroundIsDrawnFromTheScreenCopy() {
    CanvasFixture f(100, 100);
    const QString background = f.Photo(QStringLiteral("bg.png"), 400, 400);
    f.canvas->SetBackgroundImage(background, false);
    QVERIFY(QFile::remove(background));
    const QImage page = f.canvas->RenderPage();
    QVERIFY(fixtures::ColorNear(page.pixel(page.width() - 5, page.height() - 5),
                                fixtures::GradientPhoto(400, 400).pixel(395, 395), 30));
    QCOMPARE(f.canvas->outputShortfalls.reducedBackground, background);
  }

  // The largest decode that can be had: the covered size, the whole file when enlarged, and
  // never over the allocation limit (a coarser decode then stands in for a failed one).
  void decodeSizeIsTheLargestThatCanBeHad_data() {
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("covered");
    QTest::addColumn<QSize>("expected");  // empty: checked against the limit only
    QTest::newRow("reduced") << QSize(4000, 3000) << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("enlarged") << QSize(400, 300) << QSize(800, 600) << QSize(400, 300);
    QTest::newRow("over the limit") << QSize(30000, 20000) << QSize(24000, 16000) << QSize();
  }
  void decodeSizeIsTheLargestThatCanBeHad() {
    QFETCH(QSize, file);
    QFETCH(QSize, covered);
    QFETCH(QSize, expected);
    const QSize size = OutputDecodeSize(file, covered);
    if (!expected.isEmpty()) {
      QCOMPARE(size, expected);
      return;
    }
    QVERIFY(qint64(size.width()) * size.height() * 4 <= qint64(kImageAllocationLimitMB) << 20);
    QVERIFY(size.width() > covered.width() / 3);
    QVERIFY(std::abs(double(size.width()) / size.height() - 1.5) < 0.01);
  }

  // Spacing wider than the room leaves cells of no or negative size: the screen draws nothing
  // for them, and neither does the output (the page is the window's size here, so the two
  // agree pixel for pixel but for the photos' resolution).
  void squeezedCellsDrawNothing_data() {
    QTest::addColumn<bool>("classic");
    QTest::newRow("grid of 100 columns") << false;
    QTest::newRow("classic of 100 cells") << true;
  }
  void squeezedCellsDrawNothing() {
    QFETCH(bool, classic);
    CanvasFixture f(1000, 500);
    f.canvas->collage.pageSizePreset = 1;
    f.canvas->collage.customWidth = 1000;
    f.canvas->collage.customHeight = 500;
    f.canvas->SetBackgroundColor(0xFF102030);
    f.canvas->collage.spacingX = f.canvas->collage.spacingY = 100;
    if (classic) {
      f.canvas->EnterClassic(100);
    } else {
      f.canvas->collage.gridRows = 1;
      f.canvas->collage.gridCols = 100;
      f.canvas->LayoutGrid(LayoutMode::CountChanged);
    }
    QImage solid(120, 80, QImage::Format_RGB32);
    solid.fill(0xFFE0C000);
    const QString photo = f.dir.filePath(QStringLiteral("solid.png"));
    QVERIFY(solid.save(photo));
    for (const auto& item : f.canvas->CurrentPhotos())
      item->SetImage(photo, PhotoDrawContext::ForScreen(f.canvas->collage));
    f.canvas->collage.shadowOn = 1;
    f.canvas->ApplyShadowOn();
    const QImage screen = f.Screen();
    const QImage page = f.canvas->RenderPage();
    QCOMPARE(page.size(), screen.size());
    for (int y = 0; y < page.height(); y += 3) {
      for (int x = 0; x < page.width(); x += 3) {
        const bool screenEmpty = screen.pixel(x, y) == 0xFF102030u;
        if (screenEmpty && !fixtures::ColorNear(page.pixel(x, y), 0xFF102030, 40)) {
          QFAIL(qPrintable(QStringLiteral("the page shows %1 at (%2, %3), the screen nothing")
                               .arg(page.pixel(x, y), 8, 16)
                               .arg(x)
                               .arg(y)));
        }
      }
    }
    if (!classic) QCOMPARE(screen.pixel(500, 250), 0xFF102030u);
  }

  // Where a photo meets its frame, only its own edge colour shows: the opposite edge does not
  // bleed in, and no white backing shows through the soft edge against a border or shadow.
  void edgesShowOnlyThePhoto_data() {
    QTest::addColumn<bool>("free");
    QTest::addColumn<double>("angle");
    QTest::newRow("grid cell with a shadow") << false << 0.0;
    QTest::newRow("free photo with a border") << true << 0.0;
    QTest::newRow("tilted free photo with a border") << true << 33.0;
  }
  void edgesShowOnlyThePhoto() {
    QFETCH(bool, free);
    QFETCH(double, angle);
    CanvasFixture f(200, 200);
    f.canvas->collage.pageSizePreset = 1;
    f.canvas->collage.customWidth = f.canvas->collage.customHeight = 800;
    // Left half black, right half green: the left edge must stay black, the right green.
    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::black);
    for (int y = 0; y < 40; ++y) {
      for (int x = 20; x < 40; ++x) photo.setPixel(x, y, 0xFF00FF00);
    }
    const QString path = f.dir.filePath(QStringLiteral("halves.png"));
    QVERIFY(photo.save(path));
    f.canvas->SetBackgroundColor(0xFF000000);
    if (free) {
      f.canvas->SetBorder(6, 0xFF000000);
      f.canvas->collage.borderOn = 1;
      f.canvas->ApplyBorderOn();
      ShowFreeItems(*f.canvas, {{50.3f, 50.6f, 80, 80}});
      f.canvas->collage.freePhotos[0]->frameAngle = angle;
    } else {
      f.canvas->collage.gridRows = f.canvas->collage.gridCols = 1;
      f.canvas->collage.spacingX = f.canvas->collage.spacingY = 37;
      f.canvas->LayoutGrid(LayoutMode::CountChanged);
      f.canvas->SetShadow(4, 4, 0xFF000000);
      f.canvas->collage.shadowOn = 1;
      f.canvas->ApplyShadowOn();
    }
    CImgRect& item = *f.canvas->CurrentPhotos()[0];
    item.SetImage(path, PhotoDrawContext::ForScreen(f.canvas->collage));
    const QImage page = f.canvas->RenderPage();
    // Black photo on black border, shadow and page: nothing but the green half may be lighter,
    // and the green half has no red or blue.
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QRgb c = page.pixel(x, y);
        if (qRed(c) > 3 || qBlue(c) > 3) {
          QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(c, 8, 16)));
        }
      }
    }
    // The left edge of the photo, just inside its frame (within half a photo pixel, where the
    // photo is sampled across its edge), is black: no green bled in.
    const QTransform toPage = RotationAbout(angle, item.frame.x + item.frame.width / 2,
                                            item.frame.y + item.frame.height / 2) *
                              QTransform::fromScale(double(page.width()) / f.canvas->width(),
                                                    double(page.height()) / f.canvas->height());
    const QPoint leftEdge =
        toPage.map(QPointF(item.frame.x + 0.3, item.frame.y + item.frame.height / 2)).toPoint();
    QVERIFY2(qGreen(page.pixel(leftEdge)) < 4,
             qPrintable(QString::number(page.pixel(leftEdge), 16)));
  }

  void freeItemsDrawBorderAndPhotoInTheirFrame() {
    CanvasFixture f;
    f.canvas->collage.borderOn = 1;
    f.canvas->ApplyBorderOn();
    f.canvas->SetBorder(5, 0xFF00FF00);
    ShowFreeItems(*f.canvas, {{100, 100, 100, 100}});
    f.canvas->collage.freePhotos[0]->SetImage(f.Photo(QStringLiteral("free.png"), 400, 400),
                                              PhotoDrawContext::ForScreen(f.canvas->collage));
    const QImage page = RenderPage(*f.canvas, QSize(1000, 1000));
    QCOMPARE(page.pixel(195, 300), 0xFF00FF00u);  // the band, 10 output pixels wide
    QCOMPARE(Alpha(page, 185, 300), 0);
    QVERIFY(fixtures::ColorNear(page.pixel(202, 202), 0xFFFF0000));
  }
};

PICTAVO_TEST(OutputItemsTest);
#include "output_test.moc"
