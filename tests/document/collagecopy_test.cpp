#include <QTest>
#include <optional>

#include "collagebuilder.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

using namespace pictavo;
using namespace documenttest;
using testsupport::CanvasFixture;

// A copy of a collage, as an undo step keeps it, is a collage of its own.
class CollageCopyTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Changing the copy's tree and photos, and then dropping the copy, leaves the original's
  // model and pixels as they were.
  void copiedClassicTreeIsIndependent() {
    CanvasFixture f(500, 400);
    const QStringList photos = WritePhotos(f.dir.path());
    BuildCollage(*f.canvas, Kind::Classic, photos, photos.back());
    const QByteArray json = JsonText(f.canvas->collage);
    const QImage page = f.canvas->RenderPage();
    {
      std::optional<Collage> copy(f.canvas->collage);
      QCOMPARE(JsonText(*copy), json);
      copy->splitRoot->ratio = 0.3;
      copy->splitRoot->Layout({20, 20, 300, 250}, 9);
      copy->classicPhotos.front()->SetImage(photos[2], PhotoDrawContext::ForScreen(*copy));
      copy->classicPhotos.back()->frame.x += 17;
      copy->splitRoot->first->rect.left += 4;
      QVERIFY(JsonText(*copy) != json);
      // A copy of the copy, assigned over it, relinks again.
      Collage second;
      second = *copy;
      second.splitRoot->Layout({0, 0, 100, 100}, 2);
      copy.reset();
    }
    QCOMPARE(JsonText(f.canvas->collage), json);
    const QString difference = FirstDifference(f.canvas->RenderPage(), page);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
};

PICTAVO_TEST(CollageCopyTest);

#include "collagecopy_test.moc"
