/*
 * Checks MakeThumbnailBitmap, which turns an image file into a 95 by 95 thumbnail with the picture
 * scaled to fit, centred on white. PictureArea finds the bounding box of all non-white pixels, and
 * each case compares that box with the area the fitted picture should cover. The cases cover wide,
 * tall and small pictures, EXIF orientation, unreadable and missing files, and whether a camera's
 * embedded thumbnail is used in place of the photo. Unreadable and missing files must still give a
 * 95 by 95 square that is all white.
 */
#include "libraryfixtures.h"

#include "library/thumbnailbitmap.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;

namespace {

// White within a tolerance of 6, so that JPEG noise at the picture's edges is not counted as
// picture.
bool IsWhite(QRgb pixel) { return fixtures::ColorNear(pixel, 0xFFFFFFFF, 6); }

// The rectangle of non-white pixels.
QRect PictureArea(const QImage& thumbnail) {
  // Grows by one pixel for each non-white pixel. A thumbnail that is all white leaves the null
  // QRect, the expected value for unreadable files.
  QRect area;
  for (int y = 0; y < thumbnail.height(); ++y) {
    for (int x = 0; x < thumbnail.width(); ++x) {
      if (!IsWhite(thumbnail.pixel(x, y))) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

}  // namespace

// MakeThumbnailBitmap: the picture fitted and centred in a white 95 x 95 square.
class ThumbnailBitmapTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  void fitsThePictureInTheSquare_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("area");
    const QString d = dir_.path();
    // 200 by 100 scales to 95 by 47, centred at (95 - 47) / 2 = 24, so rows 24 to 70.
    QTest::newRow("200 x 100 png") << fixtures::WritePhoto(d, "wide.png", 200, 100)
                                   << QRect(QPoint(0, 24), QPoint(94, 70));
    QTest::newRow("100 x 200 jpeg") << fixtures::WritePhoto(d, "tall.jpg", 100, 200)
                                    << QRect(QPoint(24, 0), QPoint(70, 94));
    // A 40 by 40 picture is scaled up and fills the whole square.
    QTest::newRow("square, smaller than the thumbnail")
        << fixtures::WritePhoto(d, "small.bmp", 40, 40) << QRect(0, 0, 95, 95);
    // With orientation 6 the expected area is the tall picture's, columns 24 to 70.
    QTest::newRow("turned upright by its EXIF orientation")
        << fixtures::WriteJpegWithOrientation(d, "turned.jpg", 100, 200, 6)
        << QRect(QPoint(24, 0), QPoint(70, 94));
    QTest::newRow("not an image") << fixtures::WriteTextFile(d, "text.jpg") << QRect();
    QTest::newRow("missing file") << d + "/missing.png" << QRect();
  }

  void fitsThePictureInTheSquare() {
    QFETCH(QString, path);
    QFETCH(QRect, area);
    const QImage thumbnail = MakeThumbnailBitmap(path);
    QCOMPARE(thumbnail.size(), QSize(95, 95));
    QCOMPARE(PictureArea(thumbnail), area);
  }

  void upright() {
    // The red marker of the upright picture is at its top left.
    const QImage thumbnail =
        MakeThumbnailBitmap(fixtures::WriteJpegWithOrientation(dir_.path(), "o8.jpg", 200, 100, 8));
    // Orientation 8 turns the picture so its red marker lands at the top left of the picture area,
    // which starts at row 26. The opposite corner must not be red.
    QVERIFY(fixtures::ColorNear(thumbnail.pixel(2, 26), 0xFFFF0000));
    QVERIFY(!fixtures::ColorNear(thumbnail.pixel(92, 68), 0xFFFF0000));
  }

  // A camera's embedded thumbnail stands in for the photo when it is large enough and shows
  // the same picture; here it is plain blue, so its use shows.
  void usesTheEmbeddedThumbnail_data() {
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("embedded");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("used");
    QTest::addColumn<QRect>("area");
    // 160 by 120 fits as 95 by 71, centred at 12, so rows 12 to 82. The area is the same whether
    // or not the embedded picture is used; only the colour shows which was drawn.
    QTest::newRow("160 x 120 of a 4:3 photo") << QSize(400, 300) << QSize(160, 120) << 1 << true
                                              << QRect(QPoint(0, 12), QPoint(94, 82));
    // Exactly 95 on the longer side is large enough: 95 by 50 is centred at 22.
    QTest::newRow("95 on its longer side") << QSize(380, 200) << QSize(95, 50) << 1 << true
                                           << QRect(QPoint(0, 22), QPoint(94, 71));
    QTest::newRow("turned with the photo") << QSize(400, 300) << QSize(160, 120) << 6 << true
                                           << QRect(QPoint(12, 0), QPoint(82, 94));
    // Too small: the 80 by 60 embedded picture is ignored and the photo of the same shape gives
    // the same area in its own colour.
    QTest::newRow("too small") << QSize(400, 300) << QSize(80, 60) << 1 << false
                               << QRect(QPoint(0, 12), QPoint(94, 82));
    // The embedded picture is 4:3 but the photo is 16:9, so the photo is used: 95 by 53, centred
    // at 21, rows 21 to 73.
    QTest::newRow("padded to another aspect") << QSize(320, 180) << QSize(160, 120) << 1 << false
                                              << QRect(QPoint(0, 21), QPoint(94, 73));
  }

  void usesTheEmbeddedThumbnail() {
    QFETCH(QSize, photo);
    QFETCH(QSize, embedded);
    QFETCH(int, orientation);
    QFETCH(bool, used);
    QFETCH(QRect, area);
    QImage blue(embedded, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // The file name comes from the data tag with spaces removed, so each row writes its own file.
    const QString path = fixtures::WriteJpegWithExifThumbnail(
        dir_.path(), QStringLiteral("exif%1.jpg").arg(QTest::currentDataTag()).remove(' '),
        photo.width(), photo.height(), blue, orientation);
    const QImage thumbnail = MakeThumbnailBitmap(path);
    QCOMPARE(PictureArea(thumbnail), area);
    // Blue at the centre of the picture area is present exactly when the embedded thumbnail was
    // drawn.
    QCOMPARE(fixtures::ColorNear(thumbnail.pixel(area.center()), 0xFF0000FF), used);
  }
};

PICTAVO_TEST(ThumbnailBitmapTest);
#include "thumbnailbitmap_test.moc"
