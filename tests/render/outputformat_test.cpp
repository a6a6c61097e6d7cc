#include "render/imagefilewriter.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <gif_lib.h>

#include <jpeglib.h>

using namespace pictavo;

namespace {

// The sampling factors of each component of a JPEG file, e.g. "1x1 1x1 1x1" for 4:4:4.
QString JpegSampling(const QString& path) {
  std::FILE* file = std::fopen(qPrintable(path), "rb");
  if (!file) return {};
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  QStringList factors;
  for (int c = 0; c < info.num_components; ++c) {
    factors.append(QStringLiteral("%1x%2")
                       .arg(info.comp_info[c].h_samp_factor)
                       .arg(info.comp_info[c].v_samp_factor));
  }
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return factors.join(QLatin1Char(' '));
}

// A page of flat areas: left half red, right half blue, like a collage's background and cells.
QImage FlatPage(int width, int height) {
  QImage page(width, height, QImage::Format_ARGB32_Premultiplied);
  page.fill(qRgb(220, 20, 20));
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(page.scanLine(y));
    for (int x = width / 2; x < width; ++x) line[x] = qRgb(20, 20, 220);
  }
  return page;
}

}  // namespace

// What the written files hold: full colour resolution, no needless alpha, compression, the
// sRGB tag and transparent white.
class OutputFormatTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void jpegKeepsFullColourResolution() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.jpg"));
    QVERIFY(WriteImageFile(FlatPage(66, 32), path).ok);
    QCOMPARE(JpegSampling(path), QStringLiteral("1x1 1x1 1x1"));
    // A colour edge at an odd column stays sharp: each pixel beside it keeps its own colour.
    const QImage read(path);
    QVERIFY(fixtures::ColorNear(read.pixel(32, 10), qRgb(220, 20, 20), 8));
    QVERIFY(fixtures::ColorNear(read.pixel(33, 10), qRgb(20, 20, 220), 8));
  }

  void opaquePagesAreTaggedAndCarryNoAlpha_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tagged");
    QTest::newRow("jpeg") << "page.jpg" << true;
    QTest::newRow("png") << "page.png" << true;
    QTest::newRow("tiff") << "page.tif" << true;
    QTest::newRow("bmp") << "page.bmp" << false;
  }
  void opaquePagesAreTaggedAndCarryNoAlpha() {
    QFETCH(QString, name);
    QFETCH(bool, tagged);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(WriteImageFile(FlatPage(40, 30), path).ok);
    const QImage read(path);
    QVERIFY(!read.isNull());
    QVERIFY2(!read.hasAlphaChannel(), qPrintable(QString::number(read.format())));
    if (tagged) QCOMPARE(read.colorSpace(), QColorSpace(QColorSpace::SRgb));
  }

  void tiffIsCompressed() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.tif"));
    QVERIFY(WriteImageFile(FlatPage(600, 600), path).ok);
    // Uncompressed, 600 x 600 RGB takes over 1 MB; flat colours compress to a small part.
    QVERIFY2(QFileInfo(path).size() < 600 * 600 * 3 / 10,
             qPrintable(QString::number(QFileInfo(path).size())));
    QCOMPARE(QImage(path).pixel(500, 300), qRgb(20, 20, 220));
  }

  // A viewer that ignores transparency shows white where the page is transparent. (TIFF keeps
  // straight alpha too, but Qt reads it back premultiplied, which hides the colour.)
  void transparentPixelsAreTransparentWhite_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "page.png";
    QTest::newRow("gif") << "page.gif";
  }
  void transparentPixelsAreTransparentWhite() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QImage page = FlatPage(40, 30);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 10; ++x) page.setPixel(x, y, 0x00000000);
    }
    QVERIFY(WriteImageFile(page, path).ok);
    QVERIFY(fixtures::ColorNear(QImage(path).pixel(15, 15), qRgb(220, 20, 20), 8));
    if (name.endsWith(QLatin1String(".png"))) {
      QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32).pixel(5, 15), 0x00FFFFFFu);
      return;
    }
    int error = 0;
    GifFileType* gif = DGifOpenFileName(qPrintable(path), &error);
    QVERIFY(gif && DGifSlurp(gif) == GIF_OK);
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif, 0, &control);
    const GifColorType clear = gif->SColorMap->Colors[control.TransparentColor];
    const int index = gif->SavedImages[0].RasterBits[15 * 40 + 5];
    DGifCloseFile(gif, &error);
    QCOMPARE(index, control.TransparentColor);
    QCOMPARE(QList<int>({clear.Red, clear.Green, clear.Blue}), QList<int>({255, 255, 255}));
  }
};

PICTAVO_TEST(OutputFormatTest);
#include "outputformat_test.moc"
