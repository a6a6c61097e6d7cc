/*
 * Tests the folder browser CShellFolder (a folder tree, a thumbnail list and four buttons) and the
 * dock pane CPhotoPane that holds it, both alone and inside CMainFrame. Button state is read
 * through EnabledButtons; loading messages and button clicks are delivered by Tell and Click as
 * events sent directly, so their effect is visible as soon as they return. Folder tests write
 * photos into the test's temporary folder and call WaitUntilLoaded before inspecting the list,
 * because loading runs until ReloadRunning and AppendRunning both turn false.
 */
#include "libraryfixtures.h"

#include "library/foldertreemodel.h"
#include "library/photopane.h"
#include "library/shellfolder.h"
#include "library/thumblist.h"
#include "library/thumbsloadingevent.h"
#include "platform/privatemessages.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/pngbutton.h"
#include "shell/ribbon/ribbonbar.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/modalanswers.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace pictavo;

namespace {

// This order sets both each button's layout slot k and the order in which EnabledButtons lists
// ids.
constexpr int kButtonIds[] = {CShellFolder::kAddFileId, CShellFolder::kAddFolderId,
                              CShellFolder::kDeleteId, CShellFolder::kClearId};

// The enabled buttons, by control id in their order.
QList<int> EnabledButtons(const CShellFolder& browser) {
  QList<int> enabled;
  for (const int id : kButtonIds) {
    // Ids are appended in kButtonIds order, so comparing against an expected list also checks that
    // order.
    if (browser.Button(id)->IsButtonEnabled()) enabled.append(id);
  }
  return enabled;
}

void Tell(CShellFolder& browser, int stage, int enableAll) {
  // sendEvent delivers the message synchronously, so the buttons have already changed when this
  // returns.
  ThumbsLoadingEvent message(stage, enableAll);
  QCoreApplication::sendEvent(&browser, &message);
}

void Click(CShellFolder& browser, int id) {
  ButtonClickedEvent click(id);
  QCoreApplication::sendEvent(&browser, &click);
}

}  // namespace

// The photo pane and its folder browser: layout, the buttons and their enable protocol, and
// the way folders and "Fill" reach the thumbnail list.
class PhotoPaneTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  void layout_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("tree");
    QTest::addColumn<QRect>("list");
    // The tree takes 30% of the height, truncated (600 gives 180, 333 gives 99.9, hence 99), and
    // the list starts 2 pixels below it.
    QTest::newRow("600 high") << 600 << QRect(5, 0, 237, 180) << QRect(5, 182, 237, 388);
    QTest::newRow("333 high") << 333 << QRect(5, 0, 237, 99) << QRect(5, 101, 237, 201);
  }

  void layout() {
    QFETCH(int, height);
    QFETCH(QRect, tree);
    QFETCH(QRect, list);
    CShellFolder browser;
    browser.setAttribute(Qt::WA_DontShowOnScreen);
    browser.resize(260, height);
    browser.show();
    QCOMPARE(browser.Tree().geometry(), tree);
    QCOMPARE(browser.ThumbList().geometry(), list);
    for (int k = 0; k < 4; ++k) {
      // Buttons are 20 x 20 in a row at x 10, 35, 60 and 85, with their tops 25 pixels above the
      // bottom edge.
      QCOMPARE(browser.Button(kButtonIds[k])->geometry(), QRect(10 + 25 * k, height - 25, 20, 20));
    }
    QCOMPARE(browser.Button(CShellFolder::kAddFolderId)->toolTip(), "Add Folder");
  }

  void paneKeepsTheBrowserWhenSqueezed() {
    CPhotoPane pane;
    pane.setAttribute(Qt::WA_DontShowOnScreen);
    pane.resize(300, 500);
    pane.show();
    QCoreApplication::processEvents();
    const QRect tall = pane.Browser().geometry();
    QCOMPARE(tall.width(), 260);
    QCOMPARE(tall.height(), pane.widget()->height());
    // Squeezed to 120 high, the pane's widget shrinks below 150 but the browser keeps its tall
    // geometry.
    pane.resize(300, 120);
    QCoreApplication::processEvents();
    QVERIFY(pane.widget()->height() < 150);
    QCOMPARE(pane.Browser().geometry(), tall);
  }

  // Docked on either side, the pane keeps room for the whole browser, even when its edge is
  // dragged narrower.
  void paneKeepsItsWidthWhereverDocked_data() {
    QTest::addColumn<int>("area");
    QTest::newRow("left") << int(Qt::LeftDockWidgetArea);
    QTest::newRow("right") << int(Qt::RightDockWidgetArea);
  }

  void paneKeepsItsWidthWhereverDocked() {
    QFETCH(int, area);
    CMainFrame frame;
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.resize(1200, 800);
    frame.show();
    CPhotoPane& pane = frame.PhotoPane();
    frame.addDockWidget(Qt::DockWidgetArea(area), &pane);
    // Requests a 40-pixel-wide dock, narrower than the browser, to check that the pane refuses to
    // shrink below it.
    frame.resizeDocks({&pane}, {40}, Qt::Horizontal);
    QCoreApplication::processEvents();
    QCOMPARE(int(frame.dockWidgetArea(&pane)), area);
    QVERIFY2(pane.widget()->width() >= pane.Browser().width(),
             qPrintable(QString::number(pane.widget()->width())));
    // The browser itself stays exactly the pane's fixed width.
    QCOMPARE(pane.Browser().width(), CPhotoPane::kWidth);
  }

  // Message 1567: while a folder loads nothing may be pressed; while files or a folder are
  // added only the same button; at the end everything again.
  void loadingSwitchesTheButtons_data() {
    QTest::addColumn<int>("before");  // the stage told first, -1 for none
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("enableAll");
    QTest::addColumn<QList<int>>("enabled");
    const QList<int> all(std::begin(kButtonIds), std::end(kButtonIds));
    // Stage 0 (folder load) disables all four buttons; stages 1 and 2 leave only Add File or Add
    // Folder enabled.
    QTest::newRow("folder load") << -1 << 0 << 0 << QList<int>{};
    QTest::newRow("Add File") << -1 << 1 << 0 << QList<int>{CShellFolder::kAddFileId};
    QTest::newRow("Add Folder") << -1 << 2 << 0 << QList<int>{CShellFolder::kAddFolderId};
    // Stage 10 with enableAll set enables all four again, even after a folder load has turned them
    // off.
    QTest::newRow("end") << 0 << 10 << 1 << all;
    // Stage 7 after stage 1 keeps Add File as the only enabled button, so an unknown stage changes
    // nothing.
    QTest::newRow("another stage changes nothing") << 1 << 7 << 0
                                                   << QList<int>{CShellFolder::kAddFileId};
  }

  void loadingSwitchesTheButtons() {
    QFETCH(int, before);
    QFETCH(int, stage);
    QFETCH(int, enableAll);
    QFETCH(QList<int>, enabled);
    CShellFolder browser;
    // A before of -1 skips the first message.
    if (before >= 0) Tell(browser, before, 0);
    Tell(browser, stage, enableAll);
    QCOMPARE(EnabledButtons(browser), enabled);
  }

  void aFolderLoadSwitchesTheButtonsOffAndOn() {
    CShellFolder browser;
    fixtures::WritePhoto(dir_.path(), "one.png", 30, 30);
    browser.ThumbList().LoadFolder(dir_.path());
    // LoadFolder disables the buttons at once, before any thumbnail has loaded.
    QCOMPARE(EnabledButtons(browser), QList<int>{});
    QVERIFY(libraryfixtures::WaitUntilLoaded(browser.ThumbList()));
    QCOMPARE(EnabledButtons(browser).size(), 4);
  }

  void choosingAFolderInTheTreeLoadsIt() {
    QDir(dir_.path()).mkpath("tree/holiday");
    const QString holiday = dir_.filePath("tree/holiday");
    fixtures::WritePhoto(holiday, "sea.jpg", 40, 30);
    CShellFolder browser;
    browser.SelectFolder(holiday);
    QCOMPARE(browser.SelectedFolder(), holiday);
    // The list's paths are filled when the folder is chosen, before its thumbnails finish loading.
    QCOMPARE(browser.ThumbList().paths, QStringList({holiday + "/sea.jpg"}));
    QVERIFY(libraryfixtures::WaitUntilLoaded(browser.ThumbList()));
    // A folder without images empties the list.
    browser.SelectFolder(dir_.filePath("tree"));
    // A folder that holds only a subfolder clears both the path list and the items.
    QVERIFY(browser.ThumbList().paths.isEmpty());
    QCOMPARE(browser.ThumbList().Items().Count(), 0);
  }

  // While files are still being added, "Add Folder" asks the user to wait before offering a
  // folder to choose, not after.
  void addFolderRefusesBeforeItsDialog() {
    // 300 links, so the append is still running right after AddFolder.
    const QString many = libraryfixtures::ManyPhotos(dir_.path(), "many", 300);
    CShellFolder browser;
    QVERIFY(libraryfixtures::WaitUntilLoaded(browser.ThumbList()));  // the start folder
    browser.ThumbList().AddFolder(many);
    QVERIFY(browser.ThumbList().AppendRunning());
    // Two answers are offered, but only one dialog, titled "Info", appears, so no folder dialog
    // follows the refusal.
    testsupport::ModalAnswers answers({testsupport::CloseDialog, testsupport::CloseDialog});
    Click(browser, CShellFolder::kAddFolderId);
    QCOMPARE(answers.titles, QStringList({"Info"}));
    // Stops the append before the browser and the temporary folder are destroyed.
    browser.ThumbList().StopLoaders();
  }

  // "Add File" opens where the tree stands and offers every format the list takes.
  void addFileOpensInTheChosenFolder() {
    QDir(dir_.path()).mkpath("chosen");
    const QString chosen = dir_.filePath("chosen");
    CShellFolder browser;
    browser.SelectFolder(chosen);
    QVERIFY(libraryfixtures::WaitUntilLoaded(browser.ThumbList()));
    QString shownFolder;
    QStringList filters;
    testsupport::ModalAnswers answers([&](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      QVERIFY(files);
      shownFolder = files->directory().absolutePath();
      filters = files->nameFilters();
      // Rejecting the dialog adds nothing, which the empty paths below confirm.
      files->reject();
    });
    Click(browser, CShellFolder::kAddFileId);
    QCOMPARE(shownFolder, chosen);
    for (const char* pattern : {"*.webp", "*.heic", "*.avif", "*.jpg", "*.tiff"}) {
      QVERIFY2(filters.join(' ').contains(QLatin1String(pattern)), pattern);
    }
    QVERIFY(browser.ThumbList().paths.isEmpty());
  }

  // The tree starts from the places a file dialog shows, not from the whole of "/".
  void treeShowsHomeAndDisksFirst() {
    CShellFolder browser;
    auto* folders = qobject_cast<FolderTreeModel*>(browser.Tree().model());
    QVERIFY(folders);
    const int places = folders->rowCount();
    QVERIFY(places >= 2);
    QCOMPARE(folders->FilePath(folders->index(0, 0)), QDir::homePath());
    const QModelIndex fileSystem = folders->index(places - 1, 0);
    QCOMPARE(folders->FilePath(fileSystem), QDir::rootPath());
    // The root's children may load lazily, so they are fetched before being counted.
    if (folders->canFetchMore(fileSystem)) folders->fetchMore(fileSystem);
    QStringList underRoot;
    for (int row = 0; row < folders->rowCount(fileSystem); ++row) {
      underRoot.append(folders->FilePath(folders->index(row, 0, fileSystem)));
    }
    QVERIFY(underRoot.contains("/usr"));
    // System folders are left out of the root's children, and a path inside them maps to no index.
    for (const char* system : {"/proc", "/sys", "/dev"}) QVERIFY2(!underRoot.contains(system), system);
    QVERIFY(!folders->IndexOf("/proc/self").isValid());
    // A folder in the home folder is found under "Home".
    const QModelIndex home = folders->IndexOf(QDir::homePath());
    // The home path resolves to the first top-level row.
    QCOMPARE(home, folders->index(0, 0));
  }

  // The folder chosen last opens again at the next start; once it is gone, the Pictures folder
  // (or the home folder without one) does.
  void theLastFolderIsKept() {
    QDir(dir_.path()).mkpath("kept/inner");
    const QString kept = dir_.filePath("kept/inner");
    {
      // Each browser lives in its own block, so one is destroyed before the next is built, as
      // across program starts.
      CShellFolder first;
      first.SelectFolder(kept);
      QCOMPARE(first.SelectedFolder(), kept);
    }
    {
      CShellFolder second;
      QCOMPARE(second.SelectedFolder(), kept);
    }
    QVERIFY(QDir(dir_.filePath("kept")).removeRecursively());
    CShellFolder third;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Once the kept folder is gone, the browser falls back to Pictures if it exists, otherwise to
    // home.
    QCOMPARE(third.SelectedFolder(), QDir(pictures).exists() ? pictures : QDir::homePath());
  }

  void buttonsRunTheirActions() {
    CShellFolder browser;
    QDir(dir_.path()).mkpath("buttons");
    for (const char* name : {"a.png", "b.png", "c.png"}) {
      fixtures::WritePhoto(dir_.filePath("buttons"), name, 30, 30);
    }
    CThumbList& list = browser.ThumbList();
    list.LoadFolder(dir_.filePath("buttons"));
    QVERIFY(libraryfixtures::WaitUntilLoaded(list));
    list.selectionModel()->select(list.Items().index(1), QItemSelectionModel::Select);
    Click(browser, CShellFolder::kDeleteId);
    // Delete removes only the selected row 1 of the three.
    QCOMPARE(list.paths.size(), 2);
    // An id that belongs to no button changes nothing.
    Click(browser, 9999);
    QCOMPARE(list.paths.size(), 2);
    Click(browser, CShellFolder::kClearId);
    QVERIFY(list.paths.isEmpty());
  }

  // "Fill" deals the thumbnail list's photos to the collage.
  void fillTakesThePhotosOfTheList() {
    QDir(dir_.path()).mkpath("fill");
    const QString fill = dir_.filePath("fill");
    for (const char* name : {"f1.png", "f2.png", "f3.png"}) fixtures::WritePhoto(fill, name, 40, 30);
    CMainFrame frame;
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    frame.PhotoPane().ThumbList().LoadFolder(fill);
    QVERIFY(libraryfixtures::WaitUntilLoaded(frame.PhotoPane().ThumbList()));
    // The Fill command is triggered through the ribbon's signal, as a ribbon press would trigger
    // it.
    Q_EMIT frame.Ribbon().CommandTriggered(ID_BUTTON_SENDPHOTO);
    const QStringList names = testsupport::PhotoNames(frame.View().GetCanvas().collage.gridPhotos);
    // All 20 cells are filled, using only the three f-named photos, each one used more than once.
    QCOMPARE(names.size(), 20);
    for (const QString& name : names) QVERIFY2(name.startsWith('f'), qPrintable(name));
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 3);
  }
};

PICTAVO_TEST(PhotoPaneTest);
#include "photopane_test.moc"
