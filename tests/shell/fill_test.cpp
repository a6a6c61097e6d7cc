/*
 * Checks that the view's send-photo command, which places photos as they are decoded, ends with
 * the same cell order as Canvas::FillPhotos run at once. Both start from the same random seed. The
 * inputs are eight real photos and one text file named like a photo.
 */
#include "model/collagerandom.h"
#include "shell/pictavoview.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;
using testsupport::PhotoNames;

// "Fill" from the editor: photos placed as they are decoded, the same page as at once.
class FillCommandTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QStringList photos_;

 private Q_SLOTS:
  void initTestCase() {
    for (int i = 0; i < 8; ++i) {
      // Widths 300 to 370 in steps of 10, all 200 high, so the photos differ in shape.
      photos_.append(fixtures::WritePhoto(dir_.path(), QStringLiteral("p%1.jpg").arg(i), 300 + 10 * i, 200));
    }
    // A file that cannot be decoded as an image still gets a cell, but without an image.
    photos_.append(fixtures::WriteTextFile(dir_.path(), QStringLiteral("broken.jpg")));
  }

  void sameAsTheFillDoneAtOnce() {
    CPictavoView view;
    view.resize(600, 500);
    // Both fills are seeded with 11 so their random choices match and the cell orders can be
    // compared.
    SeedCollageRandom(11);
    view.OnButtonSendphoto(photos_);
    const PhotoList& placed = view.GetCanvas().collage.gridPhotos;

    testsupport::CanvasFixture reference;
    SeedCollageRandom(11);
    reference.canvas->FillPhotos(photos_);
    QCOMPARE(PhotoNames(placed), PhotoNames(reference.canvas->collage.gridPhotos));

    // Each placed cell has a path; only the broken file lacks an image, and no photo is rotated.
    for (const auto& item : placed) {
      QVERIFY(!item->path.isEmpty());
      QCOMPARE(item->HasImage(), !item->path.endsWith(QLatin1String("broken.jpg")));
      QCOMPARE(item->imageAngle, 0.0);
    }
  }

  void emptyListChangesNothing() {
    CPictavoView view;
    // An empty list leaves every cell without a path.
    view.OnButtonSendphoto({});
    for (const auto& item : view.GetCanvas().collage.gridPhotos) QVERIFY(item->path.isEmpty());
  }
};

PICTAVO_TEST(FillCommandTest);
#include "fill_test.moc"
