/*
 * Checks both ends of a photo drag: what the drag source offers, and what the canvas does when
 * drags enter, move over, leave or drop. DragRecorder replaces the platform drag loop through
 * CPhotoDropSource::SetDragRunner, so starting a drag only records its mime text, files, own-drag
 * flag, picture and hot spot, then returns at once; its destructor clears the runner again.
 * DragOver plays the receiving side by sending enter, move, drop or leave events straight to the
 * canvas and reporting whether each was accepted. Picture sizes are checked on CDragingWnd
 * directly, thumbnail drags on a shown CThumbList, and drops on the grid cells of a CanvasFixture.
 */
#include "libraryfixtures.h"

#include "interaction/cadjust.h"
#include "library/dragingwnd.h"
#include "library/photodragdata.h"
#include "library/photodropsource.h"
#include "library/thumbimagelist.h"
#include "library/thumblist.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QDrag>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace pictavo;
using testsupport::CanvasFixture;
using testsupport::PhotoNames;

namespace {

// Takes the place of the platform's drag loop and notes what was dragged.
class DragRecorder {
 public:
  DragRecorder() {
    // The lambda captures this, which is why copying is deleted below and the destructor clears
    // the runner: a copy or a later drag would otherwise call into a recorder that no longer
    // exists.
    CPhotoDropSource::SetDragRunner([this](QDrag& drag) {
      ++drags;
      text = drag.mimeData()->text();
      files = DraggedFiles(*drag.mimeData());
      own = IsOwnPhotoDrag(*drag.mimeData());
      picture = drag.pixmap().toImage();
      hotSpot = drag.hotSpot();
      // Returning IgnoreAction reports that nothing was dropped anywhere, so the source side ends
      // without any drop happening.
      return Qt::IgnoreAction;
    });
  }
  // An empty runner is set so drags after this test no longer reach this object.
  ~DragRecorder() { CPhotoDropSource::SetDragRunner({}); }
  DragRecorder(const DragRecorder&) = delete;
  DragRecorder& operator=(const DragRecorder&) = delete;

  int drags = 0;
  QString text;
  QStringList files;
  bool own = false;
  QImage picture;
  QPoint hotSpot;
};

QPoint CellCentre(const Canvas& canvas, int index) {
  const FloatRect& frame = canvas.collage.gridPhotos.at(static_cast<size_t>(index))->frame;
  // Truncates the frame's centre to whole pixels, the same rounding as Centre in the pointer
  // helpers.
  return QPoint(static_cast<int>(frame.x + frame.width / 2), static_cast<int>(frame.y + frame.height / 2));
}

// A point in the gap right of cell 0.
QPoint GapBesideFirstCell(const Canvas& canvas) {
  const FloatRect& frame = canvas.collage.gridPhotos.front()->frame;
  // One pixel past the right edge of cell 0, at its mid-height; the tests rely on this point lying
  // in no cell.
  return QPoint(static_cast<int>(frame.x + frame.width) + 1, static_cast<int>(frame.y + frame.height / 2));
}

// Sends a drag over the canvas as the platform would: enter, moves, then a drop or a leave.
class DragOver {
 public:
  DragOver(Canvas& canvas, std::unique_ptr<QMimeData> data) : canvas_(canvas), data_(std::move(data)) {
    // The enter event is sent at construction, before any move; entered keeps whether the canvas
    // accepted the data at all.
    QDragEnterEvent enter(QPoint(0, 0), Qt::CopyAction, data_.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas_, &enter);
    entered = enter.isAccepted();
  }

  bool MoveTo(QPoint point) {
    QDragMoveEvent move(point, Qt::CopyAction, data_.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas_, &move);
    return move.isAccepted();
  }

  bool DropAt(QPoint point) {
    QDropEvent drop(QPointF(point), Qt::CopyAction, data_.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas_, &drop);
    // Pending events are processed so that work the drop queues is finished before the caller
    // checks the cells.
    CanvasFixture::ProcessEvents();
    return drop.isAccepted();
  }

  void Leave() {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&canvas_, &leave);
  }

  bool entered = false;

 private:
  Canvas& canvas_;
  // Owned here for the whole drag because each event only holds a raw pointer to the same mime
  // data.
  std::unique_ptr<QMimeData> data_;
};

bool HighlightShown(const Canvas& canvas, int index) {
  // A highlight counts only when the adjuster exists, is visible, is in highlight-only mode and
  // points at that very grid item.
  return canvas.adjust && canvas.adjust->isVisible() && canvas.adjust->highlightOnly == 1 &&
         canvas.adjust->item == canvas.collage.gridPhotos.at(static_cast<size_t>(index)).get();
}

// Whether some pixel of `picture` (its colour without the translucency) is near `color`.
bool HasColorNear(const QImage& picture, QRgb color) {
  // Converting to non-premultiplied ARGB32 makes pixel() return each colour as painted,
  // independent of its alpha.
  const QImage plain = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      // OR-ing in 0xFF000000 forces full opacity, so translucent picture pixels are compared by
      // colour alone, within a tolerance of 40.
      if (fixtures::ColorNear(plain.pixel(x, y) | 0xFF000000, color, 40)) return true;
    }
  }
  return false;
}

std::unique_ptr<QMimeData> FilesFromFileManager(const QStringList& files) {
  // Carries URLs only, no text, as files dragged from outside the program would.
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& file : files) urls.append(QUrl::fromLocalFile(file));
  data->setUrls(urls);
  return data;
}

}  // namespace

// Dragging photos: the data and picture of a drag, and what the canvas does with drops.
class DragDropTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  void dragPictureSize_data() {
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("picture");
    // The longer side becomes 50 and the other scales and truncates: 300 * 50 / 400 = 37.5, hence
    // 37.
    QTest::newRow("landscape") << QSize(400, 300) << QSize(50, 37);
    QTest::newRow("portrait") << QSize(300, 400) << QSize(37, 50);
    QTest::newRow("square") << QSize(120, 120) << QSize(50, 50);
    // 10 * 50 / 2000 = 0.25 would truncate to 0; the expected height is 1, so a side never
    // vanishes.
    QTest::newRow("a thin strip keeps a pixel") << QSize(2000, 10) << QSize(50, 1);
  }

  void dragPictureSize() {
    QFETCH(QSize, photo);
    QFETCH(QSize, picture);
    CDragingWnd image;
    image.Setup(fixtures::WritePhoto(dir_.path(), QStringLiteral("%1x%2.png").arg(photo.width()).arg(photo.height()),
                                     photo.width(), photo.height()),
                1);
    QCOMPARE(QSize(image.windowWidth, image.windowHeight), picture);
    QCOMPARE(image.Picture().size(), picture);
    // The hot spot sits 2 pixels beyond the picture on each axis: for 50 x 37 it is (52, 39).
    QCOMPARE(image.HotSpot(), QPoint(picture.width() + 2, picture.height() + 2));
    // The top-left pixel carries the window's fixed translucency.
    QCOMPARE(qAlpha(image.Picture().pixel(0, 0)), CDragingWnd::kOpacity);
  }

  void dragPictureShowsTheCountOfSeveral() {
    const QString photo = libraryfixtures::WriteSolidPhoto(dir_.path(), "green.png", 80, 80, Qt::green);
    CDragingWnd one;
    one.Setup(photo, 1);
    CDragingWnd three;
    three.Setup(photo, 3);
    QVERIFY(HasColorNear(one.Picture(), 0xFF00FF00));
    QVERIFY(!HasColorNear(one.Picture(), 0xFF0000FF));
    // Red digits on a blue box in the middle; the corners still show the photo.
    QVERIFY(HasColorNear(three.Picture(), 0xFF0000FF));
    QVERIFY(HasColorNear(three.Picture(), 0xFFFF0000));
    // Pixel (2, 2) is equal in both pictures, so the count box leaves that corner untouched.
    QCOMPARE(three.Picture().pixel(2, 2), one.Picture().pixel(2, 2));
  }

  // The text forms of a thumbnail drag: one path bare, several each followed by "|".
  void thumbnailDrag_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QList<int>>("dragged");
    // With nothing selected, only the pressed row 1 is dragged.
    QTest::newRow("one") << QList<int>{} << 1 << QList<int>{1};
    // Pressing row 2, which is in the selection, drags the whole selection in row order 0, 2, 4,
    // not in the order it was selected.
    QTest::newRow("three") << QList<int>{0, 4, 2} << 2 << QList<int>{0, 2, 4};
  }

  void thumbnailDrag() {
    QFETCH(QList<int>, selected);
    QFETCH(int, pressed);
    QFETCH(QList<int>, dragged);
    QStringList files;
    for (int i = 0; i < 5; ++i) {
      // Photo i is 40 + 40 i wide and 60 high: 40, 80, 120, 160 and 200 wide.
      files.append(fixtures::WritePhoto(dir_.path(), QStringLiteral("t%1.png").arg(i), 40 + 40 * i, 60));
    }
    CThumbImageList images;
    CThumbList list(images);
    list.setAttribute(Qt::WA_DontShowOnScreen);
    list.resize(237, 400);
    list.show();
    list.AddDroppedFiles(files);
    QVERIFY(libraryfixtures::WaitUntilLoaded(list));
    for (const int row : selected) {
      list.selectionModel()->select(list.Items().index(row), QItemSelectionModel::Select);
    }

    DragRecorder recorder;
    const QPoint press = list.visualRect(list.Items().index(pressed)).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(30, 30)), list.viewport()->mapToGlobal(press + QPoint(30, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &move);
    QCoreApplication::sendEvent(list.viewport(), &move);
    // The release follows the moves; the recorder has already answered by then, so the drag is
    // over before the checks.
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, press + QPoint(30, 30));

    QStringList draggedFiles;
    for (const int row : dragged) draggedFiles.append(files[row]);
    QCOMPARE(recorder.drags, 1);
    // One path goes bare; several are joined by '|' with a trailing '|', as in "a|c|e|".
    QCOMPARE(recorder.text, dragged.size() == 1 ? draggedFiles.first() : draggedFiles.join('|') + '|');
    QCOMPARE(recorder.files, draggedFiles);
    QVERIFY(recorder.own);
    // The picture is of the first dragged photo: 40 + 40 i wide, 60 high.
    const int firstWidth = 40 + 40 * dragged.first();
    // The longer side becomes 50: row 1 (80 x 60) gives 50 x 37, and row 0 (40 x 60) gives 33 x
    // 50.
    QCOMPARE(recorder.picture.size(), firstWidth >= 60 ? QSize(50, 50 * 60 / firstWidth)
                                                       : QSize(50 * firstWidth / 60, 50));
    QCOMPARE(recorder.hotSpot, QPoint(recorder.picture.width() + 2, recorder.picture.height() + 2));
  }

  void exchangeDragOfTheSelectedPhoto() {
    CanvasFixture f;
    f.FillCell(3, "cell3.png");
    // The selection and the pressed flag are set by hand, the state a press on cell 3 would leave
    // behind.
    f.canvas->selectedIndex = 3;
    f.canvas->photoPressed = 1;
    DragRecorder recorder;
    f.canvas->StartPhotoDrag(f.canvas->collage.gridPhotos);
    // Starting the drag clears the pressed flag.
    QCOMPARE(f.canvas->photoPressed, 0);
    const QString path = f.canvas->collage.gridPhotos[3]->path;
    // An exchange drag's text is the source cell's index, then '*', then its path.
    QCOMPARE(recorder.text, "3*" + path);
    QCOMPARE(recorder.files, QStringList({path}));
    QCOMPARE(recorder.picture.size(), QSize(50, 33));
  }

  // The photo under the pointer is outlined; beside the photos nothing may be dropped.
  void highlightFollowsThePointer() {
    CanvasFixture f;
    Canvas& canvas = *f.canvas;
    DragOver drag(canvas, ThumbnailDragData({f.Photo("h.png", 30, 30)}));
    QVERIFY(drag.entered);
    // Entering alone does not set a drag-over state; only a move over a cell makes it 2.
    QCOMPARE(canvas.dragOverState, 0);
    QVERIFY(drag.MoveTo(CellCentre(canvas, 6)));
    QCOMPARE(canvas.dragOverState, 2);
    QVERIFY(HighlightShown(canvas, 6));
    QVERIFY(drag.MoveTo(CellCentre(canvas, 7)));
    QVERIFY(HighlightShown(canvas, 7));
    // A move over the gap is refused and also drops the state and the outline.
    QVERIFY(!drag.MoveTo(GapBesideFirstCell(canvas)));
    QCOMPARE(canvas.dragOverState, 0);
    QVERIFY(!canvas.adjust->isVisible());
    QVERIFY(drag.MoveTo(CellCentre(canvas, 7)));
    // Leaving clears the state and hides the adjuster, just as a refused move does.
    drag.Leave();
    QCOMPARE(canvas.dragOverState, 0);
    QVERIFY(!canvas.adjust->isVisible());
  }

  void dropOfThumbnails_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("one onto cell 2") << QStringList{"one.png"}
                                     << QStringList{"-", "-", "one.png", "-"};
    QTest::newRow("three fill the empty cells") << QStringList{"x.png", "y.png", "z.png"}
                                                << QStringList{"x.png", "y.png", "z.png", "-"};
    QTest::newRow("a name with a bar") << QStringList{"a|b.png"}
                                       << QStringList{"-", "-", "a|b.png", "-"};
    QTest::newRow("several names with bars") << QStringList{"c|d.png", "e*f.png"}
                                             << QStringList{"c|d.png", "e*f.png", "-", "-"};
  }

  void dropOfThumbnails() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, cells);
    CanvasFixture f;
    QStringList files;
    for (const QString& name : names) files.append(f.Photo(name, 40, 30));
    DragOver drag(*f.canvas, ThumbnailDragData(files));
    QVERIFY(drag.MoveTo(CellCentre(*f.canvas, 2)));
    QVERIFY(drag.DropAt(CellCentre(*f.canvas, 2)));
    // The canvas records the cell under the drop point.
    QCOMPARE(f.canvas->dropTargetIndex, 2);
    // PhotoNames gives "-" for an empty cell.
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos).mid(0, 4), cells);
    QVERIFY(!f.canvas->adjust->isVisible());
  }

  void dropBesideThePhotosIsRefused() {
    CanvasFixture f;
    DragOver drag(*f.canvas, ThumbnailDragData({f.Photo("gap.png", 40, 30)}));
    // The result of this move is not checked; only the refused drop and the untouched cells are.
    drag.MoveTo(GapBesideFirstCell(*f.canvas));
    QVERIFY(!drag.DropAt(GapBesideFirstCell(*f.canvas)));
    for (const QString& name : PhotoNames(f.canvas->collage.gridPhotos)) QCOMPARE(name, "-");
  }

  void exchangeDropSwapsThePhotos() {
    CanvasFixture f;
    f.FillCell(4, "four.png");
    f.FillCell(1, "one.png");
    // The drag carries cell 4 and its path as an exchange, so dropping it on cell 1 swaps the two
    // photos.
    DragOver drag(*f.canvas, ExchangeDragData(4, f.canvas->collage.gridPhotos[4]->path));
    QVERIFY(drag.MoveTo(CellCentre(*f.canvas, 1)));
    QVERIFY(drag.DropAt(CellCentre(*f.canvas, 1)));
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos).mid(0, 5),
             QStringList({"-", "four.png", "-", "-", "one.png"}));
  }

  // A file manager's files fill the empty cells wherever they are let go; other files and
  // texts from outside are not taken.
  void dropFromAFileManager() {
    CanvasFixture f;
    f.FillCell(1, "kept.png");
    // The list mixes three photos with a text file that must be skipped.
    const QStringList files{f.Photo("p.jpg", 40, 30), fixtures::WriteTextFile(f.dir.path(), "notes.txt"),
                            f.Photo("q.png", 40, 30), f.Photo("r.bmp", 40, 30)};
    DragOver drag(*f.canvas, FilesFromFileManager(files));
    QVERIFY(drag.entered);
    // Unlike a thumbnail drag, files from outside are accepted over the gap, and no cell is
    // outlined.
    QVERIFY(drag.MoveTo(GapBesideFirstCell(*f.canvas)));
    QVERIFY(!f.canvas->adjust || !f.canvas->adjust->isVisible());
    QVERIFY(drag.DropAt(CellCentre(*f.canvas, 1)));
    // Wherever they are dropped, the photos fill the empty cells 0, 2 and 3 in order; the filled
    // cell 1 is skipped and the .txt is left out.
    QCOMPARE(PhotoNames(f.canvas->collage.gridPhotos).mid(0, 5),
             QStringList({"p.jpg", "kept.png", "q.png", "r.bmp", "-"}));

    auto text = std::make_unique<QMimeData>();
    text->setText(QStringLiteral("some words"));
    DragOver words(*f.canvas, std::move(text));
    // Neither plain text nor a drag of only a non-photo file is accepted at entry.
    QVERIFY(!words.entered);
    DragOver notes(*f.canvas, FilesFromFileManager({files[1]}));
    QVERIFY(!notes.entered);
  }
};

PICTAVO_TEST(DragDropTest);
#include "dragdrop_test.moc"
