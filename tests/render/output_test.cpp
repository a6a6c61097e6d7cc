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
  canvas.RenderItems(painter, 0, 0, double(page.width()) / canvas.width(),
                     double(page.height()) / canvas.height(), QRect(QPoint(), page));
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
class RenderItemsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void transparentPageKeepsAlphaWhereNothingIsDrawn() {
    CanvasFixture f;
    f.canvas->transparentBackground = 1;
    f.FillCell(0, QStringLiteral("a.png"), 188, 236);
    const QImage page = RenderPage(*f.canvas, QSize(500, 500));
    QCOMPARE(Alpha(page, 2, 2), 0);        // the gap
    QCOMPARE(Alpha(page, 50, 60), 255);    // the photo
    QCOMPARE(Alpha(page, 150, 60), 0);     // an empty cell draws nothing in the output
  }

  void twiceTheWindowDrawsAtTwiceTheSize() {
    CanvasFixture f(250, 250);
    f.FillCell(0, QStringLiteral("a.png"), 800, 1000);
    const CImgRect& cell = *f.canvas->gridPhotos[0];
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
    f.canvas->gridRows = f.canvas->gridCols = 1;
    f.canvas->spacingX = f.canvas->spacingY = 0;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    QImage stripes(1200, 1200, QImage::Format_RGB32);
    for (int y = 0; y < 1200; ++y) {
      for (int x = 0; x < 1200; ++x) stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    }
    const QString path = f.dir.filePath(QStringLiteral("stripes.png"));
    QVERIFY(stripes.save(path));
    f.canvas->gridPhotos[0]->SetImage(path);
    QVERIFY(std::abs(qGray(f.canvas->gridPhotos[0]->cache.pixel(100, 100)) - 128) < 20);

    const QImage page = RenderPage(*f.canvas, QSize(1200, 1200));
    QVERIFY(std::abs(qGray(page.pixel(600, 600)) - qGray(page.pixel(601, 600))) > 200);
  }

  void vanishedFileDrawsTheBackingOnly() {
    CanvasFixture f;
    f.FillCell(0, QStringLiteral("gone.png"), 188, 236);
    QVERIFY(QFile::remove(f.canvas->gridPhotos[0]->path));
    f.canvas->shadowOn = 1;
    f.canvas->ApplyShadowOn();
    const QImage page = RenderPage(*f.canvas, QSize(500, 500));
    QCOMPARE(page.pixel(50, 60), 0xFFFFFFFFu);  // white under a shadowed cell
    QVERIFY(Alpha(page, 100, 124) > 0);          // and its shadow
  }

  void freeItemsDrawBorderAndPhotoInTheirFrame() {
    CanvasFixture f;
    f.canvas->borderOn = 1;
    f.canvas->ApplyBorderOn();
    f.canvas->SetBorder(5, 0xFF00FF00);
    ShowFreeItems(*f.canvas, {{100, 100, 100, 100}});
    f.canvas->freePhotos[0]->SetImage(f.Photo(QStringLiteral("free.png"), 400, 400));
    const QImage page = RenderPage(*f.canvas, QSize(1000, 1000));
    QCOMPARE(page.pixel(195, 300), 0xFF00FF00u);  // the band, 10 output pixels wide
    QCOMPARE(Alpha(page, 185, 300), 0);
    QVERIFY(fixtures::ColorNear(page.pixel(202, 202), 0xFFFF0000));
  }
};

PICTAVO_TEST(RenderItemsTest);
#include "output_test.moc"
