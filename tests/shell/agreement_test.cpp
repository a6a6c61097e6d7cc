/*
 * Drives the real main window through ribbon commands and checks that the collage's style, item
 * lists and counts, the status text and the ribbon's number edits agree. PhotoFrame shows the
 * frame without a screen, seeds the random layout and writes one photo. It fires commands through
 * the ribbon's CommandTriggered signal, types into spin boxes without committing, and collects
 * every mismatch into one string in Disagreement. The tests cover a pending number committed
 * before a command, a pending number in a disabled edit being dropped, a command fired during
 * another, shuffle and fill clearing the selection, a drop clearing a caption selection, and the
 * status after split and merge.
 */
#include "interaction/overlaywidget.h"
#include "model/collagerandom.h"
#include "platform/privatemessages.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/pictavoview.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonedit.h"
#include "support/fixtures.h"
#include "support/testregistry.h"
#include "text/textpanel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;
using namespace pictavo::ribbon;

namespace {

// The real main window with a page of photos in the given style.
struct PhotoFrame {
  // WA_DontShowOnScreen lets show() create the widgets off screen; the window is made active so
  // focus and key clicks reach the edits; the fixed seed keeps layouts repeatable.
  PhotoFrame() {
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    QApplication::setActiveWindow(&frame);
    QCoreApplication::processEvents();
    SeedCollageRandom(11);
    photo = fixtures::WritePhoto(dir.path(), QStringLiteral("p.png"), 40, 30);
  }
  Canvas& canvas() { return frame.View().GetCanvas(); }
  // The found edit is dereferenced without a check, so the id must name a RibbonEdit.
  RibbonEdit& Edit(int id) { return *frame.Ribbon().Find<RibbonEdit>(id); }
  // toInt gives 0 for text that is not a number.
  int EditNumber(int id) { return Edit(id).Text().toInt(); }
  // Emitting the ribbon's signal acts as a press of the command's button.
  void Fire(int id) { Q_EMIT frame.Ribbon().CommandTriggered(id); }
  // Sets the edit's text and fires its own id, which commits the number.
  void Commit(int id, int value) {
    Edit(id).SetText(QString::number(value));
    Fire(id);
  }
  // Types `text` into the edit as a person does, leaving it pending: no Enter, the focus stays.
  void TypeWithoutEnter(int id, const QString& text) {
    QAbstractSpinBox* box = Edit(id).Control();
    box->setFocus();
    // Selecting all makes the typed text replace the shown number.
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  void FillCurrentStyle() {
    for (const auto& item : canvas().CurrentPhotos())
      item->SetImage(photo, PhotoDrawContext::ForScreen(canvas().collage));
  }
  int PhotosShown() {
    int n = 0;
    // Counts items with a photo path; items without a path show no photo.
    for (const auto& item : canvas().CurrentPhotos()) n += item->path.isEmpty() ? 0 : 1;
    return n;
  }
  // What does not agree between the counts, the item lists and the ribbon; empty when all do.
  QString Disagreement() {
    Canvas& c = canvas();
    QStringList faults;
    const auto check = [&](bool ok, const QString& what) {
      if (!ok) faults << what;
    };
    const int rows = EditNumber(ID_SPIN_GRID_ROW);
    const int cols = EditNumber(ID_SPIN_GRID_COL);
    // Row x Col must match the grid list in every style, not only while Grid is shown.
    check(int(c.collage.gridPhotos.size()) == rows * cols,
          QStringLiteral("grid list %1 vs Row x Col %2")
              .arg(c.collage.gridPhotos.size())
              .arg(rows * cols));
    // The collage's own rows and columns are compared only in the Grid style.
    if (c.collage.style == CollageStyle::Grid) {
      check(c.collage.gridRows == rows && c.collage.gridCols == cols,
            QStringLiteral("grid rows and columns"));
    }
    const int classicNum = EditNumber(ID_SPIN_NUM_CLASIC);
    // An empty Classic or Free list passes, since that style may not have been entered yet;
    // otherwise its size must equal the edit's number.
    check(c.collage.classicPhotos.empty() || int(c.collage.classicPhotos.size()) == classicNum,
          QStringLiteral("classic list %1 vs Num %2")
              .arg(c.collage.classicPhotos.size())
              .arg(classicNum));
    const int freeNum = EditNumber(ID_SPIN_NUM_FREE);
    check(c.collage.freePhotos.empty() || int(c.collage.freePhotos.size()) == freeNum,
          QStringLiteral("free list %1 vs Num %2").arg(c.collage.freePhotos.size()).arg(freeNum));
    // photoCount is compared with the list only in Classic and Free.
    if (c.collage.style == CollageStyle::Classic || c.collage.style == CollageStyle::Free) {
      check(c.collage.photoCount == int(c.CurrentPhotos().size()),
            QStringLiteral("count %1 vs list %2")
                .arg(c.collage.photoCount)
                .arg(c.CurrentPhotos().size()));
    }
    // The trailing space keeps "Photo Number : 1 " from matching a count of 10.
    const QString number =
        QStringLiteral("Photo Number : %1 ").arg(c.CurrentPhotos().size());
    check(frame.StatusText().contains(number), QStringLiteral("status: ") + frame.StatusText());
    // No edit may hold uncommitted text once a command has run.
    for (const int id : {ID_SPIN_GRID_ROW, ID_SPIN_GRID_COL, ID_SPIN_NUM_CLASIC, ID_SPIN_NUM_FREE}) {
      check(!Edit(id).HasPendingText(), QStringLiteral("edit %1 still pending").arg(id));
    }
    // Empty when every check passed, which the tests compare with QString().
    return faults.join(QStringLiteral("; "));
  }

  // Members are destroyed in reverse order, so the frame is destroyed before the directory that
  // holds its photo.
  QTemporaryDir dir;
  QString photo;
  CMainFrame frame;
};

}  // namespace

// After every command the counts, the item lists and the ribbon agree, and no photo goes that
// the person did not ask to remove.
class CommandAgreementTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pendingNumberIsCommittedBeforeTheCommand_data() {
    QTest::addColumn<int>("startCommand");  // the style button pressed first
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("photos");  // photos the page shows afterwards

    const int grid = int(CollageStyle::Grid);
    const int classic = int(CollageStyle::Classic);
    const int free = int(CollageStyle::Free);
    QTest::newRow("Row, then Classic") << int(ID_BUTTON_GRID) << int(ID_SPIN_GRID_ROW) << "2"
                                       << int(ID_BUTTON_CLASSIC) << classic << 10;
    QTest::newRow("Col, then Free") << int(ID_BUTTON_GRID) << int(ID_SPIN_GRID_COL) << "3"
                                    << int(ID_BUTTON_FREE) << free << 12;
    QTest::newRow("Row, then Grid") << int(ID_BUTTON_GRID) << int(ID_SPIN_GRID_ROW) << "2"
                                    << int(ID_BUTTON_GRID) << grid << 10;
    QTest::newRow("Row, then Shuffle") << int(ID_BUTTON_GRID) << int(ID_SPIN_GRID_ROW) << "3"
                                       << int(ID_BUTTON_SHUFFLE) << grid << 15;
    QTest::newRow("Free Num, then Grid") << int(ID_BUTTON_FREE) << int(ID_SPIN_NUM_FREE) << "7"
                                         << int(ID_BUTTON_GRID) << grid << 7;
    QTest::newRow("Free Num, then Add") << int(ID_BUTTON_FREE) << int(ID_SPIN_NUM_FREE) << "7"
                                        << int(IDC_ADD) << free << 7;
    QTest::newRow("Free Num, then Heart") << int(ID_BUTTON_FREE) << int(ID_SPIN_NUM_FREE) << "25"
                                          << int(ID_BUTTON_HEART) << free << 20;
    QTest::newRow("Classic Num, then Grid") << int(ID_BUTTON_CLASSIC) << int(ID_SPIN_NUM_CLASIC)
                                            << "6" << int(ID_BUTTON_GRID) << grid << 6;
    QTest::newRow("Classic Num, then Fill") << int(ID_BUTTON_CLASSIC) << int(ID_SPIN_NUM_CLASIC)
                                            << "8" << int(ID_BUTTON_SENDPHOTO) << classic << 8;
    QTest::newRow("Classic Num, then Free") << int(ID_BUTTON_CLASSIC) << int(ID_SPIN_NUM_CLASIC)
                                            << "30" << int(ID_BUTTON_FREE) << free << 20;
  }
  void pendingNumberIsCommittedBeforeTheCommand() {
    QFETCH(int, startCommand);
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(int, command);
    QFETCH(int, style);
    QFETCH(int, photos);
    PhotoFrame f;
    // The style is entered and filled, and agreement checked, before typing, so a later failure
    // comes from the pending number.
    f.Fire(startCommand);
    f.FillCurrentStyle();
    QCOMPARE(f.Disagreement(), QString());

    f.TypeWithoutEnter(edit, typed);
    // The typed number must still be pending when the command fires.
    QVERIFY(f.Edit(edit).HasPendingText());
    f.Fire(command);
    QCOMPARE(int(f.canvas().collage.style), style);
    QCOMPARE(f.PhotosShown(), photos);
    QCOMPARE(f.Disagreement(), QString());
    // Going on from there keeps the agreement: Add in Free, back to the style left otherwise.
    f.Fire(f.canvas().collage.style == CollageStyle::Free ? int(IDC_ADD) : startCommand);
    QCOMPARE(f.Disagreement(), QString());
  }

  void numberLeftInAnEditThatIsDisabledIsDropped() {
    PhotoFrame f;
    f.Fire(ID_BUTTON_FREE);
    f.TypeWithoutEnter(ID_SPIN_NUM_FREE, QStringLiteral("7"));
    RibbonEdit& num = f.Edit(ID_SPIN_NUM_FREE);
    // Disabling the edit drops its pending 7: the edit shows 20 again and the Free list keeps 20
    // items.
    num.setEnabled(false);  // the focus leaves it
    QVERIFY(!num.HasPendingText());
    QCOMPARE(num.Text(), QStringLiteral("20"));
    QCOMPARE(f.canvas().collage.freePhotos.size(), size_t(20));
    QCOMPARE(f.Disagreement(), QString());
  }

  void aCommandArrivingDuringAnotherIsNotRun() {
    PhotoFrame f;
    bool asked = false;
    // The Row edit's command asked for while Classic is being entered would switch back to Grid.
    QObject::connect(&f.frame.View(), &CPictavoView::CollageStatusChanged, &f.frame, [&] {
      if (asked || f.canvas().collage.style != CollageStyle::Classic) return;
      asked = true;
      f.Fire(ID_SPIN_GRID_ROW);
    });
    f.Fire(ID_BUTTON_CLASSIC);
    QVERIFY(asked);
    // The style is still Classic, so the nested Row command did not switch back to Grid.
    QCOMPARE(f.canvas().collage.style, CollageStyle::Classic);
    QCOMPARE(f.Disagreement(), QString());
  }

  void shuffleAndFillClearTheSelection_data() {
    QTest::addColumn<int>("styleCommand");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("text");  // a caption selected rather than a photo
    // Three styles, two commands and a caption or a photo selected give 12 rows, named by the
    // command ids.
    for (const int style : {ID_BUTTON_GRID, ID_BUTTON_CLASSIC, ID_BUTTON_FREE}) {
      for (const int command : {ID_BUTTON_SHUFFLE, ID_BUTTON_SENDPHOTO}) {
        for (const bool text : {false, true}) {
          QTest::addRow("%d %d %s", style, command, text ? "text" : "photo")
              << style << command << text;
        }
      }
    }
  }
  void shuffleAndFillClearTheSelection() {
    QFETCH(int, styleCommand);
    QFETCH(int, command);
    QFETCH(bool, text);
    PhotoFrame f;
    f.Fire(styleCommand);
    f.FillCurrentStyle();
    Canvas& c = f.canvas();
    if (text) {
      c.selectedText = c.AppendText(QStringLiteral("Caption"));
      c.ShowTextOverlay();
    } else {
      c.selectedIndex = 1;
      CImgRect* photo = c.CurrentPhotos()[1].get();
      // Free selects with a photo overlay, while the other styles use ShowSelection.
      if (c.collage.style == CollageStyle::Free) {
        c.ShowPhotoOverlay(photo, HighlightMode::Off);
      } else {
        c.ShowSelection(photo);
      }
    }
    // After the command nothing is selected, every overlay is hidden and both delete buttons are
    // disabled.
    f.Fire(command);
    QCOMPARE(c.selectedIndex, -1);
    QCOMPARE(c.selectedText, nullptr);
    for (const OverlayWidget* overlay : c.findChildren<OverlayWidget*>()) {
      QVERIFY(!overlay->isVisible());
    }
    QVERIFY(!f.frame.Ribbon().Find<QWidget>(IDC_DEL)->isEnabled());
    QVERIFY(!f.frame.Ribbon().Find<QWidget>(ID_BTN_DEL_TEXT)->isEnabled());
  }

  void droppedPhotoLeavesNoCaptionSelected() {
    PhotoFrame f;
    Canvas& c = f.canvas();
    CTextPanel* caption = c.AppendText(QStringLiteral("Caption"));
    c.selectedText = caption;
    c.ShowTextOverlay();
    // sendEvent delivers the drop at once onto item 0, with the caption still selected.
    c.dropTargetIndex = 0;
    PhotosDroppedEvent dropped(f.photo);
    QCoreApplication::sendEvent(&c, &dropped);
    QCOMPARE(c.selectedText, nullptr);
    // The command states are refreshed before the delete-text button is checked.
    f.frame.View().UpdateCommandStates();
    QVERIFY(!f.frame.Ribbon().Find<QWidget>(ID_BTN_DEL_TEXT)->isEnabled());
    // Firing the disabled delete command leaves the caption in place, so one text remains.
    f.Fire(ID_BTN_DEL_TEXT);
    QCOMPARE(c.CurrentTexts().size(), size_t(1));
  }

  void splitAndMergeShowTheNewCountInTheStatus() {
    PhotoFrame f;
    // Classic is set to one cell before entering it, so a split gives two.
    f.Commit(ID_SPIN_NUM_CLASIC, 1);
    f.Fire(ID_BUTTON_CLASSIC);
    const QPoint middle = f.canvas().rect().center();
    f.canvas().SplitCell(middle, 3);
    QVERIFY(f.frame.StatusText().contains(QLatin1String("Photo Number : 2 ")));
    // The cut's place is random: the page's middle may fall into the gap between the cells.
    const FloatRect& newCell = f.canvas().collage.classicPhotos.back()->frame;
    // The merge point is the new cell's centre, which lies inside that cell wherever the random
    // cut fell.
    f.canvas().MergeCell(QPoint(int(newCell.x + newCell.width / 2), int(newCell.y + newCell.height / 2)));
    QVERIFY(f.frame.StatusText().contains(QLatin1String("Photo Number : 1 ")));
    QCOMPARE(f.Disagreement(), QString());
  }
};

PICTAVO_TEST(CommandAgreementTest);
#include "agreement_test.moc"
