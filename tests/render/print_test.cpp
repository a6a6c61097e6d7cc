#include "model/pagesize.h"
#include "render/printpage.h"
#include "support/canvasfixture.h"
#include "support/filesizelimit.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace pictavo;
using testsupport::CanvasFixture;

namespace {

constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kMagenta = 0xFFFF00FF;

// A photo of one colour.
QString WriteSolidPhoto(const QString& path, QRgb color) {
  QImage photo(200, 200, QImage::Format_RGB32);
  photo.fill(color);
  return photo.save(path) ? path : QString();
}

// The print drawn on an image standing for the paper, `printable` inside a magenta sheet.
QImage PrintOnSheet(Canvas& canvas, QSize sheet, const QRect& printable) {
  QImage image(sheet, QImage::Format_ARGB32_Premultiplied);
  image.fill(kMagenta);
  QPainter painter(&image);
  DrawPrintPage(canvas, painter, printable);
  return image;
}

// A PDF printer writing to `path` on A4 with 10 mm margins.
void UsePdfFile(QPrinter& printer, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The first page of a PDF file as an image of `dpi`, or a null image without pdftoppm.
QImage RasterizePdf(const QString& pdf, int dpi) {
  const QString base = pdf + QStringLiteral("-page");
  QProcess tool;
  tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                         base});
  if (!tool.waitForFinished() || tool.exitCode() != 0) return {};
  return QImage(base + QStringLiteral(".png"));
}

// The bounding box of the pixels near `color`.
QRect AreaOf(const QImage& image, QRgb color) {
  QRect area;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (fixtures::ColorNear(image.pixel(x, y), color, 40)) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

// Two Classic cells side by side, the right one first in the list, so that the left one's
// shadow (offset 20, 20) reaches over the right one, which is drawn before it.
void ShowTwoClassicCells(CanvasFixture& f) {
  Canvas& canvas = *f.canvas;
  canvas.collage.classicPhotos.clear();
  const QString green = WriteSolidPhoto(f.dir.filePath(QStringLiteral("green.png")), kGreen);
  for (const FloatRect& frame : {FloatRect{155, 10, 135, 130}, FloatRect{10, 10, 135, 130}}) {
    auto cell = std::make_unique<CImgRect>();
    cell->isCell = 1;
    cell->frame = frame;
    cell->index = static_cast<int>(canvas.collage.classicPhotos.size());
    cell->SetImage(green, PhotoDrawContext::ForScreen(canvas.collage));
    canvas.collage.classicPhotos.push_back(std::move(cell));
  }
  canvas.collage.style = CollageStyle::Classic;
  canvas.collage.shadowOn = 1;
  canvas.ApplyShadowOn();
  canvas.SetShadow(20, 20, 0xFF000000);
}

}  // namespace

// The printed page: placement on the paper, background, Classic shadows, resolution.
class PrintPageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pageIsCentredInThePrintableAreaWithItsShape() {
    CanvasFixture f(500, 250);
    f.canvas->SetBackgroundColor(kBlue);
    const QImage sheet = PrintOnSheet(*f.canvas, QSize(300, 400), QRect(20, 30, 260, 340));
    QCOMPARE(AreaOf(sheet, kBlue), QRect(20, 135, 260, 130));
    QCOMPARE(sheet.pixel(150, 100), kMagenta);  // the rest of the paper is left alone
  }

  void transparentPagePrintsOnWhite() {
    CanvasFixture f(200, 200);
    f.canvas->collage.transparentBackground = 1;
    f.FillCell(0, QStringLiteral("a.png"), 120, 80);
    const FloatRect cell = f.canvas->collage.gridPhotos[0]->frame;
    const QImage sheet = PrintOnSheet(*f.canvas, QSize(500, 500), QRect(50, 50, 400, 400));
    QCOMPARE(sheet.pixel(51, 51), 0xFFFFFFFFu);    // the margin around the first cell
    QCOMPARE(sheet.pixel(400, 400), 0xFFFFFFFFu);  // an empty cell
    const QRgb photo = sheet.pixel(50 + int(2 * (cell.x + cell.width / 2)),
                                   50 + int(2 * (cell.y + cell.height / 2)));
    QVERIFY(fixtures::ColorNear(photo, fixtures::GradientPhoto(120, 80).pixel(60, 40)));
    QCOMPARE(sheet.pixel(10, 10), kMagenta);
  }

  void tiledPatternRepeatsAsOnTheExportedPage() {
    // A 20-pixel pattern on a 200-pixel page repeats 10 times, whatever the paper's size.
    CanvasFixture f(100, 100);
    f.canvas->collage.pageSizePreset = 1;
    f.canvas->collage.customWidth = f.canvas->collage.customHeight = 200;
    QImage pattern(20, 20, QImage::Format_RGB32);
    pattern.fill(Qt::white);
    QPainter(&pattern).fillRect(0, 0, 10, 20, Qt::black);
    const QString path = f.dir.filePath(QStringLiteral("pattern.png"));
    QVERIFY(pattern.save(path));
    f.canvas->SetBackgroundImage(path, true);
    const QImage sheet = PrintOnSheet(*f.canvas, QSize(400, 400), QRect(0, 0, 400, 400));
    int darkRuns = 0;
    for (int x = 0; x < 400; ++x) {
      const bool dark = qGray(sheet.pixel(x, 200)) < 128;
      const bool darkBefore = x > 0 && qGray(sheet.pixel(x - 1, 200)) < 128;
      if (dark && !darkBefore) ++darkRuns;
    }
    QCOMPARE(darkRuns, 10);
  }

  void classicShadowsNeverFallOnANeighbourInPrint() {
    CanvasFixture f(300, 150);
    ShowTwoClassicCells(f);
    // At (162, 75) of the window the left cell's shadow lies over the right cell.
    const QImage printed = PrintOnSheet(*f.canvas, QSize(600, 300), QRect(0, 0, 600, 300));
    QCOMPARE(printed.pixel(324, 150), kGreen);
    QCOMPARE(qAlpha(printed.pixel(298, 284)), 255);  // the shadow below the gap is drawn
    QVERIFY(printed.pixel(298, 284) != 0xFFFFFFFFu);

    // The exported page draws each shadow just before its photo, over the one drawn earlier.
    const QImage exported = f.canvas->RenderPage();
    const QPoint inRightCell(exported.width() * 162 / 300, exported.height() / 2);
    QVERIFY(qGreen(exported.pixel(inRightCell)) < 200);
  }

  void textsArePrintedOverThePhotos() {
    CanvasFixture f(200, 200);
    f.canvas->collage.pageSizePreset = kCustomPreset;
    f.canvas->collage.customWidth = f.canvas->collage.customHeight = 200;
    f.canvas->collage.gridRows = f.canvas->collage.gridCols = 1;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    f.canvas->collage.gridPhotos[0]->SetImage(
        WriteSolidPhoto(f.dir.filePath(QStringLiteral("green.png")), kGreen),
        PhotoDrawContext::ForScreen(f.canvas->collage));
    auto caption = std::make_unique<CTextPanel>();
    caption->text = QStringLiteral("HHHH");
    caption->fontSize = 40;
    caption->textColor = kBlue;
    caption->UpdateSize(f.canvas->TextScale());
    caption->box.x = caption->box.y = 50;
    f.canvas->CurrentTexts().push_back(std::move(caption));
    const QImage sheet = PrintOnSheet(*f.canvas, QSize(400, 400), QRect(0, 0, 400, 400));
    const QRect text = AreaOf(sheet, kBlue);
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.left() >= 95 && text.top() >= 95, "the text keeps its place at twice the size");
    QVERIFY(text.width() > 100);
  }

  void pdfPageFitsThePrintableArea_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRectF>("pageMm");  // where the page lies on the sheet, in millimetres
    QTest::addColumn<bool>("toPdfFile");  // through the safe writer, as Print does for a file
    // A4 is 210 x 297 mm; 10 mm margins leave 190 x 277.
    for (bool toPdfFile : {false, true}) {
      const char* way = toPdfFile ? "PDF file" : "printer";
      QTest::addRow("wide page, portrait paper, %s", way)
          << QSize(500, 250) << int(QPageLayout::Portrait) << QRectF(10, 101, 190, 95) << toPdfFile;
      QTest::addRow("tall page, landscape paper, %s", way)
          << QSize(250, 500) << int(QPageLayout::Landscape) << QRectF(101, 10, 95, 190)
          << toPdfFile;
    }
  }

  void pdfPageFitsThePrintableArea() {
    QFETCH(QSize, window);
    QFETCH(int, orientation);
    QFETCH(QRectF, pageMm);
    QFETCH(bool, toPdfFile);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
      QSKIP("pdftoppm (poppler-utils) is needed to look at the PDF");
    }
    CanvasFixture f(window.width(), window.height());
    f.canvas->SetBackgroundColor(kBlue);
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = f.dir.filePath(QStringLiteral("page.pdf"));
    UsePdfFile(printer, pdf);
    printer.setPageOrientation(QPageLayout::Orientation(orientation));
    if (toPdfFile) {
      QVERIFY(PrintCanvasToPdfFile(*f.canvas, printer).ok);
    } else {
      QVERIFY(PrintCanvas(*f.canvas, printer));
      QVERIFY(printer.resolution() <= kMaxPrintDpi);
    }

    constexpr int kDpi = 50;
    const QImage sheet = RasterizePdf(pdf, kDpi);
    QVERIFY(!sheet.isNull());
    const double pixelsPerMm = kDpi / 25.4;
    const QRect expected(qRound(pageMm.x() * pixelsPerMm), qRound(pageMm.y() * pixelsPerMm),
                         qRound(pageMm.width() * pixelsPerMm), qRound(pageMm.height() * pixelsPerMm));
    const QRect found = AreaOf(sheet, kBlue);
    for (const auto& [a, b] : {std::pair{found.left(), expected.left()},
                               std::pair{found.top(), expected.top()},
                               std::pair{found.right(), expected.right()},
                               std::pair{found.bottom(), expected.bottom()}}) {
      QVERIFY2(std::abs(a - b) <= 2, qPrintable(QStringLiteral("found %1,%2 %3x%4")
                                                    .arg(found.x())
                                                    .arg(found.y())
                                                    .arg(found.width())
                                                    .arg(found.height())));
    }
  }

  void photosArePrintedAtThePrintersResolution() {
    // A 200-pixel window printed 190 mm wide at 300 dpi covers 2244 printer pixels: the photo
    // goes into the PDF with about as many, not the window's 200.
    CanvasFixture f(200, 200);
    f.canvas->collage.gridRows = f.canvas->collage.gridCols = 1;
    f.canvas->collage.spacingX = f.canvas->collage.spacingY = 0;
    f.canvas->LayoutGrid(LayoutMode::CountChanged);
    f.FillCell(0, QStringLiteral("big.jpg"), 3000, 3000);
    QPrinter printer;
    const QString pdf = f.dir.filePath(QStringLiteral("photo.pdf"));
    UsePdfFile(printer, pdf);
    printer.setResolution(300);
    QVERIFY(PrintCanvas(*f.canvas, printer));

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    int widest = 0;
    const QRegularExpression width(QStringLiteral("/Width (\\d+)"));
    for (const QRegularExpressionMatch& match : width.globalMatch(QString::fromLatin1(file.readAll()))) {
      widest = std::max(widest, match.captured(1).toInt());
    }
    QVERIFY2(widest >= 2200, qPrintable(QString::number(widest)));
  }

  // A PDF is written through a temporary file: a full disk leaves the old file as it was and
  // says why; otherwise the whole PDF replaces it.
  void pdfFileIsReplacedOnlyWhenComplete_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("written") << false;
    QTest::newRow("disk full") << true;
  }
  void pdfFileIsReplacedOnlyWhenComplete() {
    QFETCH(bool, diskFull);
    CanvasFixture f(200, 200);
    // Noise does not compress, so the PDF is far larger than a full disk lets through.
    QImage noise(600, 600, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
      for (int x = 0; x < noise.width(); ++x) {
        noise.setPixel(x, y, 0xFF000000u | ((x * 7919u + y * 104729u) * 2654435761u >> 8));
      }
    }
    const QString photo = f.dir.filePath(QStringLiteral("noise.png"));
    QVERIFY(noise.save(photo));
    f.canvas->collage.gridPhotos[0]->SetImage(photo,
                                              PhotoDrawContext::ForScreen(f.canvas->collage));
    QPrinter printer;
    const QString pdf = f.dir.filePath(QStringLiteral("page.pdf"));
    UsePdfFile(printer, pdf);
    printer.setResolution(300);
    const QByteArray old = "the PDF printed before";
    {
      QFile file(pdf);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    const QStringList before = QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden);
    ImageWriteResult result;
    if (diskFull) {
      const testsupport::FileSizeLimit limit;
      result = PrintCanvasToPdfFile(*f.canvas, printer);
    } else {
      result = PrintCanvasToPdfFile(*f.canvas, printer);
    }
    QCOMPARE(result.ok, !diskFull);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (diskFull) {
      QCOMPARE(bytes, old);
      QVERIFY2(result.error.contains(pdf), qPrintable(result.error));
    } else {
      QVERIFY(bytes.startsWith("%PDF"));
      QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), before);
  }

  void printerThatCannotBeOpenedFails() {
    CanvasFixture f;
    QPrinter printer;
    UsePdfFile(printer, f.dir.filePath(QStringLiteral("no such folder/page.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!PrintCanvas(*f.canvas, printer));
  }
};

PICTAVO_TEST(PrintPageTest);
#include "print_test.moc"
