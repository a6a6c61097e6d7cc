/*
 * Checks CThumbList, the thumbnail list of a photo browser, as it loads folders, takes added
 * files, folders and drops, deletes, clears and selects items by mouse. Each test builds a
 * ListFixture: the list with its own CThumbImageList, shown inside a LoadingRecorder that records
 * the loaders' messages as pairs. LoadFolder and AddFolder fill the list while the test waits, so
 * tests call WaitUntilLoaded or Settle before comparing. Checks then compare list.paths, the paths
 * of the model's items, their visual positions, their image indexes and the recorded messages.
 */
#include "libraryfixtures.h"

#include "library/photodragdata.h"
#include "library/thumbimagelist.h"
#include "library/thumblist.h"
#include "library/thumbsloadingevent.h"
#include "support/fixtures.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace pictavo;
using libraryfixtures::LoadingRecorder;
using libraryfixtures::Settle;
using libraryfixtures::WaitUntilLoaded;

namespace {

using Message = QPair<int, int>;
// The tests compare the browser's recorded messages against lists of these pairs. A finished
// folder load leaves kReloadStarts then kEnded.
const Message kReloadStarts{0, 0};
const Message kAddFilesStarts{1, 0};
const Message kAddFolderStarts{2, 0};
const Message kEnded{10, 1};
// Clicks on items: (item, keyboard modifiers).
using Clicks = QList<QPair<int, int>>;

// A thumbnail list in its browser's place, shown, with its own image list.
struct ListFixture {
  // The members are declared images, browser, list, so both are built before the list that takes
  // them in this initializer. Moving list above them would hand it unconstructed objects.
  ListFixture() : list(images, &browser) {
    // With this attribute show() lays the widgets out and makes them visible to Qt without opening
    // a window on screen.
    browser.setAttribute(Qt::WA_DontShowOnScreen);
    browser.resize(260, 600);
    // The positions the tests expect, two columns at x 10 and 115, are measured in a list of this
    // size.
    list.setGeometry(5, 182, 237, 388);
    browser.show();
  }

  // Reads the path of each model item in row order. Tests compare the result with list.paths to
  // show that items and paths agree one for one.
  QStringList ItemPaths() const {
    QStringList itemPaths;
    for (int i = 0; i < list.Items().Count(); ++i) itemPaths.append(list.Items().At(i).path);
    return itemPaths;
  }

  // Top left of the item's cell in viewport coordinates, the same coordinates as indexAt and mouse
  // clicks.
  QPoint Position(int row) const { return list.visualRect(list.Items().index(row)).topLeft(); }

  // Adds rows through the selection model, not by clicks, and keeps rows already selected.
  void Select(std::initializer_list<int> rows) {
    for (const int row : rows) list.selectionModel()->select(list.Items().index(row), QItemSelectionModel::Select);
  }

  CThumbImageList images;
  LoadingRecorder browser;
  CThumbList list;
};

// Drops the folders, so expected lists do not depend on the temporary directory's location.
QStringList FileNames(const QStringList& paths) {
  QStringList names;
  for (const QString& path : paths) names.append(QFileInfo(path).fileName());
  return names;
}

}  // namespace

// CThumbList: what a folder, added files and deletions leave in the list, and its loaders.
class ThumbListTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString five_;  // five photos a.png .. e.png
  QString big_;   // many photos

 private Q_SLOTS:
  // The five small photos give fast, fully known loads. The 300 photos in big_ make a load long
  // enough to interrupt midway; later tests expect exactly 300 items from it.
  void initTestCase() {
    QDir(dir_.path()).mkpath("five");
    five_ = dir_.filePath("five");
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
      fixtures::WritePhoto(five_, name, 60, 40);
    }
    big_ = libraryfixtures::ManyPhotos(dir_.path(), "big", 300);
  }

  // Only the last path component is judged, with its extension matched in any letter case. A name
  // that is only an extension, a name with no dot, a trailing extra extension and a dot in the
  // folder all count as unsupported.
  void isSupportedFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("supported");
    QTest::newRow("upper case") << "/p/a.JPG" << true;
    QTest::newRow("mixed case tiff") << "/p/b.Tiff" << true;
    QTest::newRow("phone photo") << "/p/c.heic" << true;
    QTest::newRow("icon") << "/p/c.ico" << false;
    QTest::newRow("backup") << "/p/d.png.bak" << false;
    QTest::newRow("no dot") << "/p/png" << false;
    QTest::newRow("only an extension") << "/p/.png" << false;
    QTest::newRow("dot in the folder") << "/p.jpg/file" << false;
  }

  void isSupportedFile() {
    QFETCH(QString, path);
    QFETCH(bool, supported);
    ListFixture f;
    QCOMPARE(f.list.IsSupportedFile(path), supported);
  }

  // The folder holds a subfolder named like an image, a hidden .e.png, an icon and a backup file;
  // all four are left out. The order is by name ignoring case, with runs of digits compared by
  // value: IMG1, img2, img10.
  void loadsTheSupportedVisibleFilesInNameOrder() {
    QDir(dir_.path()).mkpath("mixed/folder.jpg");
    const QString mixed = dir_.filePath("mixed");
    for (const char* name : {"a.JPG", "b.tiff", "c.ico", "d.png.bak", ".e.png", "img10.png",
                             "img2.png", "IMG1.png"}) {
      // If WritePhoto returns an empty path for a name, WriteSolidPhoto writes the file instead;
      // the file only has to exist.
      QVERIFY(!fixtures::WritePhoto(mixed, name, 30, 20).isEmpty() ||
              !libraryfixtures::WriteSolidPhoto(mixed, name, 30, 20, Qt::gray).isEmpty());
    }
    ListFixture f;
    f.list.LoadFolder(mixed);
    // paths is checked before waiting: LoadFolder fills it at once, while the items arrive later.
    QCOMPARE(FileNames(f.list.paths),
             QStringList({"a.JPG", "b.tiff", "IMG1.png", "img2.png", "img10.png"}));
    QVERIFY(WaitUntilLoaded(f.list));
    QCOMPARE(f.ItemPaths(), f.list.paths);
    QCOMPARE(f.browser.messages, QList<Message>({kReloadStarts, kEnded}));
  }

  // Qt cannot name a file whose name is not UTF-8: it is left out, and the status bar says so.
  void namesThatAreNotUtf8AreCounted() {
    const QString folder = dir_.filePath("undecodable");
    QVERIFY(QDir().mkpath(folder));
    const QString good = fixtures::WritePhoto(folder, "good.png", 30, 20);
    // The raw byte name is built outside QString, which could not hold it; rename gives a copy of
    // a good photo that undecodable name.
    const QByteArray bad = QFile::encodeName(folder) + "/bad\xff.png";
    QVERIFY(QFile::copy(good, folder + "/copy.png"));
    QCOMPARE(::rename(QFile::encodeName(folder + "/copy.png").constData(), bad.constData()), 0);
    ListFixture f;
    QSignalSpy status(&f.list, &CThumbList::StatusMessage);
    f.list.LoadFolder(folder);
    QVERIFY(WaitUntilLoaded(f.list));
    ::unlink(bad.constData());
    QCOMPARE(f.ItemPaths(), QStringList{good});
    QCOMPARE(status.count(), 1);
    QVERIFY2(status[0][0].toString().contains("1 file(s)"), qPrintable(status[0][0].toString()));
  }

  void placesItemsInTwoColumns() {
    ListFixture f;
    f.list.LoadFolder(five_);
    QVERIFY(WaitUntilLoaded(f.list));
    // Cells are 105 pixels apart in both directions, starting at 10. With items 95 wide, the first
    // column covers x 10 to 104, so x 110 falls in the gap.
    const QList<QPoint> expected{{10, 10}, {115, 10}, {10, 115}, {115, 115}, {10, 220}};
    for (int i = 0; i < 5; ++i) QCOMPARE(f.Position(i), expected[i]);
    // Point (209, 209) is 94 pixels right of and below item 3's corner at (115, 115), so it is
    // still inside that item.
    QCOMPARE(f.list.indexAt({115 + 94, 115 + 94}).row(), 3);
    QVERIFY(!f.list.indexAt({105 + 5, 50}).isValid());  // the gap between the columns
  }

  // Shift-click spans the items between the anchor and the click in list order, as file
  // managers do, not the rectangle they make in the two columns; Ctrl-click toggles one.
  void clicksSelectInListOrder_data() {
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<QList<int>>("selected");
    const int shift = int(Qt::ShiftModifier);
    const int ctrl = int(Qt::ControlModifier);
    // List order against a rectangle: from item 0 to item 2 the list order also takes item 1,
    // which sits in the other column. A rectangle from (10,10) to (10,115) would take only 0 and
    // 2.
    QTest::newRow("shift down the first column")
        << Clicks{{0, 0}, {2, shift}} << QList<int>{0, 1, 2};
    QTest::newRow("shift upwards from the right column")
        << Clicks{{3, 0}, {0, shift}} << QList<int>{0, 1, 2, 3};
    // The second shift-click keeps the anchor at 1 and replaces the earlier span 1 to 4 with 1 to
    // 2.
    QTest::newRow("shift again from the same anchor")
        << Clicks{{1, 0}, {4, shift}, {2, shift}} << QList<int>{1, 2};
    QTest::newRow("ctrl adds one") << Clicks{{0, 0}, {3, ctrl}} << QList<int>{0, 3};
    // Ctrl-click on 2 inside the span 0 to 4 deselects just that item.
    QTest::newRow("ctrl takes one away")
        << Clicks{{0, 0}, {4, shift}, {2, ctrl}} << QList<int>{0, 1, 3, 4};
    QTest::newRow("plain click keeps one")
        << Clicks{{0, 0}, {4, shift}, {3, 0}} << QList<int>{3};
  }

  void clicksSelectInListOrder() {
    QFETCH(Clicks, clicks);
    QFETCH(QList<int>, selected);
    ListFixture f;
    f.list.LoadFolder(five_);
    QVERIFY(WaitUntilLoaded(f.list));
    // Each click goes to the viewport at the centre of the item's cell, with the modifiers stored
    // as an int in the data table.
    for (const auto& [item, modifiers] : clicks) {
      const QPoint centre = f.list.visualRect(f.list.Items().index(item)).center();
      QTest::mouseClick(f.list.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), centre);
    }
    QList<int> rows;
    // The order of selectedIndexes is not fixed, so rows are sorted before comparing.
    for (const QModelIndex& index : f.list.selectionModel()->selectedIndexes()) rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, selected);
  }

  // The square around a picture is drawn in the list's colours, so on a dark look the
  // thumbnails are not white blocks; the picture itself is drawn as it is.
  void thumbnailSquaresTakeTheListColours() {
    // The picture is 200 by 100, so in the 95-pixel square it is scaled to 95 by 47 and centred.
    // That gives rows 24 to 70, as tested in MakeThumbnailBitmap's own test.
    const QString wide = libraryfixtures::WriteSolidPhoto(dir_.path(), "wide.png", 200, 100, Qt::red);
    ListFixture f;
    QPalette dark = f.list.palette();
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Text, QColor(0xF2, 0xF2, 0xF2));
    f.list.setPalette(dark);
    f.list.AddDroppedFiles({wide});
    QVERIFY(WaitUntilLoaded(f.list));
    // The viewport is grabbed as rendered, so the colours come from painting with the dark
    // palette.
    const QImage shown = f.list.viewport()->grab().toImage();
    const QPoint cell = f.Position(0);
    // The picture takes rows 24 to 70 of the square; above it is the square's margin.
    QCOMPARE(shown.pixel(cell + QPoint(47, 47)), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(cell + QPoint(47, 10)), qRgb(0x2A, 0x2A, 0x2A));
    const QColor edge = shown.pixelColor(cell + QPoint(47, 0));
    // The outline must be more than 20 lighter than the dark base, so it stands out from the
    // background.
    QVERIFY2(edge.lightness() > 0x2A + 20, qPrintable(edge.name()));  // the square's outline shows
  }

  // Deleting closes the grid up; the remaining items keep their pictures, and an appended file
  // shows its own.
  void deleteThenAppend() {
    ListFixture f;
    f.list.LoadFolder(five_);
    QVERIFY(WaitUntilLoaded(f.list));
    // Selects b.png and d.png, rows 1 and 3 of a to e.
    f.Select({1, 3});
    f.list.DeleteSelected();
    QCOMPARE(FileNames(f.list.paths), QStringList({"a.png", "c.png", "e.png"}));
    QCOMPARE(f.ItemPaths(), f.list.paths);
    // After deletion e.png moves from the third row of the grid to the place of item 2 at (10,
    // 115).
    QCOMPARE(f.Position(1), QPoint(115, 10));
    QCOMPARE(f.Position(2), QPoint(10, 115));
    // The remaining item keeps the image index e.png had when five images were loaded; deleting
    // does not renumber the image list.
    QCOMPARE(f.list.Items().At(2).image, 4);

    const QString red = libraryfixtures::WriteSolidPhoto(dir_.path(), "red.png", 50, 50, Qt::red);
    // notes.txt is not a supported file (the test never even creates it) and is skipped. The photo
    // becomes item 3 at (115, 115).
    f.list.AddDroppedFiles({red, dir_.filePath("notes.txt")});
    QVERIFY(WaitUntilLoaded(f.list));
    QCOMPARE(FileNames(f.list.paths), QStringList({"a.png", "c.png", "e.png", "red.png"}));
    QCOMPARE(f.ItemPaths(), f.list.paths);
    QCOMPARE(f.Position(3), QPoint(115, 115));
    // The image read from the image list for the new item has red at the centre of its square, so
    // the item points at its own picture.
    const QImage shown = f.images.Image(f.list.Items().At(3).image);
    QCOMPARE(shown.pixel(47, 47), qRgb(255, 0, 0));
  }

  void clearThenAddStartsAtTheFirstItem() {
    ListFixture f;
    f.list.LoadFolder(five_);
    QVERIFY(WaitUntilLoaded(f.list));
    // ClearAll empties the image list as well as the items and paths. That is why the next added
    // file gets image 0 and the first cell.
    f.list.ClearAll();
    QCOMPARE(f.images.Count(), 0);
    QCOMPARE(f.list.Items().Count(), 0);
    QVERIFY(f.list.paths.isEmpty());
    f.list.AddDroppedFiles({five_ + "/b.png"});
    QVERIFY(WaitUntilLoaded(f.list));
    QCOMPARE(f.list.Items().At(0).image, 0);
    QCOMPARE(f.Position(0), QPoint(10, 10));
    QCOMPARE(FileNames(f.list.paths), QStringList({"b.png"}));
  }

  void anotherFolderMidLoadStartsAgain() {
    ListFixture f;
    f.list.LoadFolder(big_);
    // Waiting for two items shows the first loader is underway before the second LoadFolder
    // replaces it.
    QVERIFY(QTest::qWaitFor([&f] { return f.list.Items().Count() >= 2; }));
    QVERIFY(f.list.ReloadRunning());
    f.list.LoadFolder(five_);
    QVERIFY(WaitUntilLoaded(f.list));
    // Settle gives any leftover results of the stopped load time to arrive; none may reach the
    // list.
    Settle();
    QCOMPARE(FileNames(f.ItemPaths()), QStringList({"a.png", "b.png", "c.png", "d.png", "e.png"}));
    QCOMPARE(f.list.Items().At(0).image, 0);
    // The interrupted load records its start but no end; only the second load records kEnded.
    QCOMPARE(f.browser.messages, QList<Message>({kReloadStarts, kReloadStarts, kEnded}));
  }

  // A stopped loader hands out nothing more, says nothing, and leaves each item beside its path.
  void stopMidLoad_data() {
    QTest::addColumn<bool>("append");
    QTest::newRow("folder load") << false;
    QTest::newRow("added folder") << true;
  }

  void stopMidLoad() {
    QFETCH(bool, append);
    ListFixture f;
    if (append) {
      f.list.AddFolder(big_);
    } else {
      f.list.LoadFolder(big_);
    }
    // Three items show that the loader is underway; StopLoaders reports one loader stopped.
    QVERIFY(QTest::qWaitFor([&f] { return f.list.Items().Count() >= 3; }));
    QCOMPARE(f.list.StopLoaders(), 1);
    QVERIFY(!f.list.ReloadRunning() && !f.list.AppendRunning());
    const int shown = f.list.Items().Count();
    QVERIFY(shown < 300);
    // After 200 ms of settling no further items may appear, so the stopped loader hands out
    // nothing more.
    Settle(200);
    QCOMPARE(f.list.Items().Count(), shown);
    const QStringList items = f.ItemPaths();
    QCOMPARE(f.list.paths.mid(0, shown), items);
    // LoadFolder stores all 300 paths before loading, while AddFolder extends paths only as its
    // items arrive.
    QCOMPARE(f.list.paths.size(), append ? shown : 300);
    // Only the start message is recorded; a stopped loader sends no end message.
    QCOMPARE(f.browser.messages.size(), 1);
  }

  // One loader adds at a time: a second addition waits for the first to end.
  void refusesToAddWhileLoading_data() {
    QTest::addColumn<int>("first");   // 0 folder load, 1 added folder
    QTest::addColumn<int>("second");  // 0 added folder, 1 dropped files
    QTest::newRow("folder while a folder is added") << 1 << 0;
    QTest::newRow("drop while a folder is added") << 1 << 1;
    QTest::newRow("drop while a folder loads") << 0 << 1;
  }

  void refusesToAddWhileLoading() {
    QFETCH(int, first);
    QFETCH(int, second);
    ListFixture f;
    // MessageBoxCloser records the text of each message box and closes it, so the refused addition
    // does not block the test.
    libraryfixtures::MessageBoxCloser boxes;
    if (first == 0) {
      f.list.LoadFolder(big_);
    } else {
      f.list.AddFolder(big_);
    }
    const int messagesBefore = static_cast<int>(f.browser.messages.size());
    if (second == 0) {
      f.list.AddFolder(five_);
    } else {
      f.list.AddDroppedFiles({five_ + "/a.png"});
    }
    QCOMPARE(boxes.texts, QStringList({"Please wait for the end of current adding process."}));
    QCOMPARE(f.browser.messages.size(), messagesBefore);
    QVERIFY(WaitUntilLoaded(f.list));
    // The first loader still completes all 300 items, and no path from the refused addition gets
    // in.
    QCOMPARE(f.list.Items().Count(), 300);
    QVERIFY(!f.ItemPaths().join(' ').contains("five"));
  }

  void addFilesTakesTheChosenImages() {
    ListFixture f;
    // AddFiles opens a modal file dialog and does not return until it closes. This timer runs
    // inside the dialog's event loop every 5 ms and fills in the answer.
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, this, [this] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        dialog->setDirectory(five_);
        // Two quoted names in one string select both files of the five folder at once.
        dialog->selectFile(QStringLiteral("\"b.png\" \"c.png\""));
        // Queued, so the dialog accepts after this timer handler has returned instead of inside
        // it.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
      }
    });
    answer.start();
    f.list.AddFiles();
    // Stopped once AddFiles returns, so the timer cannot act on a later dialog.
    answer.stop();
    QVERIFY(WaitUntilLoaded(f.list));
    QCOMPARE(FileNames(f.list.paths), QStringList({"b.png", "c.png"}));
    QCOMPARE(f.browser.messages, QList<Message>({kAddFilesStarts, kEnded}));
  }

  void addFolderAppends() {
    ListFixture f;
    f.list.AddDroppedFiles({five_ + "/e.png"});
    QVERIFY(WaitUntilLoaded(f.list));
    f.list.AddFolder(five_);
    QVERIFY(WaitUntilLoaded(f.list));
    // e.png appears twice: adding a folder does not drop paths already in the list.
    QCOMPARE(FileNames(f.list.paths),
             QStringList({"e.png", "a.png", "b.png", "c.png", "d.png", "e.png"}));
    // Dropped files record only an end message, while AddFolder records its own start before its
    // end.
    QCOMPARE(f.browser.messages, QList<Message>({kEnded, kAddFolderStarts, kEnded}));
  }

  // Files dragged in from a file manager are added; the program's own drags are not.
  void takesDropsFromOutsideOnly_data() {
    QTest::addColumn<bool>("own");
    QTest::newRow("file manager") << false;
    QTest::newRow("own thumbnails") << true;
  }

  void takesDropsFromOutsideOnly() {
    QFETCH(bool, own);
    ListFixture f;
    const QStringList files{five_ + "/a.png", five_ + "/b.png"};
    // ThumbnailDragData gives the program's own drag data. For the outside case it is replaced by
    // plain file URLs, as a file manager sends.
    std::unique_ptr<QMimeData> data = ThumbnailDragData(files);
    if (!own) {
      data = std::make_unique<QMimeData>();
      data->setUrls({QUrl::fromLocalFile(files[0]), QUrl::fromLocalFile(files[1])});
    }
    const QPoint point(50, 50);
    QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.list.viewport(), &enter);
    // The list accepts entering only with outside data. The drop is still sent in both cases to
    // show that an own drag adds nothing.
    QCOMPARE(enter.isAccepted(), !own);
    QDropEvent drop(QPointF(point), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.list.viewport(), &drop);
    Settle();
    QVERIFY(WaitUntilLoaded(f.list));
    QCOMPARE(f.list.paths, own ? QStringList() : files);
  }
};

PICTAVO_TEST(ThumbListTest);
#include "thumblist_test.moc"
