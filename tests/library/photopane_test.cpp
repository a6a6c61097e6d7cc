#include "libraryfixtures.h"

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
#include "support/testregistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace pictavo;

namespace {

constexpr int kButtonIds[] = {CShellFolder::kAddFileId, CShellFolder::kAddFolderId,
                              CShellFolder::kDeleteId, CShellFolder::kClearId};

// The enabled buttons, by control id in their order.
QList<int> EnabledButtons(const CShellFolder& browser) {
  QList<int> enabled;
  for (const int id : kButtonIds) {
    if (browser.Button(id)->IsButtonEnabled()) enabled.append(id);
  }
  return enabled;
}

void Tell(CShellFolder& browser, int stage, int enableAll) {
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
    pane.resize(300, 120);
    QCoreApplication::processEvents();
    QVERIFY(pane.widget()->height() < 150);
    QCOMPARE(pane.Browser().geometry(), tall);
  }

  // Message 1567: while a folder loads nothing may be pressed; while files or a folder are
  // added only the same button; at the end everything again.
  void loadingSwitchesTheButtons_data() {
    QTest::addColumn<int>("before");  // the stage told first, -1 for none
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("enableAll");
    QTest::addColumn<QList<int>>("enabled");
    const QList<int> all(std::begin(kButtonIds), std::end(kButtonIds));
    QTest::newRow("folder load") << -1 << 0 << 0 << QList<int>{};
    QTest::newRow("Add File") << -1 << 1 << 0 << QList<int>{CShellFolder::kAddFileId};
    QTest::newRow("Add Folder") << -1 << 2 << 0 << QList<int>{CShellFolder::kAddFolderId};
    QTest::newRow("end") << 0 << 10 << 1 << all;
    QTest::newRow("another stage changes nothing") << 1 << 7 << 0
                                                   << QList<int>{CShellFolder::kAddFileId};
  }

  void loadingSwitchesTheButtons() {
    QFETCH(int, before);
    QFETCH(int, stage);
    QFETCH(int, enableAll);
    QFETCH(QList<int>, enabled);
    CShellFolder browser;
    if (before >= 0) Tell(browser, before, 0);
    Tell(browser, stage, enableAll);
    QCOMPARE(EnabledButtons(browser), enabled);
  }

  void aFolderLoadSwitchesTheButtonsOffAndOn() {
    CShellFolder browser;
    fixtures::WritePhoto(dir_.path(), "one.png", 30, 30);
    browser.ThumbList().LoadFolder(dir_.path());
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
    QCOMPARE(browser.ThumbList().paths, QStringList({holiday + "/sea.jpg"}));
    QVERIFY(libraryfixtures::WaitUntilLoaded(browser.ThumbList()));
    // A folder without images empties the list.
    browser.SelectFolder(dir_.filePath("tree"));
    QVERIFY(browser.ThumbList().paths.isEmpty());
    QCOMPARE(browser.ThumbList().Items().Count(), 0);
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
    QCOMPARE(list.paths.size(), 2);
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
    Q_EMIT frame.Ribbon().CommandTriggered(ID_BUTTON_SENDPHOTO);
    const QStringList names = testsupport::PhotoNames(frame.View().GetCanvas().gridPhotos);
    QCOMPARE(names.size(), 20);
    for (const QString& name : names) QVERIFY2(name.startsWith('f'), qPrintable(name));
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 3);
  }
};

PICTAVO_TEST(PhotoPaneTest);
#include "photopane_test.moc"
