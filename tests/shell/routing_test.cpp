/*
 * Drives the real CMainFrame through its ribbon by command id and checks the effects on the
 * canvas's collage, on edit texts, enable states and the status line. Frame builds the window and
 * shows it without putting it on screen. Type only changes an edit's text, while Fire emits
 * CommandTriggered as a ribbon click would. Tests therefore type into edits first and then fire
 * the command whose handler reads them. Every test builds its own Frame, so state never carries
 * over between tests.
 */
#include "library/photopane.h"
#include "library/thumblist.h"
#include "model/mulitrect.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbonitemgrid.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QTest>

using namespace pictavo;
using namespace pictavo::ribbon;

namespace {

// The real main window, shown on the offscreen platform, driven by command id.
struct Frame {
  Frame() {
    // Shown but kept off screen: the widgets get laid out and become visible without any window
    // appearing.
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    // Lets events queued during construction and show run before a test reads any state.
    QCoreApplication::processEvents();
  }
  Canvas& canvas() { return frame.View().GetCanvas(); }
  // Sets the text without triggering the command; nothing happens until Fire is called.
  void Type(int id, const QString& text) { frame.Ribbon().Find<RibbonEdit>(id)->SetText(text); }
  QString EditText(int id) { return frame.Ribbon().Find<RibbonEdit>(id)->Text(); }
  // Emits the ribbon's signal directly, the same path a click on the command takes.
  void Fire(int id) { Q_EMIT frame.Ribbon().CommandTriggered(id); }
  bool Enabled(int id) { return frame.Ribbon().Find<QWidget>(id)->isEnabled(); }

  CMainFrame frame;
};

}  // namespace

// Ribbon commands reaching the collage through the view, and the enable rules.
class CommandRoutingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void outOfRangeNumbersBecomeTheMinimum_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    // One value is above the allowed range and one is not a number. In both rows, firing the edit
    // must reset its text to "1".
    QTest::newRow("150 rows") << int(ID_SPIN_GRID_ROW) << "150";
    QTest::newRow("letters for columns") << int(ID_SPIN_GRID_COL) << "abc";
  }
  void outOfRangeNumbersBecomeTheMinimum() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    Frame f;
    f.Type(id, typed);
    f.Fire(id);
    QCOMPARE(f.EditText(id), QStringLiteral("1"));
    // The photo counts expected afterwards are 5 when the rows edit was reset and 4 when the
    // columns edit was.
    QCOMPARE(f.canvas().GetPhotoCount(), id == ID_SPIN_GRID_ROW ? 5 : 4);
  }

  // Firing Grid while the grid style is already current must not rebuild it. The first photo
  // object stays the same pointer, and the typed row count of 2 is ignored, leaving 4 rows.
  void gridWhileGridRebuildsNothing() {
    Frame f;
    const CImgRect* first = f.canvas().collage.gridPhotos[0].get();
    f.Type(ID_SPIN_GRID_ROW, QStringLiteral("2"));
    f.Fire(ID_BUTTON_GRID);
    QCOMPARE(f.canvas().collage.gridPhotos[0].get(), first);
    QCOMPARE(f.canvas().collage.gridRows, 4);
  }

  void classicCountChangesOnlyThroughItsOwnEdit() {
    Frame f;
    f.Type(ID_SPIN_NUM_CLASIC, QStringLiteral("6"));
    // The first fire switches to the classic style, which takes its count from the edit: 6.
    f.Fire(ID_BUTTON_CLASSIC);
    QCOMPARE(f.canvas().collage.style, CollageStyle::Classic);
    QCOMPARE(f.canvas().collage.photoCount, 6);
    f.Type(ID_SPIN_NUM_CLASIC, QStringLiteral("9"));
    f.Fire(ID_BUTTON_CLASSIC);
    // With classic already current, the button ignores the edit, and the edit goes back to the
    // count actually held.
    QCOMPARE(f.canvas().collage.photoCount, 6);
    QCOMPARE(f.EditText(ID_SPIN_NUM_CLASIC), QStringLiteral("6"));  // what the page holds
    f.Type(ID_SPIN_NUM_CLASIC, QStringLiteral("9"));
    // Firing the edit's own command is what applies a new classic count.
    f.Fire(ID_SPIN_NUM_CLASIC);
    QCOMPARE(f.canvas().collage.photoCount, 9);
    QCOMPARE(f.frame.StatusText(),
             QStringLiteral("Collage Style : Classic       Collage Size : 800 x 800  in pixels       Photo Number : 9     "));
  }

  void splitAndMergeKeepTheClassicCountShown() {
    Frame f;
    f.Type(ID_SPIN_NUM_CLASIC, QStringLiteral("1"));
    f.Fire(ID_BUTTON_CLASSIC);
    // Points inside the cells, from the split tree: the cut falls at a random ratio, so the
    // middle of the page may lie in the gap between the two new cells.
    const auto centre = [](const EdgeRect& r) {
      return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    // Splitting the single cell raises the count to 2, and the classic edit follows. Merging at
    // the centre of the root's second child brings both back to 1.
    f.canvas().SplitCell(centre(f.canvas().collage.splitRoot->rect), 3);
    QCOMPARE(f.canvas().collage.photoCount, 2);
    QCOMPARE(f.EditText(ID_SPIN_NUM_CLASIC), QStringLiteral("2"));
    f.canvas().MergeCell(centre(f.canvas().collage.splitRoot->second->rect));
    QCOMPARE(f.canvas().collage.photoCount, 1);
    QCOMPARE(f.EditText(ID_SPIN_NUM_CLASIC), QStringLiteral("1"));
  }

  void zeroWidthLeavesThePage() {
    Frame f;
    const QSize page = f.canvas().GetPageSize();
    // A width of 0 is rejected and the page size stays the same, but the edit keeps the "0" that
    // was typed.
    f.Type(ID_EDIT_W, QStringLiteral("0"));
    f.Fire(ID_EDIT_W);
    QCOMPARE(f.canvas().GetPageSize(), page);
    QCOMPARE(f.EditText(ID_EDIT_W), QStringLiteral("0"));
    f.Type(ID_EDIT_W, QStringLiteral("1000"));
    f.Type(ID_EDIT_H, QStringLiteral("500"));
    // Only the width command is fired, yet both edits are read: the page becomes 1000 x 500.
    f.Fire(ID_EDIT_W);
    QCOMPARE(f.canvas().GetPageSize(), QSize(1000, 500));
    QCOMPARE(f.canvas().collage.pageSizePreset, 1);
  }

  void freeAfterHeartReturnsToThePlainScatter() {
    Frame f;
    f.Fire(ID_BUTTON_FREE);
    // Heart is applied on top of the free scatter, which sets heartShape and changes the status
    // text.
    f.Fire(ID_BUTTON_HEART);
    QCOMPARE(f.canvas().collage.heartShape, 1);
    QVERIFY(f.frame.StatusText().contains(QLatin1String(": Heart ")));
    // Firing Free again clears heartShape back to 0 rather than keeping the heart.
    f.Fire(ID_BUTTON_FREE);
    QCOMPARE(f.canvas().collage.heartShape, 0);
    QVERIFY(f.frame.StatusText().contains(QLatin1String(": Free ")));
  }

  void transparentDisablesTheBackgroundControls() {
    Frame f;
    // A known colour is set before the toggle, so the test can check that it survives.
    f.canvas().SetBackgroundColor(0xFF123456);
    f.Fire(ID_CHECK_TRANS);
    QCOMPARE(f.canvas().collage.transparentBackground, 1);
    // While the background is transparent, the colour, image and style buttons are disabled.
    for (int id : {ID_BYN_BK_COLOR, ID_BTN_BK_IMG, ID_BUTTON_STYLE}) QVERIFY(!f.Enabled(id));
    f.Fire(ID_CHECK_TRANS);
    QCOMPARE(f.canvas().collage.transparentBackground, 0);
    // Switching transparency off brings back the colour set before, unchanged.
    QCOMPARE(f.canvas().collage.backgroundColor, 0xFF123456u);
    QVERIFY(f.Enabled(ID_BYN_BK_COLOR));
  }

  void addStopsAtOneHundred() {
    Frame f;
    // Starting at 99 means a single Add reaches the limit of 100.
    f.Type(ID_SPIN_NUM_FREE, QStringLiteral("99"));
    f.Fire(ID_SPIN_NUM_FREE);
    QVERIFY(f.Enabled(IDC_ADD));
    f.Fire(IDC_ADD);
    QCOMPARE(f.canvas().collage.photoCount, 100);
    QCOMPARE(f.EditText(ID_SPIN_NUM_FREE), QStringLiteral("100"));
    // Once the count reaches 100, Add is disabled.
    QVERIFY(!f.Enabled(IDC_ADD));
  }

  void stackingButtonsFollowTheSelection() {
    Frame f;
    f.Type(ID_SPIN_NUM_FREE, QStringLiteral("3"));
    f.Fire(ID_BUTTON_FREE);
    // The selection is set directly, so UpdateCommandStates has to be called by hand for the
    // buttons to follow. Index 2 of 3 is the top of the stack: Up and Top are disabled, Down and
    // Bottom enabled.
    f.canvas().selectedIndex = 2;
    f.frame.View().UpdateCommandStates();
    QVERIFY(!f.Enabled(ID_BUTTON_UP) && !f.Enabled(ID_BUTTON_TOP));
    QVERIFY(f.Enabled(ID_BUTTON_DOWN) && f.Enabled(ID_BUTTON_BOTTOM));
    f.Fire(ID_BUTTON_BOTTOM);
    // Bottom moves the selected photo to index 0, the bottom, which makes Down unavailable and Up
    // available.
    QCOMPARE(f.canvas().selectedIndex, 0);
    QVERIFY(f.Enabled(ID_BUTTON_UP) && !f.Enabled(ID_BUTTON_DOWN));
  }

  void deleteKeyRemovesTheSelectedFreePhoto() {
    Frame f;
    f.Type(ID_SPIN_NUM_FREE, QStringLiteral("3"));
    f.Fire(ID_BUTTON_FREE);
    f.canvas().selectedIndex = 1;
    QApplication::setActiveWindow(&f.frame);  // shortcuts go to the active window
    CThumbList& thumbs = f.frame.PhotoPane().ThumbList();
    thumbs.setFocus();
    QTest::keyClick(&thumbs, Qt::Key_Delete);  // the pane's, not the page's
    QCOMPARE(f.canvas().collage.freePhotos.size(), size_t(3));
    f.canvas().setFocus();
    // With focus on the canvas, Delete removes the selected photo, and the free count edit follows
    // down to 2.
    QTest::keyClick(&f.canvas(), Qt::Key_Delete);
    QCOMPARE(f.canvas().collage.freePhotos.size(), size_t(2));
    QCOMPARE(f.EditText(ID_SPIN_NUM_FREE), QStringLiteral("2"));
    QTest::keyClick(&f.canvas(), Qt::Key_Delete);  // nothing selected any more
    QCOMPARE(f.canvas().collage.freePhotos.size(), size_t(2));
  }

  void hoveringAColourPreviewsItOnThePage() {
    Frame f;
    RibbonColorButton* button = f.frame.Ribbon().Find<RibbonColorButton>(ID_BYN_BK_COLOR);
    // Category 1 is made current first, relying on it holding the background colour button.
    f.frame.Ribbon().SetCurrentCategory(1);
    button->ShowPopup();
    // The popup may open asynchronously, so QTRY polls until it is visible.
    QTRY_VERIFY(button->Popup() && button->Popup()->isVisible());
    const QList<RibbonItemGrid*> grids = button->Popup()->findChildren<RibbonItemGrid*>();
    // The mouse is moved over cell 1 of the popup's last grid, with no click.
    QTest::mouseMove(grids.last(), grids.last()->CellRect(1).center());  // "Red"
    // Hovering alone changes the page's background; QTRY waits for that to happen.
    QTRY_COMPARE(f.canvas().collage.backgroundColor, 0xFFFF1418u);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(grids.last(), &leave);
    QCOMPARE(f.canvas().collage.backgroundColor, 0xFFFF1418u);  // leaving keeps it
  }
};

PICTAVO_TEST(CommandRoutingTest);
#include "routing_test.moc"
