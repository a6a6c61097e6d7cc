#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "collagebuilder.h"
#include "document/projectfile.h"
#include "model/gridgeometry.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

using namespace pictavo;
using namespace documenttest;
using testsupport::CanvasFixture;

Q_DECLARE_METATYPE(documenttest::Kind)

namespace {

constexpr int kWindowWidth = 500;
constexpr int kWindowHeight = 400;

// A project folder with its photos and background, and a collage built from them.
struct SavedProject {
  explicit SavedProject(Kind kind) {
    const QString album = dir.filePath(QStringLiteral("album"));
    QDir().mkpath(album + QStringLiteral("/photos"));
    const QStringList photos = WritePhotos(album + QStringLiteral("/photos"));
    CanvasFixture original(kWindowWidth, kWindowHeight);
    BuildCollage(*original.canvas, kind, photos, photos.back());
    json = JsonText(original.canvas->collage);
    page = original.canvas->RenderPage();
    file = album + QStringLiteral("/holiday.pictavo");
    error = WriteProjectFile(original.canvas->collage, file);
  }

  QTemporaryDir dir;
  QByteArray json;
  QImage page;
  QString file;
  QString error;
};

}  // namespace

// A collage saved as a project and opened again is the same collage: the same model and the
// same pixels on the exported page, wherever the project's folder goes with its photos.
class ProjectRoundTripTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void savedCollageOpensIdentical_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("moveFolder");
    const std::pair<const char*, Kind> kinds[] = {{"grid", Kind::Grid},
                                                  {"classic", Kind::Classic},
                                                  {"free", Kind::Free},
                                                  {"circular", Kind::Circular},
                                                  {"heart", Kind::Heart}};
    for (const auto& [name, kind] : kinds) {
      QTest::addRow("%s", name) << kind << false;
      QTest::addRow("%s, folder moved", name) << kind << true;
    }
  }
  void savedCollageOpensIdentical() {
    QFETCH(Kind, kind);
    QFETCH(bool, moveFolder);
    SavedProject saved(kind);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    QVERIFY(!saved.page.isNull());
    QByteArray expected = saved.json;
    QString file = saved.file;
    if (moveFolder) {
      QVERIFY(QDir(saved.dir.path()).mkpath(QStringLiteral("elsewhere")));
      QVERIFY(
          QDir(saved.dir.path()).rename(QStringLiteral("album"), QStringLiteral("elsewhere/trip")));
      file = saved.dir.filePath(QStringLiteral("elsewhere/trip/holiday.pictavo"));
      expected.replace(saved.dir.filePath(QStringLiteral("album")).toUtf8(),
                       saved.dir.filePath(QStringLiteral("elsewhere/trip")).toUtf8());
    }

    ProjectReadResult read = ReadProjectFile(file);
    QVERIFY2(read.collage, qPrintable(read.error));
    QCOMPARE(read.missingPhotos, QStringList());
    CanvasFixture fresh(kWindowWidth, kWindowHeight);
    fresh.canvas->SetCollage(std::move(*read.collage));
    CanvasFixture::ProcessEvents();
    QCOMPARE(JsonText(fresh.canvas->collage), expected);
    const QString difference = FirstDifference(fresh.canvas->RenderPage(), saved.page);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // A photo that is gone stays in its place as an empty item with its frame, crop and path,
  // so saving again loses nothing; the reader names it.
  void missingPhotoStaysAsAPlaceholder() {
    SavedProject saved(Kind::Free);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    const QString gone = saved.dir.filePath(QStringLiteral("album/photos/photo1.png"));
    QVERIFY(QFile::remove(gone));
    ProjectReadResult read = ReadProjectFile(saved.file);
    QVERIFY2(read.collage, qPrintable(read.error));
    QCOMPARE(read.missingPhotos, QStringList{gone});
    CanvasFixture fresh(kWindowWidth, kWindowHeight);
    fresh.canvas->SetCollage(std::move(*read.collage));
    CanvasFixture::ProcessEvents();
    QCOMPARE(JsonText(fresh.canvas->collage), saved.json);
    int placeholders = 0;
    for (const auto& item : fresh.canvas->collage.freePhotos) {
      if (item->path == gone) {
        QVERIFY(!item->HasImage());
        ++placeholders;
      }
    }
    QCOMPARE(placeholders, 1);
  }

  // Opened in a window of another size, the collage is laid out in that window and records it.
  void collageOpensInAWindowOfAnotherSize() {
    SavedProject saved(Kind::Grid);
    ProjectReadResult read = ReadProjectFile(saved.file);
    QVERIFY2(read.collage, qPrintable(read.error));
    CanvasFixture larger(700, 560);
    larger.canvas->SetCollage(std::move(*read.collage));
    CanvasFixture::ProcessEvents();
    const Collage& collage = larger.canvas->collage;
    QCOMPARE(collage.windowSize, QSize(700, 560));
    QCOMPARE(collage.gridArea, (EdgeRect{0, 0, 700, 560}));
    const std::vector<FloatRect> cells = GridCells(
        collage.gridArea, collage.gridRows, collage.gridCols, collage.spacingX, collage.spacingY);
    QCOMPARE(collage.gridPhotos.back()->frame, cells.back());
    QVERIFY(!larger.canvas->RenderPage().isNull());
  }

  // A window too small to lay out in (as while it is being made) leaves the collage, and the
  // window size it records, as they were.
  void tinyWindowKeepsTheCollageAsItWas() {
    SavedProject saved(Kind::Classic);
    ProjectReadResult read = ReadProjectFile(saved.file);
    QVERIFY2(read.collage, qPrintable(read.error));
    CanvasFixture tiny(80, 60);
    tiny.canvas->SetCollage(std::move(*read.collage));
    CanvasFixture::ProcessEvents();
    QCOMPARE(tiny.canvas->collage.windowSize, QSize(kWindowWidth, kWindowHeight));
    QCOMPARE(JsonText(tiny.canvas->collage), saved.json);
  }

  // Splitting cells takes a Classic page past the ribbon's 100; it opens with every cell.
  void classicSplitPastTheRibbonsCountOpensWhole() {
    CanvasFixture f(1600, 1200);
    f.canvas->EnterClassic(100);
    QCOMPARE(f.canvas->collage.classicPhotos.size(), size_t(100));
    f.canvas->SplitCell(QPoint(int(f.canvas->collage.classicPhotos.front()->frame.x) + 2,
                               int(f.canvas->collage.classicPhotos.front()->frame.y) + 2),
                        kVerticalCut);
    QCOMPARE(f.canvas->collage.photoCount, 101);
    const QString file = f.dir.filePath(QStringLiteral("many.pictavo"));
    QCOMPARE(WriteProjectFile(f.canvas->collage, file), QString());
    const ProjectReadResult read = ReadProjectFile(file);
    QVERIFY2(read.collage, qPrintable(read.error));
    QCOMPARE(read.collage->photoCount, 101);
    QCOMPARE(JsonText(*read.collage), JsonText(f.canvas->collage));
  }
};

PICTAVO_TEST(ProjectRoundTripTest);

#include "roundtrip_test.moc"
