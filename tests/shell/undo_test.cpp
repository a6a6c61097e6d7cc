/*
 * Drives the real main window through each kind of edit and checks that the edit history records
 * each one as exactly one undoable step. The Frame fixture opens the window off screen with three
 * generated photos. Prepare brings the page to a starting state, and Edit performs one named edit
 * through the ribbon, the pointer, keys, drops or dialogs. The test slots compare JSON snapshots
 * of the collage around Undo and Redo. Further slots cover the saved-state mark, a typed number
 * committed before a command, live previews, merged arrow nudges, image reuse on restore and the
 * step limit.
 */
#include "document/edithistory.h"
#include "interaction/cadjust.h"
#include "interaction/cadjustfreepic.h"
#include "interaction/csplitadjust.h"
#include "interaction/overlayhandles.h"
#include "interaction/pointersupport.h"
#include "library/photopane.h"
#include "library/thumblist.h"
#include "model/collagerandom.h"
#include "platform/privatemessages.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbonfontcombobox.h"
#include "shell/ribbon/ribbongallerybutton.h"
#include "shell/ribbon/ribbonitemgrid.h"
#include "shell/ribbon/ribbonpopup.h"
#include "shell/ribbon/ribbonslider.h"
#include "support/canvasfixture.h"
#include "support/cellmenuanswer.h"
#include "support/fixtures.h"
#include "support/modalanswers.h"
#include "support/testregistry.h"
#include "text/ajtext.h"
#include "text/textpanel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <vector>

using namespace pictavo;
using namespace pictavo::ribbon;

namespace {

// The real main window with photos of three sizes to put on its pages.
struct Frame {
  // Shows the window without putting it on screen, so its widgets get geometry and events, and
  // makes it active so keys reach it. It seeds the collage's random choices with a fixed value. It
  // then writes p0.png, p1.png and p2.png into the temporary directory, with widths 60, 80 and 100
  // and a height of 40 pixels.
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
  // Snapshot of the whole collage as JSON bytes; the tests compare these to tell whether an edit
  // changed the page or Undo restored it.
  QByteArray Now() { return testsupport::JsonText(canvas().collage); }
  // Emits the ribbon's CommandTriggered signal for id, so the main window handles the command
  // without any control being clicked.
  void Fire(int id) { Q_EMIT frame.Ribbon().CommandTriggered(id); }
  // Lets the look at the collage that follows commands, gestures and drops run.
  static void Settle() { QTest::qWait(20); }
  // The Undo button's tooltip, which carries the name of the step Undo would revert.
  QString UndoTip() { return frame.Ribbon().Find<RibbonButton>(ID_EDIT_UNDO)->toolTip(); }
  bool Enabled(int id) { return frame.Ribbon().Find<RibbonButton>(id)->isEnabled(); }
  // Gives every photo of the current style one of the three photos, in turn.
  void FillPhotos() {
    PhotoList& items = canvas().CurrentPhotos();
    for (size_t i = 0; i < items.size(); ++i) {
      // i % 3 cycles through p0, p1 and p2; with five photos the order is p0 p1 p2 p0 p1.
      items[i]->SetImage(photos[qsizetype(i % 3)], PhotoDrawContext::ForScreen(canvas().collage));
    }
    canvas().update();
    // SetImage changes the collage directly. The button release on the canvas sets going the same
    // look at the collage that gestures trigger, so the filled page is taken in before Settle
    // returns.
    QTest::mouseRelease(&canvas(), Qt::LeftButton);
    Settle();
  }
  void Drop(const QString& text) {
    // Posted, not sent, so the drop is handled only once Settle runs the event loop.
    QCoreApplication::postEvent(&canvas(), new PhotosDroppedEvent(text));
    Settle();
  }

  QTemporaryDir dir;
  QStringList photos;
  CMainFrame frame;
};

// A page of `setup`: "grid" as at the start, "classic" or "free" with photos, or "caption" with
// a selected caption on the Grid page. "free bordered" and "free shadowed" have the border or
// the shadow switched on, "caption backed" the captions' background.
void Prepare(Frame& f, const QString& setup) {
  // Grid is the style the window starts in, so "grid" and "caption" fire no style button.
  if (setup == u"classic") f.Fire(ID_BUTTON_CLASSIC);
  if (setup.startsWith(u"free")) f.Fire(ID_BUTTON_FREE);
  f.Settle();
  // Every setup gets photos, "grid" included.
  f.FillPhotos();
  if (setup.startsWith(u"caption")) {
    f.canvas().AppendText(QStringLiteral("Summer"));
    // AppendText changes the collage directly; the release lets the window take in the new
    // caption, as FillPhotos does for photos.
    QTest::mouseRelease(&f.canvas(), Qt::LeftButton);
    f.Settle();
    // The first caption is selected by setting the field, with no click on the canvas.
    f.canvas().selectedText = f.canvas().CurrentTexts().front().get();
  }
  // The switches are fired after the photos or caption exist, so the following width, offset or
  // colour edit acts on a switched-on border, shadow or text background.
  if (setup == u"free bordered") f.Fire(ID_CHECK_BORDER);
  if (setup == u"free shadowed") f.Fire(ID_CHECK_SHADOW);
  if (setup == u"caption backed") f.Fire(ID_CHECK_TXT_BK);
  f.Settle();
}

// The edits that are one ribbon command: a button pressed, or a number or colour set and its
// command fired.
struct RibbonInput {
  // Name matched by RibbonInputOf and used in the data rows of everyEditIsOneStep.
  const char16_t* edit;
  // Command id fired after the value is set.
  int id;
  int value;  // the number or colour; unused for a button
};
// Edit searches this table before any of its other cases, so a name listed here always takes this
// path. "command" is Shuffle, which the Grid, Classic and Free rows all use.
constexpr RibbonInput kRibbonInputs[] = {
    {u"classic", ID_BUTTON_CLASSIC, 0},
    {u"free", ID_BUTTON_FREE, 0},
    {u"heart", ID_BUTTON_HEART, 0},
    {u"command", ID_BUTTON_SHUFFLE, 0},
    {u"add", IDC_ADD, 0},
    {u"rows", ID_SPIN_GRID_ROW, 3},
    {u"columns", ID_SPIN_GRID_COL, 3},
    {u"spacing", ID_SPIN_SPACE, 12},
    {u"Classic count", ID_SPIN_NUM_CLASIC, 5},
    {u"Free count", ID_SPIN_NUM_FREE, 7},
    {u"margin", ID_SLIDER_LEFT, 30},
    {u"background colour", ID_BYN_BK_COLOR, 0x20A040},
    {u"transparent", ID_CHECK_TRANS, 0},
    {u"border", ID_CHECK_BORDER, 0},
    {u"border width", ID_SPIN_BORDER_W, 6},
    {u"border colour", ID_BTN_BORDER_COLOR, 0xC03020},
    {u"shadow", ID_CHECK_SHADOW, 0},
    {u"shadow offset", ID_SLIDER_SHADOW_X, 9},
    {u"shadow colour", ID_BTN_SHADOW_COLOR, 0x203060},
    {u"caption command", ID_TEXT_BOLD, 0},
    {u"italic", ID_TEXT_ITALIC, 0},
    {u"underline", ID_TEXT_UNDERLINE, 0},
    {u"align right", ID_TEXT_ALIGN_RIGHT, 0},
    {u"text colour", ID_TEXT_COLOR, 0x2040C0},
    {u"text background", ID_CHECK_TXT_BK, 0},
    {u"text background colour", ID_BUTTON_TEXT_BK_COLOR, 0xE0C020},
    {u"text shadow", ID_CHECK_TXT_SHADOW, 0},
    {u"text shadow offset", ID_SLIDER_TX, 4},
    {u"text shadow colour", ID_TXT_SHADOW_COLOR, 0x40A0A0},
    {u"caption delete", ID_BTN_DEL_TEXT, 0},
};

// Linear search by exact, case-sensitive name; returns null when the name is absent, so Edit falls
// through to its other cases.
const RibbonInput* RibbonInputOf(const QString& edit) {
  for (const RibbonInput& input : kRibbonInputs) {
    if (edit == QStringView(input.edit)) return &input;
  }
  return nullptr;
}

// The stacking buttons, fired with the bottom Free photo selected to go up, the top one to go
// down.
struct StackInput {
  const char16_t* edit;
  int id;
  // True selects the last, topmost Free photo; false selects index 0.
  bool topSelected;
};
// Starting each button from the photo that can still move in its direction means every press
// changes the stacking order.
constexpr StackInput kStackInputs[] = {
    {u"to the front", ID_BUTTON_TOP, false},
    {u"forward", ID_BUTTON_UP, false},
    {u"backward", ID_BUTTON_DOWN, true},
    {u"to the back", ID_BUTTON_BOTTOM, true},
};

// Same lookup as RibbonInputOf, over the stacking table; null when absent.
const StackInput* StackInputOf(const QString& edit) {
  for (const StackInput& input : kStackInputs) {
    if (edit == QStringView(input.edit)) return &input;
  }
  return nullptr;
}

// Chooses the cell menu's action carrying `command` for a right-click on `point`. What the
// choice set going (the look at the collage that follows a key or button release) runs before
// the menu returns, as it does whenever another timer of the window is due at that moment.
void ChooseFromCellMenu(Canvas& canvas, QPoint point, int command) {
  // QVERIFY may be used here because the function returns void; on failure it records the failure
  // and returns from this helper only.
  QVERIFY(testsupport::RightClickAndChoose(canvas, point, command,
                                           testsupport::AfterChoice::ProcessEvents));
}

// Drags handle `handle` of an overlay through `path`, each point given from the handle along
// the axes of the item, which is turned by `degrees` about the centre of `frame`.
void DragHandle(QWidget& overlay, const std::vector<QRect>& handles, const EdgeRect& frame,
                double degrees, int handle, std::initializer_list<QPoint> path) {
  // Rotation by degrees about the frame's centre, mapping points given in the unturned item into
  // the overlay's coordinates.
  const QTransform turn = TurnAboutCentre(frame, degrees);
  // Handles are numbered from 1, so handle n is handles[n - 1]; at() throws std::out_of_range when
  // n is outside the list.
  const QPoint from = pointertest::Centre(handles.at(size_t(handle - 1)));
  // The handle's own centre is mapped as well, so handle rects are taken as positions in the
  // unturned item; at 0 degrees every point passes unchanged.
  const auto onScreen = [&turn](QPoint p) { return turn.map(QPointF(p)).toPoint(); };
  pointertest::Press(&overlay, onScreen(from));
  // Starts at the pressed point, so an empty path releases exactly where it pressed.
  QPoint at = onScreen(from);
  for (const QPoint step : path) {
    // Each step is an offset from the handle, not from the previous point: {(40, 0), (40, 30)}
    // moves 40 along the item's x axis, then 30 down from there.
    at = onScreen(from + step);
    pointertest::Move(&overlay, at);
  }
  pointertest::Release(&overlay, at);
}

// Types `typed` into the Edit Text dialog and clicks OK.
testsupport::ModalAnswers::Answer TypeCaption(const QString& typed) {
  // Captures typed by value, because the answer runs later, when the dialog opens, after this
  // function has returned.
  return [typed](QWidget* dialog) {
    auto* edit = dialog->findChild<QPlainTextEdit*>();
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    // On failure QVERIFY returns from the lambda alone, before anything is typed or clicked.
    QVERIFY(edit && buttons);
    edit->setPlainText(typed);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  };
}

// Selects the top Free photo with a click, which shows its frame overlay.
CAdjust& SelectTopPhoto(Canvas& canvas) {
  // The last Free photo is the topmost, so a click at its centre hits it even where photos
  // overlap.
  const QPoint at = pointertest::Centre(canvas.collage.freePhotos.back()->frame);
  pointertest::Press(&canvas, at);
  pointertest::Release(&canvas, at);
  // Requires the click to have created canvas.adjust; the returned reference is the canvas's own
  // overlay.
  return *canvas.adjust;
}

// Shows the selected caption's overlay with a click on it.
AjText& ClickCaption(Canvas& canvas) {
  const QPoint at = pointertest::Centre(canvas.selectedText->box);
  pointertest::Press(&canvas, at);
  pointertest::Release(&canvas, at);
  // Requires the click to have created canvas.textOverlay, the overlay whose handles the caption
  // gestures drag.
  return *canvas.textOverlay;
}

// One edit of each kind, as a person makes it.
void Edit(Frame& f, const QString& edit) {
  Canvas& canvas = f.canvas();
  RibbonBar& ribbon = f.frame.Ribbon();
  // The value goes into whichever control kind the id has: an edit, a slider or a colour button.
  // Each Find that does not match yields null and is skipped, and buttons get no value before the
  // command is fired.
  if (const RibbonInput* input = RibbonInputOf(edit)) {
    const int id = input->id;
    if (auto* number = ribbon.Find<RibbonEdit>(id)) number->SetText(QString::number(input->value));
    if (auto* slider = ribbon.Find<RibbonSlider>(id)) slider->SetPosition(input->value);
    if (auto* colour = ribbon.Find<RibbonColorButton>(id)) colour->SetColor(QRgb(input->value));
    f.Fire(id);
  } else if (const StackInput* stacking = StackInputOf(edit)) {
    // Index 0 is the bottom photo and size − 1 the top; with five Free photos, "backward" selects
    // index 4.
    canvas.selectedIndex = stacking->topSelected ? int(canvas.collage.freePhotos.size()) - 1 : 0;
    f.Fire(stacking->id);
  } else if (edit == u"page size") {
    // SelectItem picks the size entry by its position in the list before the command is fired.
    ribbon.Find<RibbonComboBox>(ID_COMBO_SIZE)->SelectItem(3);
    f.Fire(ID_COMBO_SIZE);
  } else if (edit == u"fill") {
    // Loads the fixture photos into the library's thumbnail list, so the send command has photos
    // to place.
    f.frame.PhotoPane().ThumbList().LoadFolder(f.dir.path());
    f.Fire(ID_BUTTON_SENDPHOTO);
  } else if (edit == u"pattern") {
    ribbon.Find<RibbonGalleryButton>(ID_BUTTON_STYLE)->SelectItem(2);
    f.Fire(ID_BUTTON_STYLE);
  } else if (edit == u"background image") {
    // The script answers the file dialog opened during Fire with p1.png. It is a local of this
    // branch, so it lasts through Fire and ends with the branch.
    const testsupport::ModalAnswers script(testsupport::ChooseFile(f.photos[1]));
    f.Fire(ID_BTN_BK_IMG);
  } else if (edit == u"split" || edit == u"merge") {
    // Right-clicks the first Classic cell and picks split left-right or merge from its menu.
    ChooseFromCellMenu(canvas, pointertest::Centre(canvas.collage.classicPhotos[0]->frame),
                       edit == u"split" ? ID_SPLIT_LEFT_RIGHT : ID_MERGE_CELL);
  } else if (edit == u"drop") {
    // The target cell is set directly instead of being found from a pointer position; the drop is
    // aimed at cell 1.
    canvas.dropTargetIndex = 1;
    f.Drop(f.photos[2]);
  } else if (edit == u"exchange") {
    canvas.dropTargetIndex = 1;
    // Text made of "0*" and photo 0's path, dropped on cell 1, is what the "exchange" row expects
    // to be recorded as Exchange Photos, unlike the plain path used by "drop".
    f.Drop(QStringLiteral("0*") + canvas.CurrentPhotos()[0]->path);
  } else if (edit == u"delete") {
    // The "delete" row expects this same index, 1, to be selected again after Undo.
    canvas.selectedIndex = 1;
    f.Fire(IDC_DEL);
  } else if (edit == u"photo drag") {
    // Press, move 15 right and 10 down, release: a single drag of the topmost photo.
    const QPoint from = pointertest::Centre(canvas.collage.freePhotos.back()->frame);
    pointertest::Press(&canvas, from);
    pointertest::Move(&canvas, from + QPoint(15, 10));
    pointertest::Release(&canvas, from + QPoint(15, 10));
  } else if (edit == u"photo resize" || edit == u"photo turn") {
    CAdjust& overlay = SelectTopPhoto(canvas);
    // Runs pending events before the overlay's handles and frame rect are read.
    f.Settle();
    if (edit == u"photo resize") {
      // Handle 5 is moved by (12, 8) along the photo's own axes, using the frame's angle for the
      // turn.
      DragHandle(overlay, overlay.handles, overlay.frameRect, overlay.item->frameAngle, 5,
                 {QPoint(12, 8)});
    } else {
      DragHandle(overlay, overlay.handles, overlay.frameRect, overlay.item->frameAngle,
                 kCentreHandle, {QPoint(40, 0), QPoint(40, 30)});
    }
  } else if (edit == u"re-crop") {
    // The double-click on the top photo is what brings up canvas.adjustFreePic, the crop overlay
    // read below.
    QTest::mouseDClick(&canvas, Qt::LeftButton, {},
                       pointertest::Centre(canvas.collage.freePhotos.back()->frame));
    f.Settle();
    CAdjustFreePic& overlay = *canvas.adjustFreePic;
    // The image inside the frame is turned by its own angle plus the frame's, so the two are added
    // to map the drag onto the placement rect.
    DragHandle(overlay, overlay.handles, overlay.placementRect,
               overlay.item->imageAngle + overlay.item->frameAngle, kCentreHandle, {QPoint(6, 4)});
  } else if (edit == u"arrow key") {
    // Selects the topmost photo by index, with no click, before the key press.
    canvas.selectedIndex = int(canvas.collage.freePhotos.size()) - 1;
    QTest::keyClick(&canvas, Qt::Key_Right);
  } else if (edit == u"split line") {
    CMulitRect& root = *canvas.collage.splitRoot;
    // For a horizontal cut, the point is 40 pixels in from the root's left edge on the band's top
    // edge; otherwise it is 40 pixels down from the root's top on the band's left edge.
    const QPoint band = root.orientation == kHorizontalCut
                            ? QPoint(int(root.rect.left + 40), root.GetSplitBand()->top)
                            : QPoint(root.GetSplitBand()->left, int(root.rect.top + 40));
    // Hovering with no button pressed comes before reading canvas.splitAdjust, the widget that
    // then takes the press; the point is mapped into that widget's coordinates.
    pointertest::Move(&canvas, band, Qt::NoButton);
    CSplitAdjust& line = *canvas.splitAdjust;
    const QPoint onLine = line.mapFrom(&canvas, band);
    const QPoint moved = onLine + (root.orientation == kHorizontalCut ? QPoint(0, 12) : QPoint(12, 0));
    pointertest::Press(&line, onLine);
    pointertest::Move(&line, moved);
    pointertest::Release(&line, moved);
  } else if (edit == u"caption add") {
    // Prepare's caption reads "Summer", so answering the dialog with "Winter" makes a change the
    // row can detect.
    const testsupport::ModalAnswers script(TypeCaption(QStringLiteral("Winter")));
    f.Fire(ID_BTN_ADD_TEXT);
  } else if (edit == u"caption edit") {
    const testsupport::ModalAnswers script(TypeCaption(QStringLiteral("Winter")));
    // The double-click opens the same Edit Text dialog, which the script above answers.
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, pointertest::Centre(canvas.selectedText->box));
  } else if (edit == u"caption drag") {
    const QPoint from = pointertest::Centre(canvas.selectedText->box);
    pointertest::Press(&canvas, from);
    pointertest::Move(&canvas, from + QPoint(-20, 8));
    pointertest::Release(&canvas, from + QPoint(-20, 8));
  } else if (edit == u"caption resize" || edit == u"caption turn") {
    AjText& overlay = ClickCaption(canvas);
    f.Settle();
    // The caption's own angle turns the handle offsets onto the screen.
    const double degrees = overlay.item->angle;
    if (edit == u"caption resize") {
      DragHandle(overlay, overlay.handles, overlay.frameRect, degrees, 5, {QPoint(14, 6)});
    } else {
      DragHandle(overlay, overlay.handles, overlay.frameRect, degrees, kCentreHandle,
                 {QPoint(40, 0), QPoint(40, 30)});
    }
  } else if (edit == u"font") {
    auto* fonts = ribbon.Find<RibbonFontComboBox>(ID_COMBO_FONT);
    const QString current = canvas.selectedText->fontName;
    // The first entry whose name differs from the caption's font: index 0 unless that entry is the
    // current font. The QVERIFY fails the row when no entry differs.
    int other = 0;
    while (other < fonts->Count() && fonts->ItemText(other) == current) ++other;
    QVERIFY(other < fonts->Count());
    fonts->SelectItem(other);
    f.Fire(ID_COMBO_FONT);
  } else if (edit == u"font size") {
    // SelectByText reports whether "48" is in the list; if it is missing, the row fails before the
    // command is fired.
    QVERIFY(ribbon.Find<RibbonComboBox>(ID_TEXT_SIZE)->SelectByText(QStringLiteral("48")));
    f.Fire(ID_TEXT_SIZE);
  } else {
    // An unknown name fails the row instead of passing with no edit made.
    QFAIL(qPrintable(QStringLiteral("no such edit: ") + edit));
  }
  // Each branch that completes ends with one Settle, so the look at the collage that follows the
  // edit runs before the caller takes its snapshot.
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
    // setup names a Prepare state and edit an Edit case; name is the step name in the Undo
    // tooltip; selected is what Undo must leave selected: "" for nothing, "caption", "photo" or
    // "photo N".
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
    // The same Shuffle id is checked on each of the three styles, one row per style.
    QTest::newRow("Grid Shuffle") << "grid" << "command" << "Shuffle" << "";
    QTest::newRow("Classic Shuffle") << "classic" << "command" << "Shuffle" << "";
    QTest::newRow("Free Shuffle") << "free" << "command" << "Shuffle" << "";
    QTest::newRow("drop") << "grid" << "drop" << "Drop Photos" << "";
    QTest::newRow("exchange") << "classic" << "exchange" << "Exchange Photos" << "";
    QTest::newRow("to the top") << "free" << "to the front" << "Bring to Front" << "";
    // Delete expects photo 1, the index the edit removed, to be selected again after Undo.
    QTest::newRow("delete") << "free" << "delete" << "Delete" << "photo 1";
    QTest::newRow("Free move") << "free" << "photo drag" << "Move Photo" << "photo";
    QTest::newRow("arrow key") << "free" << "arrow key" << "Move Photo" << "photo";
    QTest::newRow("split line") << "classic" << "split line" << "Move Split Line" << "";
    QTest::newRow("caption style") << "caption" << "caption command" << "Bold" << "caption";
    QTest::newRow("caption move") << "caption" << "caption drag" << "Move Text" << "caption";
    QTest::newRow("caption delete") << "caption" << "caption delete" << "Delete Text" << "caption";
    // Layout.
    QTest::newRow("columns") << "grid" << "columns" << "Columns" << "";
    QTest::newRow("Classic count") << "classic" << "Classic count" << "Photo Count" << "";
    QTest::newRow("Free count") << "free" << "Free count" << "Photo Count" << "";
    QTest::newRow("Fill") << "grid" << "fill" << "Fill" << "";
    QTest::newRow("Add") << "free" << "add" << "Add" << "";
    QTest::newRow("split a cell") << "classic" << "split" << "Split Cell" << "";
    QTest::newRow("merge cells") << "classic" << "merge" << "Merge Cells" << "";
    QTest::newRow("forward") << "free" << "forward" << "Bring Forward" << "";
    QTest::newRow("backward") << "free" << "backward" << "Send Backward" << "";
    QTest::newRow("to the back") << "free" << "to the back" << "Send to Back" << "";
    // Page decoration.
    QTest::newRow("pattern") << "grid" << "pattern" << "Pattern" << "";
    QTest::newRow("transparent") << "grid" << "transparent" << "Transparent" << "";
    QTest::newRow("background image") << "grid" << "background image" << "Background Image" << "";
    QTest::newRow("border") << "free" << "border" << "Border" << "";
    QTest::newRow("border width") << "free bordered" << "border width" << "Border Width" << "";
    QTest::newRow("border colour") << "free bordered" << "border colour" << "Border Color" << "";
    QTest::newRow("shadow") << "free" << "shadow" << "Shadow" << "";
    QTest::newRow("shadow offset") << "free shadowed" << "shadow offset" << "Shadow Offset" << "";
    QTest::newRow("shadow colour") << "free shadowed" << "shadow colour" << "Shadow Color" << "";
    // Free gestures.
    QTest::newRow("Free resize") << "free" << "photo resize" << "Resize Photo" << "photo";
    QTest::newRow("Free turn") << "free" << "photo turn" << "Turn Photo" << "photo";
    QTest::newRow("re-crop") << "free" << "re-crop" << "Crop" << "photo";
    // Captions. The background and shadow switches are the page's, for all its captions.
    QTest::newRow("caption add") << "grid" << "caption add" << "Add Text" << "";
    QTest::newRow("caption edit") << "caption" << "caption edit" << "Edit Text" << "caption";
    QTest::newRow("caption resize") << "caption" << "caption resize" << "Resize Text" << "caption";
    QTest::newRow("caption turn") << "caption" << "caption turn" << "Turn Text" << "caption";
    QTest::newRow("font") << "caption" << "font" << "Font" << "caption";
    QTest::newRow("font size") << "caption" << "font size" << "Font Size" << "caption";
    QTest::newRow("italic") << "caption" << "italic" << "Italic" << "caption";
    QTest::newRow("underline") << "caption" << "underline" << "Underline" << "caption";
    QTest::newRow("alignment") << "caption" << "align right" << "Align Right" << "caption";
    QTest::newRow("text colour") << "caption" << "text colour" << "Text Color" << "caption";
    // The text background and text shadow switches apply to the whole page, so their rows expect
    // nothing selected, while their colour and offset rows keep the caption.
    QTest::newRow("text background") << "caption" << "text background" << "Text Background" << "";
    QTest::newRow("text background colour")
        << "caption backed" << "text background colour" << "Text Background Color" << "caption";
    QTest::newRow("text shadow") << "caption" << "text shadow" << "Text Shadow" << "";
    QTest::newRow("text shadow offset")
        << "caption" << "text shadow offset" << "Text Shadow Offset" << "caption";
    QTest::newRow("text shadow colour")
        << "caption" << "text shadow colour" << "Text Shadow Color" << "caption";
  }
  void everyEditIsOneStep() {
    QFETCH(QString, setup);
    QFETCH(QString, edit);
    QFETCH(QString, name);
    QFETCH(QString, selected);
    // A new window for each row, so rows share no history, selection or saved state.
    Frame f;
    Prepare(f, setup);
    const QByteArray before = f.Now();
    // Counted after Prepare, whose own commands may already have added steps.
    const int steps = f.frame.History().Stack().count();
    Edit(f, edit);
    const QByteArray after = f.Now();
    // The edit must change the snapshot; otherwise the Undo and Redo comparisons would show
    // nothing.
    QVERIFY(after != before);
    QCOMPARE(f.frame.History().Stack().count(), steps + 1);
    // For example, the name "Shuffle" gives "Undo Shuffle (Ctrl+Z)".
    QCOMPARE(f.UndoTip(), QStringLiteral("Undo %1 (Ctrl+Z)").arg(name));

    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    QCOMPARE(f.Now(), before);
    QVERIFY(f.Enabled(ID_EDIT_REDO));
    const Canvas& canvas = f.canvas();
    // "photo" is the topmost Free photo, "photo N" the one at index N.
    const int expectedPhoto = selected == u"photo" ? int(canvas.collage.freePhotos.size()) - 1
                              : selected.startsWith(u"photo ") ? selected.mid(6).toInt()
                                                               : -1;
    // A photo counts as selected only when the index matches and its overlay exists and is
    // visible.
    const bool photoSelected = expectedPhoto >= 0 && canvas.selectedIndex == expectedPhoto &&
                               canvas.adjust && canvas.adjust->isVisible();
    QCOMPARE(photoSelected, expectedPhoto >= 0);
    // When no photo is expected, the index must be −1, not merely some other photo.
    if (expectedPhoto < 0) QCOMPARE(canvas.selectedIndex, -1);
    QCOMPARE(canvas.selectedText != nullptr, selected == u"caption");
    // The caption selected after Undo must be the first caption, the one Prepare selected.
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
    // A new window has no steps: both buttons are disabled and the tooltip carries no step name.
    QVERIFY(!f.Enabled(ID_EDIT_UNDO));
    QVERIFY(!f.Enabled(ID_EDIT_REDO));
    QCOMPARE(f.UndoTip(), QStringLiteral("Undo (Ctrl+Z)"));
    f.FillPhotos();
    const QString path = f.dir.filePath(QStringLiteral("page.pictavo"));
    {
      // Scoped, so the file-dialog script ends before any later command runs.
      const testsupport::ModalAnswers script(testsupport::ChooseFile(path));
      f.Fire(ID_FILE_SAVE_AS);
    }
    // Saving marks the current state as saved and clears the window's modified flag.
    QVERIFY(!f.frame.isWindowModified());
    f.Fire(ID_BUTTON_SHUFFLE);
    f.Settle();
    QVERIFY(f.frame.isWindowModified());
    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    // Undoing back to the saved state clears the flag, even though the history still holds the
    // Shuffle step for Redo.
    QVERIFY(!f.frame.isWindowModified());
    f.Fire(ID_EDIT_REDO);
    f.Settle();
    QVERIFY(f.frame.isWindowModified());
    // Opening a project starts without steps.
    {
      // Redo left the page modified, so the first answer presses Discard on the question about
      // unsaved changes; the second gives the file dialog the saved path.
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
    // Selecting all and typing "2" replaces the rows value without Enter, so only the spin box
    // holds the new number.
    QTest::keyClicks(rows, QStringLiteral("2"));
    // Firing Shuffle must first commit the typed 2 as its own Rows step, then shuffle.
    f.Fire(ID_BUTTON_SHUFFLE);
    f.Settle();
    QCOMPARE(f.canvas().collage.gridRows, 2);
    QCOMPARE(f.UndoTip(), QStringLiteral("Undo Shuffle (Ctrl+Z)"));
    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    // After undoing the shuffle, rows is still 2, which shows the rows change was a separate step.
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
    // Takes the last RibbonItemGrid found in the popup, whose cells are hovered below.
    RibbonItemGrid* colours = button->Popup()->findChildren<RibbonItemGrid*>().last();
    // Through another colour first: the pointer may rest where an earlier hover left it.
    QTest::mouseMove(colours, colours->CellRect(2).center());
    QTest::mouseMove(colours, colours->CellRect(1).center());
    // Hovering a cell previews its colour on the collage; QTRY_VERIFY waits until the snapshot
    // differs from the start.
    QTRY_VERIFY(f.Now() != start);
    // Keys and releases elsewhere while the preview shows look at the collage.
    QTest::keyRelease(&f.canvas(), Qt::Key_Right);
    QTest::mouseRelease(&f.canvas(), Qt::LeftButton);
    f.Settle();
    // Closing without a click ends the preview, and QTRY_COMPARE waits for the collage to return
    // to the start.
    button->Popup()->close();
    QTRY_COMPARE(f.Now(), start);
    f.Settle();
    // Zero steps: neither the preview nor the key and button releases during it were recorded.
    QCOMPARE(f.frame.History().Stack().count(), 0);
  }

  // Nudges with the arrow keys in a row are one step; a click between them starts another.
  void nudgesInARowAreOneStep() {
    Frame f;
    Prepare(f, QStringLiteral("free"));
    Canvas& canvas = f.canvas();
    // Selects the top Free photo by index, as Edit's "arrow key" case does.
    canvas.selectedIndex = int(canvas.collage.freePhotos.size()) - 1;
    const int steps = f.frame.History().Stack().count();
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(&canvas, Qt::Key_Right);
      f.Settle();
    }
    // Three Right presses in a row add a single step.
    QCOMPARE(f.frame.History().Stack().count(), steps + 1);
    const QByteArray afterThree = f.Now();
    // A button release on the canvas ends the run of nudges, so the next key starts a new step.
    QTest::mouseRelease(&canvas, Qt::LeftButton);
    f.Settle();
    QTest::keyClick(&canvas, Qt::Key_Down);
    f.Settle();
    QCOMPARE(f.frame.History().Stack().count(), steps + 2);
    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    // Undo removes only the Down nudge, returning to the state after the three Right nudges.
    QCOMPARE(f.Now(), afterThree);
  }

  // Restoring a step takes the photos still in memory; nothing is decoded again.
  void restoringKeepsTheDecodedPhotos() {
    Frame f;
    f.Fire(ID_BUTTON_FREE);
    f.FillPhotos();
    std::vector<const QImage*> images;
    // Records the address of each Free photo's image before the shuffle.
    for (const auto& item : f.canvas().collage.freePhotos) images.push_back(item->image.get());
    f.Fire(ID_BUTTON_SHUFFLE);
    f.Settle();
    f.Fire(ID_EDIT_UNDO);
    f.Settle();
    const PhotoList& restored = f.canvas().collage.freePhotos;
    QCOMPARE(restored.size(), images.size());
    // The same addresses in the same order after Undo: the restored photos hold the very images
    // that were already in memory.
    for (size_t i = 0; i < restored.size(); ++i) QCOMPARE(restored[i]->image.get(), images[i]);
  }

  // The latest hundred steps are kept; the oldest go.
  void hundredStepsAreKept() {
    Frame f;
    RibbonSlider* margin = f.frame.Ribbon().Find<RibbonSlider>(ID_SLIDER_LEFT);
    // kStepLimit + 5 margin changes alternating between values so each one is a change: odd i sets
    // 10, even i sets 20.
    for (int i = 1; i <= EditHistory::kStepLimit + 5; ++i) {
      margin->SetPosition(i % 2 ? 10 : 20);
      f.Fire(ID_SLIDER_LEFT);
      // Lets each command's pending events run before the next position is set.
      QCoreApplication::processEvents();
    }
    f.Settle();
    // Only kStepLimit steps remain; the five oldest were dropped.
    QCOMPARE(f.frame.History().Stack().count(), EditHistory::kStepLimit);
    for (int i = 0; i < EditHistory::kStepLimit; ++i) f.Fire(ID_EDIT_UNDO);
    f.Settle();
    QVERIFY(!f.Enabled(ID_EDIT_UNDO));
    // Undoing every kept step restores the state before step 6, that is, after step 5; i = 5 is
    // odd, so the margin is 10.
    QCOMPARE(f.canvas().collage.marginLeft, 10);
  }
};

PICTAVO_TEST(UndoTest);
#include "undo_test.moc"
