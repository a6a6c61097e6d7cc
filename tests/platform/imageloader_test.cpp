/*
 * Tests the image loading functions against photos the fixtures write into one temporary folder.
 * It covers the size reduction rule, upright output under every EXIF orientation, exact target
 * sizes, choosing the decoder by file content, header-only size reads and batch loading. Every
 * fixture picture has a red marker in its top-left corner over a gradient. That lets
 * VerifyUprightPhoto tell a correct picture from a flipped, rotated or wrongly scaled one by
 * sampling four spots. Bad inputs are expected to give a null image, not a crash.
 */
#include "platform/imageloader.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using pictavo::LoadImage;
using pictavo::LoadImages;
using pictavo::LoadReducedImage;
using pictavo::ReadImageSize;
using pictavo::ReducedImageSize;
using fixtures::FixedSize;

namespace {

constexpr QRgb kRed = 0xFFFF0000;

// The colour GradientPhoto has at (x, y), mapped onto an image of `size`.
QRgb GradientAt(QSize size, int x, int y) {
  // Red stays 64, green rises from 0 at the left edge to 255 at the right, and blue rises from 0
  // at the top to 255 at the bottom. At x = 597 of a width of 600, green is 597 * 255 / 599 = 254
  // after integer division.
  return qRgb(64, x * 255 / (size.width() - 1), y * 255 / (size.height() - 1));
}

// Checks that `image` shows GradientPhoto upright: marker top-left and the gradient running
// the right way in the three other corners.
void VerifyUprightPhoto(const QImage& image) {
  QVERIFY(!image.isNull());
  const QSize size = image.size();
  // The marker side scales with the picture: an eighth of its shorter side, but at least 2. A
  // 600x400 image gives 50, so the check samples (25, 25), well inside the marker.
  const int marker = std::max(2, std::min(size.width(), size.height()) / 8);
  // Corner samples sit two pixels in from each edge rather than on the outermost row or column.
  const int in = 2;
  const int right = size.width() - 1 - in;
  const int bottom = size.height() - 1 - in;
  QVERIFY2(fixtures::ColorNear(image.pixel(marker / 2, marker / 2), kRed), "marker not top-left");
  // Each corner must match the colour the gradient has at that spot, so a mirrored or rotated
  // picture puts the wrong green or blue there and fails.
  QVERIFY2(fixtures::ColorNear(image.pixel(right, in), GradientAt(size, right, in)), "top-right");
  QVERIFY2(fixtures::ColorNear(image.pixel(in, bottom), GradientAt(size, in, bottom)),
           "bottom-left");
  QVERIFY2(fixtures::ColorNear(image.pixel(right, bottom), GradientAt(size, right, bottom)),
           "bottom-right");
}

}  // namespace

class ImageLoaderTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // All fixtures write into this folder, so every other test depends on it existing.
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void reducedImageSize_data() {
    QTest::addColumn<QSize>("original");
    QTest::addColumn<QSize>("reduced");
    // The rows expect the longer side to be capped at 600 and the shorter side scaled by the same
    // ratio and rounded down. Sizes up to 600 are left alone.
    QTest::newRow("landscape") << QSize(1200, 800) << QSize(600, 400);
    QTest::newRow("portrait") << QSize(800, 1200) << QSize(400, 600);
    QTest::newRow("square just over") << QSize(601, 601) << QSize(600, 600);
    QTest::newRow("square at limit") << QSize(600, 600) << QSize(600, 600);
    QTest::newRow("small stays") << QSize(300, 20) << QSize(300, 20);
    // 3172 * 600 / 5640 is 337.4, truncated to 337. In the next row, 100 * 600 / 700 is 85.7,
    // giving 85.
    QTest::newRow("truncates") << QSize(5640, 3172) << QSize(600, 337);
    QTest::newRow("one side over") << QSize(700, 100) << QSize(600, 85);
    // 5 * 600 / 6000 is 0.5, which would truncate to zero, yet one pixel is expected.
    QTest::newRow("thin strip keeps a pixel") << QSize(6000, 5) << QSize(600, 1);
  }
  void reducedImageSize() {
    QFETCH(QSize, original);
    QFETCH(QSize, reduced);
    QCOMPARE(ReducedImageSize(original), reduced);
  }

  void reducedJpegKeepsMarkerTopLeft() {
    const QString path = fixtures::WritePhoto(dir_.path(), "landscape.jpg", 1200, 800);
    const QImage image = LoadReducedImage(path);
    QCOMPARE(image.size(), QSize(600, 400));
    // Reduced JPEGs are expected in premultiplied ARGB32 whatever the decoder produces natively.
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    VerifyUprightPhoto(image);
  }

  void exifOrientationComesOutUpright_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("expected");
    const QSize upright(300, 200);
    // 8 orientations times 2 byte orders times a full and a scaled row give 32 rows, each
    // orientation and byte order written as its own file.
    for (int orientation = 1; orientation <= 8; ++orientation) {
      for (const auto order : {fixtures::ExifByteOrder::Intel, fixtures::ExifByteOrder::Motorola}) {
        // "II" and "MM" are the TIFF byte order marks EXIF uses for little-endian and big-endian
        // data.
        const bool intel = order == fixtures::ExifByteOrder::Intel;
        const QString name =
            QStringLiteral("orientation%1-%2.jpg").arg(orientation).arg(intel ? "II" : "MM");
        const QString path = fixtures::WriteJpegWithOrientation(
            dir_.path(), name, upright.width(), upright.height(), orientation, order);
        QTest::addRow("%d %s full", orientation, intel ? "II" : "MM") << path << QSize() << upright;
        // A target well under half the size makes the decoder use a reduced DCT scale on the
        // stored (possibly transposed) axes.
        QTest::addRow("%d %s scaled", orientation, intel ? "II" : "MM")
            << path << QSize(120, 80) << QSize(120, 80);
      }
    }
  }
  void exifOrientationComesOutUpright() {
    QFETCH(QString, path);
    QFETCH(QSize, target);
    QFETCH(QSize, expected);
    // An invalid target means no target, passed as a null size policy so the full image loads.
    const QImage image = LoadImage(path, target.isValid() ? FixedSize(target) : nullptr);
    QCOMPARE(image.size(), expected);
    VerifyUprightPhoto(image);
    // Orientations 5 to 8 store the picture transposed, yet the header size must be reported
    // upright as 300x200 in every row.
    QCOMPARE(ReadImageSize(path), QSize(300, 200));
  }

  void badInputGivesNullImage_data() {
    QTest::addColumn<QString>("path");
    // The file is opened for writing only to create it with zero bytes; QFile closes it when this
    // data function returns.
    QFile empty(QDir(dir_.path()).filePath("empty.jpg"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    QTest::newRow("missing file") << QDir(dir_.path()).filePath("missing.jpg");
    QTest::newRow("empty file") << empty.fileName();
    QTest::newRow("folder") << dir_.path();
    QTest::newRow("truncated jpeg") << fixtures::WriteTruncatedJpeg(dir_.path(), "cut.jpg");
    QTest::newRow("truncated progressive jpeg") << fixtures::WriteTruncatedJpeg(
        dir_.path(), "cut-progressive.jpg", fixtures::JpegScans::Progressive);
    QTest::newRow("text named jpg") << fixtures::WriteTextFile(dir_.path(), "notes.jpg");
    QTest::newRow("text named heic") << fixtures::WriteTextFile(dir_.path(), "notes.heic");
    // The 60000x60000 headers describe pictures far too large to allocate, and loading must refuse
    // them.
    QTest::newRow("huge png header")
        << fixtures::WritePngHeaderOnly(dir_.path(), "bomb.png", 60000, 60000);
    QTest::newRow("huge jpeg header")
        << fixtures::WriteJpegClaimingSize(dir_.path(), "bomb.jpg", 60000, 60000);
  }
  void badInputGivesNullImage() {
    QFETCH(QString, path);
    // Each bad input must fail through all three entry points: full load, reduced load and a small
    // fixed target.
    QVERIFY(LoadImage(path).isNull());
    QVERIFY(LoadReducedImage(path).isNull());
    // Small enough for a JPEG to be decoded at 1/8 scale.
    QVERIFY(LoadImage(path, FixedSize(QSize(16, 12))).isNull());
  }

  void formatLoadsAtItsSize_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"photo.png", "photo.bmp", "photo.gif", "photo.tif", "photo.webp",
                             "photo.heic", "photo.avif"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }
  void formatLoadsAtItsSize() {
    QFETCH(QString, name);
    const QString path = fixtures::WritePhoto(dir_.path(), name, 640, 480);
    // An empty path means the fixture could not write this format on this machine, so the row is
    // skipped rather than failed.
    if (path.isEmpty()) QSKIP("no encoder for this format on this machine");
    QCOMPARE(ReadImageSize(path), QSize(640, 480));
    const QImage full = LoadImage(path);
    QCOMPARE(full.size(), QSize(640, 480));
    VerifyUprightPhoto(full);
    const QImage reduced = LoadReducedImage(path);
    // 480 * 600 / 640 = 450, so the reduced size keeps the 4:3 shape.
    QCOMPARE(reduced.size(), QSize(600, 450));
    VerifyUprightPhoto(reduced);
  }

  // PNG bytes under a .jpg name must still load, so the decoder has to be chosen from the file's
  // content, not its extension.
  void contentDecidesTheDecoder() {
    const QString png = fixtures::WritePhoto(dir_.path(), "really-png.png", 320, 240);
    const QString misnamed = QDir(dir_.path()).filePath("really-png.jpg");
    QVERIFY(QFile::copy(png, misnamed));
    const QImage image = LoadImage(misnamed);
    QCOMPARE(image.size(), QSize(320, 240));
    VerifyUprightPhoto(image);
  }

  void targetSizeIsExact_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("expected");
    const QString jpeg = fixtures::WritePhoto(dir_.path(), "target.jpg", 1200, 800);
    const QString progressive =
        fixtures::WriteProgressiveJpeg(dir_.path(), "progressive.jpg", 1200, 800);
    const QString png = fixtures::WritePhoto(dir_.path(), "target.png", 640, 480);
    // 1200 / 8 is 150, so 151x101 sits one pixel above the 1/8 DCT scale. The result must still
    // come out at exactly the requested size, not at a DCT step.
    QTest::newRow("jpeg just over a DCT step") << jpeg << QSize(151, 101) << QSize(151, 101);
    QTest::newRow("jpeg other aspect") << jpeg << QSize(123, 45) << QSize(123, 45);
    QTest::newRow("jpeg larger than file") << jpeg << QSize(1500, 1000) << QSize(1500, 1000);
    // An empty 0x0 target, like the invalid one for PNG below, means the picture's own size.
    QTest::newRow("jpeg empty means full") << jpeg << QSize(0, 0) << QSize(1200, 800);
    // At exactly 150x100 the 1/8 scale needs only DC coefficients, which a progressive file sends
    // before its AC scans. The next row, one pixel larger, needs every scan.
    QTest::newRow("progressive jpeg from DC scans") << progressive << QSize(150, 100)
                                                    << QSize(150, 100);
    QTest::newRow("progressive jpeg all scans") << progressive << QSize(151, 101)
                                                << QSize(151, 101);
    QTest::newRow("png") << png << QSize(100, 100) << QSize(100, 100);
    QTest::newRow("png invalid means full") << png << QSize() << QSize(640, 480);
  }
  void targetSizeIsExact() {
    QFETCH(QString, path);
    QFETCH(QSize, target);
    QFETCH(QSize, expected);
    const QImage image = LoadImage(path, FixedSize(target));
    QCOMPARE(image.size(), expected);
    VerifyUprightPhoto(image);
  }

  void targetOverTheAllocationLimitFails() {
    const QString jpeg = fixtures::WritePhoto(dir_.path(), "small.jpg", 64, 48);
    // A 40000x40000 target is refused even though the source file is small, so the limit applies
    // to the output size.
    QVERIFY(LoadImage(jpeg, FixedSize(QSize(40000, 40000))).isNull());
  }

  void readImageSizeFromHeader_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("missing") << QDir(dir_.path()).filePath("gone.png") << QSize();
    QTest::newRow("text") << fixtures::WriteTextFile(dir_.path(), "list.png") << QSize();
    // ReadImageSize reads only the header, so the truncated file and the oversized headers that
    // fail to load still report their sizes.
    QTest::newRow("truncated jpeg keeps its header")
        << fixtures::WriteTruncatedJpeg(dir_.path(), "half.jpg") << QSize(320, 240);
    QTest::newRow("huge png header")
        << fixtures::WritePngHeaderOnly(dir_.path(), "header.png", 60000, 60000)
        << QSize(60000, 60000);
    QTest::newRow("huge jpeg header")
        << fixtures::WriteJpegClaimingSize(dir_.path(), "header.jpg", 60000, 60000)
        << QSize(60000, 60000);
  }
  void readImageSizeFromHeader() {
    QFETCH(QString, path);
    QFETCH(QSize, expected);
    QCOMPARE(ReadImageSize(path), expected);
  }

  void loadImagesKeepsOrderAndNullsFailures() {
    QStringList paths;
    QList<QSize> expected;
    for (int i = 0; i < 12; ++i) {
      const QString name = QStringLiteral("batch%1.jpg").arg(i);
      // Rows 2, 6 and 10 are text files and the last path does not exist, so 4 of the 13 entries
      // must come back null in their own places.
      if (i % 4 == 2) {
        paths << fixtures::WriteTextFile(dir_.path(), name);
        expected << QSize();
      } else {
        paths << fixtures::WritePhoto(dir_.path(), name, 100 + 10 * i, 700);
        // Heights of 700 are capped at 600, so batch0 at 100x700 expects 85x600 (100 * 600 / 700,
        // truncated).
        expected << ReducedImageSize(QSize(100 + 10 * i, 700));
      }
    }
    paths << QDir(dir_.path()).filePath("not-there.jpg");
    expected << QSize();
    // ReducedImageSize is passed as the size policy, the same rule the expected sizes were
    // computed with.
    const QList<QImage> images = LoadImages(paths, ReducedImageSize);
    QCOMPARE(images.size(), paths.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
      // QSize() is invalid and counts as empty, which marks the entries expected to fail.
      if (expected[i].isEmpty()) {
        QVERIFY(images[i].isNull());
      } else {
        QCOMPARE(images[i].size(), expected[i]);
        VerifyUprightPhoto(images[i]);
      }
    }
  }

 private:
  QTemporaryDir dir_;
};

PICTAVO_TEST(ImageLoaderTest);

#include "imageloader_test.moc"
