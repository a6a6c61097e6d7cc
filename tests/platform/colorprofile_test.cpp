/*
 * Writes a flat-coloured photo tagged with a named colour space and loads it through both
 * LoadImage and LoadReducedImage. It then checks the centre pixel against the colour Qt's own
 * transform to sRGB gives. The rows cover several named spaces, sRGB itself, and an untagged file
 * whose expected colour is the stored one.
 */
#include "platform/imageloader.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;

// Photos in another colour space than sRGB are converted when decoded, so they keep their
// colours on screen and in every output.
class ColorProfileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void photosAreConvertedToSrgb_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("space");  // a QColorSpace::NamedColorSpace, 0 for no profile
    QTest::newRow("Adobe RGB JPEG from a camera") << "camera.jpg" << int(QColorSpace::AdobeRgb);
    QTest::newRow("Display P3 PNG") << "phone.png" << int(QColorSpace::DisplayP3);
    QTest::newRow("ProPhoto TIFF") << "raw.tif" << int(QColorSpace::ProPhotoRgb);
    QTest::newRow("sRGB JPEG") << "plain.jpg" << int(QColorSpace::SRgb);
    QTest::newRow("no profile") << "untagged.png" << 0;
  }
  void photosAreConvertedToSrgb() {
    QFETCH(QString, name);
    QFETCH(int, space);
    const QRgb stored = qRgb(60, 140, 90);
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(stored);
    if (space) photo.setColorSpace(QColorSpace(QColorSpace::NamedColorSpace(space)));
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Quality 100 keeps the JPEG rows close to the stored colour, so the 3-step tolerance can
    // hold.
    QVERIFY(photo.save(path, nullptr, 100));

    const QRgb expected =
        space ? QColorSpace(QColorSpace::NamedColorSpace(space))
                    .transformationToColorSpace(QColorSpace::SRgb)
                    .map(stored)
              : stored;
    for (const QImage& decoded : {LoadImage(path), LoadReducedImage(path)}) {
      QVERIFY(!decoded.isNull());
      const QRgb shown = decoded.pixel(32, 24);
      QVERIFY2(fixtures::ColorNear(shown, expected, 3),
               qPrintable(QStringLiteral("%1 instead of %2")
                              .arg(shown, 8, 16)
                              .arg(expected, 8, 16)));
    }
    // For spaces other than sRGB, the expected colour must differ from the stored one by more than
    // 6, so a loader that ignored the profile could not pass within 3.
    if (space && space != QColorSpace::SRgb) QVERIFY(!fixtures::ColorNear(expected, stored, 6));
  }
};

PICTAVO_TEST(ColorProfileTest);
#include "colorprofile_test.moc"
