#include "document/edithistory.h"
#include "interaction/cadjust.h"
#include "interaction/csplitadjust.h"
#include "interaction/pointersupport.h"
#include "model/collagerandom.h"
#include "platform/privatemessages.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbonitemgrid.h"
#include "shell/ribbon/ribbonpopup.h"
#include "shell/ribbon/ribbonslider.h"
#include "support/canvasfixture.h"
#include "support/fixtures.h"
#include "support/modalanswers.h"
#include "support/testregistry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;
using namespace pictavo::ribbon;

namespace {

// The real main window with photos of three sizes to put on its pages.
struct Frame {
  Frame() {
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    QApplication::setActiveWindow(&frame);
    SeedCollageRandom(5);
    for (int i = 0; i < 3; ++i) {
      photos << fixtures::WritePhoto(dir.path(), QStringLiteral("p%1.png").arg(i), 60 + 20 * i, 40);
    }
    Settle();
  }
  Canvas& canvas() { return frame.View().GetCanvas(); }
  QByteArray Now() { return testsupport::JsonText(canvas().collage); }
  void Fire(int id) { Q_EMIT frame.Ribbon().CommandTriggered(id); }
  // Lets the look at the collage that follows commands, gestures and drops run.
  static void Settle() { QTest::qWait(20); }
  QString UndoTip() { return frame.Ribbon().Find<RibbonButton>(ID_EDIT_UNDO)->toolTip(); }
  bool Enabled(int id) { return frame.Ribbon().Find<RibbonButton>(id)->isEnabled(); }
  // Gives every photo of the current style one of the three photos, in turn.
  void FillPhotos() {
    PhotoList& items = canvas().CurrentPhotos();
    for (size_t i = 0; i < items.size(); ++i) {
      items[i]->SetImage(photos[qsizetype(i % 3)], PhotoDrawContext::ForScreen(canvas().collage));
    }
    canvas().update();
    QTest::mouseRelease(&canvas(), Qt::LeftButton);
    Settle();
  }
  void Drop(const QString& text) {
    QCoreApplication::postEvent(&canvas(), new PhotosDroppedEvent(text));
    Settle();
  }

  QTemporaryDir dir;
  QStringList photos;
  CMainFrame frame;
};

// A page of `setup`: "grid" as at the start, "classic" or "free" with photos, or "caption" with
// a selected caption on the Grid page.
void Prepare(Frame& f, const QString& setup) {
  if (setup == u"classic") f.Fire(ID_BUTTON_CLASSIC);
  if (setup == u"free") f.Fire(ID_BUTTON_FREE);
  f.Settle();
  f.FillPhotos();
  if (setup == u"caption") {
    f.canvas().AppendText(QStringLiteral("Summer"));
    QTest::mouseRelease(&f.canvas(), Qt::LeftButton);
    f.Settle();
    f.canvas().selectedText = f.canvas().CurrentTexts().front().get();
  }
}

// One edit of each kind, as a person makes it.
void Edit(Frame& f, const QString& edit) {
  Canvas& canvas = f.canvas();
  RibbonBar& ribbon = f.frame.Ribbon();
  if (edit == u"classic") {
    f.Fire(ID_BUTTON_CLASSIC);
  } else if (edit == u"free") {
    f.Fire(ID_BUTTON_FREE);
  } else if (edit == u"heart") {
    f.Fire(ID_BUTTON_HEART);
  } else if (edit == u"rows") {
    ribbon.Find<RibbonEdit>(ID_SPIN_GRID_ROW)->SetText(QStringLiteral("3"));
    f.Fire(ID_SPIN_GRID_ROW);
  } else if (edit == u"spacing") {
    ribbon.Find<RibbonEdit>(ID_SPIN_SPACE)->SetText(QStringLiteral("12"));
    f.Fire(ID_SPIN_SPACE);
  } else if (edit == u"page size") {
    ribbon.Find<RibbonComboBox>(ID_COMBO_SIZE)->SelectItem(3);
    f.Fire(ID_COMBO_SIZE);
  } else if (edit == u"margin") {
    ribbon.Find<RibbonSlider>(ID_SLIDER_LEFT)->SetPosition(30);
    f.Fire(ID_SLIDER_LEFT);
  } else if (edit == u"background colour") {
    ribbon.Find<RibbonColorButton>(ID_BYN_BK_COLOR)->SetColor(0x20A040);
    f.Fire(ID_BYN_BK_COLOR);
  } else if (edit == u"command") {
    f.Fire(ID_BUTTON_SHUFFLE);
  } else if (edit == u"drop") {
    canvas.dropTargetIndex = 1;
    f.Drop(f.photos[2]);
  } else if (edit == u"exchange") {
    canvas.dropTargetIndex = 1;
    f.Drop(QStringLiteral("0*") + canvas.CurrentPhotos()[0]->path);
  } else if (edit == u"selected photo command") {
    canvas.selectedIndex = 0;
    f.Fire(ID_BUTTON_TOP);
  } else if (edit == u"delete") {
    canvas.selectedIndex = 1;
    f.Fire(IDC_DEL);
  } else if (edit == u"photo drag") {
    const QPoint from = pointertest::Centre(canvas.collage.freePhotos.back()->frame);
    pointertest::Press(&canvas, from);
    pointertest::Move(&canvas, from + QPoint(15, 10));
    pointertest::Release(&canvas, from + QPoint(15, 10));
  } else if (edit == u"arrow key") {
    canvas.selectedIndex = int(canvas.collage.freePhotos.size()) - 1;
    QTest::keyClick(&canvas, Qt::Key_Right);
  } else if (edit == u"split line") {
    CMulitRect& root = *canvas.collage.splitRoot;
    const QPoint band = root.orientation == kHorizontalCut
                            ? QPoint(int(root.rect.left + 40), root.GetSplitBand()->top)
                            : QPoint(root.GetSplitBand()->left, int(root.rect.top + 40));
    pointertest::Move(&canvas, band, Qt::NoButton);
    CSplitAdjust& line = *canvas.splitAdjust;
    const QPoint onLine = line.mapFrom(&canvas, band);
    const QPoint moved = onLine + (root.orientation == kHorizontalCut ? QPoint(0, 12) : QPoint(12, 0));
    pointertest::Press(&line, onLine);
    pointertest::Move(&line, moved);
    pointertest::Release(&line, moved);
  } else if (edit == u"caption command") {
    f.Fire(ID_TEXT_BOLD);
  } else if (edit == u"caption drag") {
    const QPoint from = pointertest::Centre(canvas.selectedText->box);
    pointertest::Press(&canvas, from);
    pointertest::Move(&canvas, from + QPoint(-20, 8));
    pointertest::Release(&canvas, from + QPoint(-20, 8));
  } else if (edit == u"caption delete") {
    f.Fire(ID_BTN_DEL_TEXT);
  }
  f.Settle();
}

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each kind of edit is one step: Undo gives back the collage before it, Redo the one after
  // it, and the tooltip names it. A step that changed one Free photo or caption selects it
  // again; any other step leaves nothing selected.
  void everyEditIsOneStep_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selected");
    QTest::newRow("style Classic") << "grid" << "classic" << "Classic" << "";
    QTest::newRow("style Free") << "grid" << "free" << "Free" << "";
    QTest::newRow("Heart") << "free" << "heart" << "Heart" << "";
    QTest::newRow("rows") << "grid" << "rows" << "Rows" << "";
    QTest::newRow("spacing") << "grid" << "spacing" << "Spacing" << "";
    QTest::newRow("page size") << "grid" << "page size" << "Page Size" << "";
    QTest::newRow("margin") << "grid" << "margin" << "Left Margin" << "";
    QTest::newRow("background colour") << "grid" << "background colour" << "Background Color" << "";
    QTest::newRow("Grid Shuffle") << "grid" << "command" << "Shuffle" << "";
    QTest::newRow("Classic Shuffle") << "classic" << "command" << "Shuffle" << "";
    QTest::newRow("Free Shuffle") << "free" << "command" << "Shuffle" << "";
    QTest::newRow("drop") << "grid" << "drop" << "Drop Photos" << "";
    QTest::newRow("exchange") << "classic" << "exchange" << "Exchange Photos" << "";
    QTest::newRow("to the top") << "free" << "selected photo command" << "Bring to Front" << "";
    QTest::newRow("delete") << "free" << "delete" << "Delete" << "";
    QTest::newRow("Free move") << "free" << "photo drag" << "Move Photo" << "photo";
    QTest::newRow("arrow key") << "free" << "arrow key" << "Move Photo" << "photo";
    QTest::newRow("split line") << "classic" << "split line" << "Move Split Line" << "";
    QTest::newRow("caption style") << "caption" << "caption command" << "Bold" << "caption";
    QTest::newRow("caption move") << "caption" << "caption drag" << "Move Text" << "caption";
    QTest::newRow("caption delete") << "caption" << "caption delete" << "Delete Text" << "";
  }
  void everyEditIsOneStep() {
    QFETCH(QString, setup);
    QFETCH(QString, edit);
    QFETCH(QString, name);
    QFETCH(QString, selected);
    Frame f;
    Prepare(f, setup);
    const QByteArray before = f.Now();
    const int steps = f.frame.History().Stack().count();
    Edit(f, edit);
    const QByteArray after = f.Now();
    QVERIFY(after != before);
    QCOMPARE(f.frame.History().Stack().count(), steps + 1);
    QCOMPARE(f.UndoTip(), QStringLiteral("Undo %1 (Ctrl+Z)").arg(name));

    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    QCOMPARE(f.Now(), before);
    QVERIFY(f.Enabled(ID_EDIT_REDO));
    const Canvas& canvas = f.canvas();
    const bool photoSelected = canvas.selectedIndex == int(canvas.collage.freePhotos.size()) - 1 &&
                               canvas.adjust && canvas.adjust->isVisible();
    QCOMPARE(photoSelected, selected == u"photo");
    if (selected != u"photo") QCOMPARE(canvas.selectedIndex, -1);
    QCOMPARE(canvas.selectedText != nullptr, selected == u"caption");
    if (selected == u"caption") QCOMPARE(canvas.selectedText, canvas.CurrentTexts().front().get());
    f.Fire(ID_EDIT_REDO);
    f.Settle();
    QCOMPARE(f.Now(), after);
    // Neither made a step of its own.
    QCOMPARE(f.frame.History().Stack().count(), steps + 1);
  }

  // Undo and Redo reach the saved state: the title's mark and the question follow.
  void undoingToTheSavedStateIsNoChange() {
    Frame f;
    QVERIFY(!f.Enabled(ID_EDIT_UNDO));
    QVERIFY(!f.Enabled(ID_EDIT_REDO));
    QCOMPARE(f.UndoTip(), QStringLiteral("Undo (Ctrl+Z)"));
    f.FillPhotos();
    const QString path = f.dir.filePath(QStringLiteral("page.pictavo"));
    {
      const testsupport::ModalAnswers script(testsupport::ChooseFile(path));
      f.Fire(ID_FILE_SAVE_AS);
    }
    QVERIFY(!f.frame.isWindowModified());
    f.Fire(ID_BUTTON_SHUFFLE);
    f.Settle();
    QVERIFY(f.frame.isWindowModified());
    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    QVERIFY(!f.frame.isWindowModified());
    f.Fire(ID_EDIT_REDO);
    f.Settle();
    QVERIFY(f.frame.isWindowModified());
    // Opening a project starts without steps.
    {
      const testsupport::ModalAnswers script(
          {testsupport::Press(QMessageBox::Discard), testsupport::ChooseFile(path)});
      f.Fire(ID_FILE_OPEN);
    }
    f.Settle();
    QVERIFY(!f.Enabled(ID_EDIT_UNDO));
    QVERIFY(!f.frame.isWindowModified());
  }

  // A number typed without Enter takes effect before the next command, as a step of its own.
  void typedNumberIsAStepBeforeTheCommand() {
    Frame f;
    f.FillPhotos();
    const QByteArray start = f.Now();
    QAbstractSpinBox* rows = f.frame.Ribbon().Find<RibbonEdit>(ID_SPIN_GRID_ROW)->Control();
    rows->setFocus();
    rows->selectAll();
    QTest::keyClicks(rows, QStringLiteral("2"));
    f.Fire(ID_BUTTON_SHUFFLE);
    f.Settle();
    QCOMPARE(f.canvas().collage.gridRows, 2);
    QCOMPARE(f.UndoTip(), QStringLiteral("Undo Shuffle (Ctrl+Z)"));
    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    QCOMPARE(f.canvas().collage.gridRows, 2);
    QCOMPARE(f.UndoTip(), QStringLiteral("Undo Rows (Ctrl+Z)"));
    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    QCOMPARE(f.Now(), start);
    // The ribbon shows the restored rows.
    QCOMPARE(f.frame.Ribbon().Find<RibbonEdit>(ID_SPIN_GRID_ROW)->Text(), QStringLiteral("4"));
  }

  // A live preview is no step; only the choice that ends it is one.
  void livePreviewIsNoStep() {
    Frame f;
    const QByteArray start = f.Now();
    RibbonColorButton* button = f.frame.Ribbon().Find<RibbonColorButton>(ID_BYN_BK_COLOR);
    f.frame.Ribbon().SetCurrentCategory(1);
    button->ShowPopup();
    QTRY_VERIFY(button->Popup() && button->Popup()->isVisible());
    RibbonItemGrid* colours = button->Popup()->findChildren<RibbonItemGrid*>().last();
    // Through another colour first: the pointer may rest where an earlier hover left it.
    QTest::mouseMove(colours, colours->CellRect(2).center());
    QTest::mouseMove(colours, colours->CellRect(1).center());
    QTRY_VERIFY(f.Now() != start);
    // Keys and releases elsewhere while the preview shows look at the collage.
    QTest::keyRelease(&f.canvas(), Qt::Key_Right);
    QTest::mouseRelease(&f.canvas(), Qt::LeftButton);
    f.Settle();
    button->Popup()->close();
    QTRY_COMPARE(f.Now(), start);
    f.Settle();
    QCOMPARE(f.frame.History().Stack().count(), 0);
  }

  // Nudges with the arrow keys in a row are one step; a click between them starts another.
  void nudgesInARowAreOneStep() {
    Frame f;
    Prepare(f, QStringLiteral("free"));
    Canvas& canvas = f.canvas();
    canvas.selectedIndex = int(canvas.collage.freePhotos.size()) - 1;
    const int steps = f.frame.History().Stack().count();
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(&canvas, Qt::Key_Right);
      f.Settle();
    }
    QCOMPARE(f.frame.History().Stack().count(), steps + 1);
    const QByteArray afterThree = f.Now();
    QTest::mouseRelease(&canvas, Qt::LeftButton);
    f.Settle();
    QTest::keyClick(&canvas, Qt::Key_Down);
    f.Settle();
    QCOMPARE(f.frame.History().Stack().count(), steps + 2);
    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    QCOMPARE(f.Now(), afterThree);
  }

  // Restoring a step takes the photos still in memory; nothing is decoded again.
  void restoringKeepsTheDecodedPhotos() {
    Frame f;
    f.Fire(ID_BUTTON_FREE);
    f.FillPhotos();
    std::vector<const QImage*> images;
    for (const auto& item : f.canvas().collage.freePhotos) images.push_back(item->image.get());
    f.Fire(ID_BUTTON_SHUFFLE);
    f.Settle();
    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    const PhotoList& restored = f.canvas().collage.freePhotos;
    QCOMPARE(restored.size(), images.size());
    for (size_t i = 0; i < restored.size(); ++i) QCOMPARE(restored[i]->image.get(), images[i]);
  }

  // The latest hundred steps are kept; the oldest go.
  void hundredStepsAreKept() {
    Frame f;
    RibbonSlider* margin = f.frame.Ribbon().Find<RibbonSlider>(ID_SLIDER_LEFT);
    for (int i = 1; i <= EditHistory::kStepLimit + 5; ++i) {
      margin->SetPosition(i % 2 ? 10 : 20);
      f.Fire(ID_SLIDER_LEFT);
      QCoreApplication::processEvents();
    }
    f.Settle();
    QCOMPARE(f.frame.History().Stack().count(), EditHistory::kStepLimit);
    for (int i = 0; i < EditHistory::kStepLimit; ++i) f.Fire(ID_EDIT_UNDO);
    f.Settle();
    QVERIFY(!f.Enabled(ID_EDIT_UNDO));
    QCOMPARE(f.canvas().collage.marginLeft, 10);
  }
};

PICTAVO_TEST(UndoTest);
#include "undo_test.moc"
