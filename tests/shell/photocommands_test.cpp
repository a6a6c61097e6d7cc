/*
 * Tests the Shuffle, Add and Delete commands on a collage view. Each test builds a FreeView, which
 * enters the Free layout with photos named p0.png, p1.png and so on, then runs a command. It
 * compares the photo names, counts and frames before and after, so it can check what moved and
 * what was kept.
 */
#include "model/collagerandom.h"
#include "shell/pictavoview.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QTest>

using namespace pictavo;
using testsupport::PhotoNames;

namespace {

// A view of 600 x 500 showing `count` Free photos p0..p(count-1).
struct FreeView {
  // The view is resized before EnterFree, so the Free layout starts from a 600 x 500 view. Each
  // photo then gets a 40 x 30 image from the fixture folder, named by its position, which is what
  // PhotoNames reports.
  explicit FreeView(int count, int circular = 0) {
    view.resize(600, 500);
    testsupport::EnterFree(canvas(), count, circular);
    for (int i = 0; i < count; ++i) {
      canvas().collage.freePhotos[size_t(i)]->SetImage(
          fixture.Photo(QStringLiteral("p%1.png").arg(i), 40, 30),
          PhotoDrawContext::ForScreen(canvas().collage));
    }
  }
  Canvas& canvas() { return view.GetCanvas(); }

  // Members are built in the order they are declared, so the fixture's folder exists before the
  // view and the constructor body use it. It is also destroyed after the view.
  testsupport::CanvasFixture fixture{100, 100};  // for its folder of photo files
  CPictavoView view;
};

// Copies each item's frame in list order, so comparing two results checks both the place of every
// frame and the order of the photos.
std::vector<FloatRect> Frames(const PhotoList& items) {
  std::vector<FloatRect> frames;
  for (const auto& item : items) frames.push_back(item->frame);
  return frames;
}

}  // namespace

// Shuffle, Add and Delete, as the ribbon runs them.
class PhotoCommandsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void shuffleKeepsThePhotosAndTheirOrder() {
    FreeView f(6);
    const QStringList names = PhotoNames(f.canvas().collage.freePhotos);
    const std::vector<FloatRect> before = Frames(f.canvas().collage.freePhotos);
    // A fixed seed makes the shuffle repeatable, so "frames differ" is checked against one known
    // outcome rather than a random one.
    SeedCollageRandom(21);
    f.view.OnButtonShuffle();
    QCOMPARE(PhotoNames(f.canvas().collage.freePhotos), names);
    QVERIFY(Frames(f.canvas().collage.freePhotos) != before);

    // The same command in the Classic layout must keep the six names in order and must not add or
    // drop a photo.
    testsupport::EnterClassic(f.canvas(), 6);
    const QStringList classic = PhotoNames(f.canvas().collage.classicPhotos);
    f.view.OnButtonShuffle();
    QCOMPARE(PhotoNames(f.canvas().collage.classicPhotos), classic);
    QCOMPARE(f.canvas().collage.classicPhotos.size(), size_t(6));
  }

  void addPutsAnEmptyFrameOnTop() {
    FreeView f(3);
    f.view.OnButtonAdd();
    QCOMPARE(f.canvas().collage.photoCount, 4);
    // The new frame has no image, so PhotoNames shows it as "-" after the three named photos.
    QCOMPARE(PhotoNames(f.canvas().collage.freePhotos),
             QStringList({"p0.png", "p1.png", "p2.png", "-"}));
    // At the maximum count Add does nothing: the list stays at the four frames it already had.
    f.canvas().collage.photoCount = CPictavoView::kMaxPhotoCount;
    f.view.OnButtonAdd();
    QCOMPARE(f.canvas().collage.freePhotos.size(), size_t(4));
  }

  // Runs the delete test twice, with circular 0 and with circular 1, the value FreeView passes to
  // EnterFree.
  void deleteRemovesTheSelectedPhoto_data() {
    QTest::addColumn<int>("circular");
    QTest::newRow("plain") << 0;
    QTest::newRow("circular") << 1;
  }
  void deleteRemovesTheSelectedPhoto() {
    QFETCH(int, circular);
    FreeView f(5, circular);
    const std::vector<FloatRect> before = Frames(f.canvas().collage.freePhotos);
    // Deleting index 1 removes p1.png. It also clears the selection to -1 and renumbers the next
    // photo's index field from 2 to 1.
    f.canvas().selectedIndex = 1;
    f.canvas().DeleteSelectedPhoto();
    QCOMPARE(PhotoNames(f.canvas().collage.freePhotos),
             QStringList({"p0.png", "p2.png", "p3.png", "p4.png"}));
    QCOMPARE(f.canvas().collage.photoCount, 4);
    QCOMPARE(f.canvas().selectedIndex, -1);
    QCOMPARE(f.canvas().collage.freePhotos[1]->index, 1);
    // Without a shape the others stay where they were; a shape is arranged again.
    QCOMPARE(f.canvas().collage.freePhotos[1]->frame == before[2], circular == 0);
  }
};

PICTAVO_TEST(PhotoCommandsTest);
#include "photocommands_test.moc"
