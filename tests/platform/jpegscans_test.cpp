/*
 * Checks scan skipping in the progressive JPEG decoder. A reduced decode that reads only the scans
 * its DCT scale uses must look like a decode of every scan, and a file cut short must still fail
 * at every scale. One detailed photo is encoded once in initTestCase, saved to disk for decoding
 * and kept in memory so later tests can cut it.
 */
#include "platform/jpegdecoder.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using fixtures::FixedSize;
using pictavo::DecodeJpeg;
using pictavo::JpegScanUse;

namespace {

// A picture with detail at every frequency, as photos have: waves of rising frequency across
// and down, and a fine hashed texture.
QImage DetailedPhoto(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double waves = std::sin(x * x * 0.0004) * std::cos(y * y * 0.0006);
      const int grain = int((unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) >> 28);
      const int base = int(127 + 90 * waves) + grain;
      // Masking green and blue with 0xFF wraps them round instead of clamping, which adds abrupt
      // jumps to the detail.
      image.setPixel(x, y, qRgb(base, (base + x / 3) & 0xFF, (255 - base + y / 2) & 0xFF));
    }
  }
  return image;
}

QByteArray ProgressiveJpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(92);
  // Progressive writing spreads the coefficients over several scans, which the scan-skipping
  // decode needs in order to be exercised.
  writer.setProgressiveScanWrite(true);
  // A failed write gives an empty array, which initTestCase treats as a failure.
  return writer.write(image) ? bytes : QByteArray();
}

double Psnr(const QImage& a, const QImage& b) {
  double squares = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
        squares += d * d;
      }
    }
  }
  // Identical images have no error, so 1000 dB is returned instead of dividing by zero.
  if (squares == 0) return 1000;
  // Peak signal-to-noise ratio over all three channels: 10 log10 of 255 squared times the number
  // of samples, divided by the summed squared errors.
  return 10 * std::log10(255.0 * 255.0 * 3 * a.width() * a.height() / squares);
}

QSize ScaledSize(QSize size, int eighths) {
  // Rounds up to whole pixels. For 400x304 at 3/8, (1200 + 7) / 8 = 150 and (912 + 7) / 8 = 114.
  return QSize((size.width() * eighths + 7) / 8, (size.height() * eighths + 7) / 8);
}

}  // namespace

// A reduced decode of a progressive JPEG leaves out the scans whose coefficients its scale does
// not use; the picture must stay what decoding every scan gives.
class JpegScansTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    const QByteArray jpeg = ProgressiveJpeg(DetailedPhoto(kSize.width(), kSize.height()));
    QVERIFY(!jpeg.isEmpty());
    path_ = dir_.filePath("detailed.jpg");
    QFile file(path_);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size());
    bytes_ = jpeg;
  }

  void skippingScansKeepsThePicture_data() {
    QTest::addColumn<int>("eighths");
    for (int eighths = 1; eighths <= 8; ++eighths) {
      QTest::newRow(qPrintable(QStringLiteral("%1/8").arg(eighths))) << eighths;
    }
  }
  void skippingScansKeepsThePicture() {
    QFETCH(int, eighths);
    const QSize size = ScaledSize(kSize, eighths);
    const QImage all = DecodeJpeg(path_, FixedSize(size), JpegScanUse::All);
    const QImage needed = DecodeJpeg(path_, FixedSize(size), JpegScanUse::ScaleNeeds);
    QVERIFY(!all.isNull());
    QCOMPARE(needed.size(), all.size());
    const double psnr = Psnr(needed, all);
    // A floor of 40 dB leaves room only for small rounding differences between the two decodes.
    QVERIFY2(psnr >= 40, qPrintable(QStringLiteral("%1 dB").arg(psnr)));
  }

  void cutFilesFailAtEveryScale_data() {
    QTest::addColumn<double>("kept");
    QTest::addColumn<int>("eighths");
    for (const double kept : {0.3, 0.6, 0.9, 0.999}) {
      for (const int eighths : {1, 2, 4, 8}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 of the file at %2/8").arg(kept).arg(eighths)))
            << kept << eighths;
      }
    }
  }
  // The data a reduced decode skips must still be there: a file that ends early is broken
  // whichever scan it ends in.
  void cutFilesFailAtEveryScale() {
    QFETCH(double, kept);
    QFETCH(int, eighths);
    const QString cut = dir_.filePath(QStringLiteral("cut-%1.jpg").arg(kept));
    QFile file(cut);
    // Each cut keeps the first fraction of the bytes, rounded down, so 0.999 drops only the file's
    // last few bytes.
    const QByteArray bytes = bytes_.left(qsizetype(bytes_.size() * kept));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QVERIFY(DecodeJpeg(cut, FixedSize(ScaledSize(kSize, eighths))).isNull());
  }

 private:
  static constexpr QSize kSize{400, 304};
  QTemporaryDir dir_;
  QString path_;
  QByteArray bytes_;
};

PICTAVO_TEST(JpegScansTest);
#include "jpegscans_test.moc"
