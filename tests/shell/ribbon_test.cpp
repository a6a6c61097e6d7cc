/*
 * Drives the ribbon widgets with real mouse and key events on one ribbon built by the Ribbon
 * helper. That ribbon has an element of every kind under fixed ids and records every
 * CommandTriggered id together with a value read at that same moment through readValue. Tests find
 * elements by id and type through RibbonBar::Find. They check that each user action fires exactly
 * once with the new value already readable, that changes made from code fire nothing, and that
 * SetCommandEnabled and SetCommandChecked reach every element of an id. They also check that key
 * tips open categories and elements, and some compare grabbed pixels to check what is painted.
 */
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <functional>
#include <memory>

#include "shell/ribbon/ribbonapplicationbutton.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbon/ribbonbuttongroup.h"
#include "shell/ribbon/ribboncategory.h"
#include "shell/ribbon/ribboncheckbox.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribboncommands.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbonfontcombobox.h"
#include "shell/ribbon/ribbongallerybutton.h"
#include "shell/ribbon/ribbonitemgrid.h"
#include "shell/ribbon/ribbonkeytips.h"
#include "shell/ribbon/ribbonmenubutton.h"
#include "shell/ribbon/ribbonpanel.h"
#include "shell/ribbon/ribbonquickaccessbar.h"
#include "shell/ribbon/ribbonslider.h"
#include "shell/ribbon/ribbontabrow.h"
#include "support/testregistry.h"

using namespace pictavo::ribbon;

namespace {

// Ids only need to be distinct. The loop from kLookBlue to kLookSilver covers 215, 216 and 217, so
// the tab-row menu gets three radio actions, one of them with no name here.
enum : int {
  kGrid = 101,
  kRows = 102,
  kSize = 103,
  kMargin = 104,
  kTransparent = 105,
  kPageColor = 106,
  kPattern = 107,
  kDelete = 108,
  kSmall = 109,
  kBold = 110,
  kItalic = 111,
  kFont = 112,
  kWidth = 113,
  kSave = 201,
  kQuickPrint = 202,
  kLookBlue = 215,
  kLookSilver = 217,
  kHelp = 300,
};

// Strip image i is a solid square of StripColor(i).
QRgb StripColor(int index) { return qRgb(40 * index + 20, 200 - 30 * index, 90); }

// Image i fills x from i * side to (i + 1) * side. Strip(4, 32) is 128 x 32, with image 0 in
// StripColor(0) = (20, 200, 90) and image 3 in (140, 110, 90), so one pixel tells which image a
// button drew.
QImage Strip(int count, int side) {
  QImage strip(count * side, side, QImage::Format_ARGB32);
  QPainter painter(&strip);
  for (int i = 0; i < count; ++i) painter.fillRect(i * side, 0, side, side, QColor(StripColor(i)));
  return strip;
}

// The order of the two lists sets the swatch numbers across the whole palette: theme colours are 0
// to 2 and standard colours 3 and 4.
const QList<QPair<QRgb, QString>> kThemeColors = {{0xFFFFFF, QStringLiteral("White")},
                                                  {0x000000, QStringLiteral("Black")},
                                                  {0x4F81BD, QStringLiteral("Blue")}};
const QList<QPair<QRgb, QString>> kStandardColors = {{0xC80F12, QStringLiteral("Dark Red")},
                                                     {0xFF1418, QStringLiteral("Red")}};

// A ribbon with one of every element, two categories, the application menu, a quick-access
// button sharing the Grid id, and the tab-row items.
struct Ribbon {
  RibbonBar bar;
  QList<int> fired;          // ids in the order CommandTriggered reported them
  QList<QString> valueSeen;  // the element's value read while its command fired
  // The default reads nothing. Tests that check values replace it with a reader of their element
  // before acting.
  std::function<QString()> readValue = [] { return QString(); };

  // The Style category holds a spin edit with range 1 to 100 and text "4", a plain edit "800", and
  // a button group. The Page category holds a combo with 8, 16, 24 and 32 with "32" selected, a
  // slider from 0 to 100 at 0, a colour button whose automatic colour is 0xFFFFFFFF and whose
  // current colour is 0x4F81BD, an 8-item Pattern gallery and a Delete gallery with no items.
  Ribbon() {
    RibbonCategory* style = bar.AddCategory(QStringLiteral("Style"), u'S');
    style->SetImageStrips(Strip(4, 32), Strip(4, 16));
    RibbonPanel* grid = style->AddPanel(QStringLiteral("Grid"));
    grid->AddLargeButton(kGrid, QStringLiteral("Grid"), 0, u'G');
    grid->AddEdit(kRows, QStringLiteral("Row:"), 45, true, 1, 100, QStringLiteral("4"));
    grid->AddEdit(kWidth, QStringLiteral("Width:"), 60, false, 0, 0, QStringLiteral("800"));
    grid->AddSmallButton(kSmall, QStringLiteral("Small"), 1, u'M');
    grid->AddCheckBox(kTransparent, QStringLiteral("Transparent"));
    RibbonButtonGroup* group = grid->AddButtonGroup();
    group->AddButton(kBold, 2, QStringLiteral("Bold"));
    group->AddButton(kItalic, 3, QStringLiteral("Italic"));

    RibbonCategory* page = bar.AddCategory(QStringLiteral("Page"), u'P');
    RibbonPanel* size = page->AddPanel(QStringLiteral("Size"));
    RibbonComboBox* combo = size->AddComboBox(kSize, QStringLiteral("Predefine:"), 108, true);
    for (const char* item : {"8", "16", "24", "32"}) combo->AddItem(QString::fromLatin1(item));
    combo->SelectItem(3);
    size->AddFontComboBox(kFont, 120);
    size->AddSlider(kMargin, QStringLiteral("Left:"), 100, 0, 100, 0);
    RibbonPanel* background = page->AddPanel(QStringLiteral("Background"));
    RibbonColorButton* color =
        background->AddColorButton(kPageColor, QStringLiteral("Page Color"), -1);
    color->SetAutomaticColor(0xFFFFFFFF);
    color->AddColorGroup(QStringLiteral("Theme Colors"), kThemeColors);
    color->AddColorGroup(QStringLiteral("Standard Colors"), kStandardColors);
    color->SetColor(0x4F81BD);
    RibbonGalleryButton* pattern =
        background->AddGalleryButton(kPattern, QStringLiteral("Pattern"), -1, QSize(48, 48));
    for (int i = 0; i < 8; ++i) pattern->AddItem(Strip(1, 48), QString::number(i + 1));
    RibbonGalleryButton* del =
        background->AddGalleryButton(kDelete, QStringLiteral("Delete"), -1, QSize(48, 48));
    del->SetKeyTip(u'D');

    RibbonApplicationButton* app = bar.ApplicationButton();
    app->SetKeyTip(u'F');
    app->AddAction(kSave, QStringLiteral("Save as image"));
    QMenu* print = app->Menu()->addMenu(QStringLiteral("Print"));
    print->addAction(QStringLiteral("&Quick Print"))->setData(kQuickPrint);
    // This quick-access button reuses kGrid, so the bar has two widgets for that id.
    bar.QuickAccess()->AddButton(kGrid, QStringLiteral("Grid"), Strip(1, 16));
    RibbonMenuButton* looks = bar.TabRow()->AddMenuButton(QStringLiteral("Style"), u'Y');
    for (int id = kLookBlue; id <= kLookSilver; ++id)
      looks->AddRadioAction(id, QStringLiteral("Look %1").arg(id));
    bar.TabRow()->AddButton(kHelp, QStringLiteral("Help"), u'H');

    // The value is read inside the handler, while the signal is being delivered, so valueSeen
    // shows whether the element had already taken its new value when it fired.
    QObject::connect(&bar, &RibbonBar::CommandTriggered, [this](int id) {
      fired.append(id);
      valueSeen.append(readValue());
    });
    // The bar is shown at its preferred height and waited on until it is exposed, so clicks, key
    // events and grab work on real geometry.
    bar.resize(900, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
  }

  // Switches to the category that contains the element, so mouse events reach a visible widget.
  // Elements outside every category, such as quick-access and tab-row ones, leave the current
  // category as it is.
  template <class T>
  T* Show(int id) {
    T* element = bar.Find<T>(id);
    for (int i = 0; i < bar.Categories().size(); ++i)
      if (bar.Categories()[i]->isAncestorOf(element)) bar.SetCurrentCategory(i);
    return element;
  }
};

}  // namespace

// The generic ribbon widgets driven as a user would: each element fires its command once, with
// its new value readable, and the bar reaches every element of an id.
class RibbonTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // className is the full class name from the meta-object, namespace included. Group and tab-row
  // buttons are expected to be plain RibbonButton objects.
  void findsEveryKindById_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::newRow("large button") << int(kGrid) << "pictavo::ribbon::RibbonButton";
    QTest::newRow("spin edit") << int(kRows) << "pictavo::ribbon::RibbonEdit";
    QTest::newRow("combo") << int(kSize) << "pictavo::ribbon::RibbonComboBox";
    QTest::newRow("font combo") << int(kFont) << "pictavo::ribbon::RibbonFontComboBox";
    QTest::newRow("slider") << int(kMargin) << "pictavo::ribbon::RibbonSlider";
    QTest::newRow("check box") << int(kTransparent) << "pictavo::ribbon::RibbonCheckBox";
    QTest::newRow("colour button") << int(kPageColor) << "pictavo::ribbon::RibbonColorButton";
    QTest::newRow("gallery") << int(kPattern) << "pictavo::ribbon::RibbonGalleryButton";
    QTest::newRow("group button") << int(kItalic) << "pictavo::ribbon::RibbonButton";
    QTest::newRow("tab-row button") << int(kHelp) << "pictavo::ribbon::RibbonButton";
  }
  void findsEveryKindById() {
    QFETCH(int, id);
    QFETCH(QString, className);
    Ribbon r;
    QWidget* element = r.bar.Find<QWidget>(id);
    QVERIFY(element);
    QCOMPARE(QString::fromLatin1(element->metaObject()->className()), className);
  }

  // kGrid exists but is not an edit, so Find must return null for the wrong type. FindAction also
  // reaches a submenu action that was only given its id through setData.
  void findAnswersNullForAWrongTypeOrId() {
    Ribbon r;
    QVERIFY(!r.bar.Find<RibbonEdit>(kGrid));
    QVERIFY(!r.bar.Find<QWidget>(4242));
    QVERIFY(!r.bar.FindAction(4242));
    QCOMPARE(r.bar.FindAction(kSave)->text(), QStringLiteral("Save as image"));
    QCOMPARE(r.bar.Find<QAction>(kQuickPrint)->text(), QStringLiteral("&Quick Print"));
  }

  // A single ampersand marks an access key and is dropped; a doubled one is shown as one
  // ampersand.
  void accessKeyMarksAreNotShown_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Page Color"
                           << "Page Color";
    QTest::newRow("access key") << "&More Colors..."
                                << "More Colors...";
    QTest::newRow("doubled ampersand") << "Black && White"
                                       << "Black & White";
  }
  void accessKeyMarksAreNotShown() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The button is built with no parent and image index -1, which is enough to read its text.
    RibbonButton button(1, text, -1, RibbonButton::Size::Small, nullptr);
    QCOMPARE(button.ShownText(), shown);
  }

  void buttonsFireOnceAndDoNotToggleThemselves() {
    Ribbon r;
    RibbonButton* grid = r.Show<RibbonButton>(kGrid);
    // The button stays unchecked after the click: only SetCommandChecked changes its state.
    r.bar.SetCommandChecked(kGrid, false);
    QTest::mouseClick(grid, Qt::LeftButton);
    QCOMPARE(r.fired, QList<int>{kGrid});
    QVERIFY(!grid->isChecked());  // the update rule decides
    QTest::mouseClick(r.bar.Find<RibbonButton>(kBold), Qt::LeftButton);
    // The quick-access copy fires the same kGrid id as the panel button, so the order is Grid,
    // Bold, Grid.
    r.bar.QuickAccess()->findChild<RibbonButton*>()->click();
    QCOMPARE(r.fired, (QList<int>{kGrid, kBold, kGrid}));
  }

  void editCommits_data() {
    QTest::addColumn<QString>("typed");  // replaces the text when not empty
    QTest::addColumn<int>("key");        // Enter, Up or Down; 0 for leaving the edit
    QTest::addColumn<int>("fires");
    QTest::addColumn<QString>("text");
    // Worked cases: Up from "4" gives "5". Down at "1" stays "1". Up on "150" clamps to the
    // maximum "100". Up on unreadable "x" gives the minimum "1". Leaving the edit fires only when
    // the text changed.
    QTest::newRow("Enter on the unchanged text") << "" << int(Qt::Key_Return) << 1 << "4";
    QTest::newRow("typed then Enter") << "17" << int(Qt::Key_Return) << 1 << "17";
    QTest::newRow("free text is kept") << "abc" << int(Qt::Key_Enter) << 1 << "abc";
    QTest::newRow("spin up") << "" << int(Qt::Key_Up) << 1 << "5";
    QTest::newRow("spin down") << "" << int(Qt::Key_Down) << 1 << "3";
    QTest::newRow("spin stops at the minimum") << "1" << int(Qt::Key_Down) << 1 << "1";
    QTest::newRow("spin brings a big number into range") << "150" << int(Qt::Key_Up) << 1 << "100";
    QTest::newRow("spin on unreadable text gives the minimum")
        << "x" << int(Qt::Key_Up) << 1 << "1";
    QTest::newRow("leaving with a changed text") << "9" << 0 << 1 << "9";
    QTest::newRow("leaving unchanged is silent") << "" << 0 << 0 << "4";
  }
  void editCommits() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, fires);
    QFETCH(QString, text);
    Ribbon r;
    RibbonEdit* edit = r.Show<RibbonEdit>(kRows);
    QCOMPARE(edit->RangeMin(), 1);
    QCOMPARE(edit->RangeMax(), 100);
    r.readValue = [edit] { return edit->Text(); };
    QAbstractSpinBox* box = edit->Control();
    if (!typed.isEmpty()) {
      // The line edit is cleared first, so the typed text replaces "4" rather than being added to
      // it.
      box->findChild<QLineEdit*>()->clear();
      QTest::keyClicks(box, typed);
    }
    QVERIFY(r.fired.isEmpty());  // typing alone commits nothing
    if (key) {
      QTest::keyClick(box, Qt::Key(key));
    } else {
      // The focus-out event is sent straight to the spin box, so the edit sees the user leave it
      // without focus really moving.
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QCoreApplication::sendEvent(box, &out);
    }
    QCOMPARE(r.fired.size(), fires);
    QCOMPARE(edit->Text(), text);
    // The value read while the command fired must already be the final text, so the commit happens
    // before the signal.
    if (fires) QCOMPARE(r.valueSeen.first(), text);
  }

  // The Width edit was made without a spin, so Up neither changes "800" nor fires.
  void plainEditHasNoSpin() {
    Ribbon r;
    RibbonEdit* width = r.Show<RibbonEdit>(kWidth);
    QTest::keyClick(width->Control(), Qt::Key_Up);
    QVERIFY(r.fired.isEmpty());
    QCOMPARE(width->Text(), QStringLiteral("800"));
  }

  void comboChoiceFiresOnce() {
    Ribbon r;
    RibbonComboBox* combo = r.Show<RibbonComboBox>(kSize);
    r.readValue = [combo] { return combo->Text(); };
    QComboBox* box = combo->Control();
    // The popup opens asynchronously, hence the wait. The click lands on row 1, "16", which must
    // fire once with "16" already readable.
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    QCOMPARE(r.fired, QList<int>{kSize});
    QCOMPARE(r.valueSeen, QList<QString>{QStringLiteral("16")});
    QCOMPARE(combo->SelectedIndex(), 1);
  }

  void comboEditBoxFiresOnceOnEnter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    // Typing an item's text selects that item. Text that is no item, "25", fires as typed and
    // leaves the selection at 3, the "32" from the constructor. Enter on unchanged text fires
    // "32".
    QTest::newRow("an item's text selects it") << "24" << 2;
    QTest::newRow("another text is kept as typed") << "25" << 3;
    QTest::newRow("Enter on the unchanged text") << "" << 3;
  }
  void comboEditBoxFiresOnceOnEnter() {
    QFETCH(QString, typed);
    QFETCH(int, index);
    Ribbon r;
    RibbonComboBox* combo = r.Show<RibbonComboBox>(kSize);
    r.readValue = [combo] { return combo->Text(); };
    QLineEdit* edit = combo->Control()->lineEdit();
    if (!typed.isEmpty()) {
      edit->clear();
      QTest::keyClicks(edit, typed);
    }
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(r.fired, QList<int>{kSize});
    QCOMPARE(r.valueSeen.first(), typed.isEmpty() ? QStringLiteral("32") : typed);
    QCOMPARE(combo->SelectedIndex(), index);
  }

  // A narrow box still opens a list wide enough to read every item, and the box shows the
  // start of the chosen item, not its end.
  void comboListFitsItsLongestItem() {
    // This combo stands alone with no ribbon, so only its own list and line edit are checked.
    RibbonComboBox combo(kSize, QStringLiteral("Predefine:"), 108, true);
    const QStringList items{QStringLiteral("Desktop Wallpaper"), QStringLiteral("1600 x 1600 (1:1)"),
                            QStringLiteral("A4 portrait at 300 dpi, 2480 x 3508")};
    for (const QString& item : items) combo.AddItem(item);
    combo.SelectItem(2);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QLineEdit* edit = combo.Control()->lineEdit();
    // Cursor position 0 means the box shows the start of the long chosen item.
    QCOMPARE(edit->cursorPosition(), 0);
    QComboBox* box = combo.Control();
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    int widest = 0;
    // The widest item is measured with the list's own font, and the viewport must be at least that
    // wide.
    for (const QString& item : items) widest = qMax(widest, view->fontMetrics().horizontalAdvance(item));
    QVERIFY2(view->viewport()->width() >= widest,
             qPrintable(QStringLiteral("%1 < %2").arg(view->viewport()->width()).arg(widest)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    QCOMPARE(combo.SelectedIndex(), 1);
    QCOMPARE(edit->cursorPosition(), 0);
  }

  void comboSelectByText() {
    Ribbon r;
    RibbonComboBox* combo = r.bar.Find<RibbonComboBox>(kSize);
    // SelectByText returns false for text that is no item and then leaves the selection where it
    // was.
    QVERIFY(combo->SelectByText(QStringLiteral("16")));
    QCOMPARE(combo->SelectedIndex(), 1);
    QVERIFY(!combo->SelectByText(QStringLiteral("17")));
    QCOMPARE(combo->SelectedIndex(), 1);
    QVERIFY(r.fired.isEmpty());  // selecting from code is not a command
  }

  void comboListReportsTheItemUnderThePointer() {
    Ribbon r;
    RibbonComboBox* combo = r.Show<RibbonComboBox>(kSize);
    // Each emission carries the id and an item index. Hovering row 2 reports (kSize, 2), and
    // closing the list reports (kSize, kListClosed).
    QSignalSpy highlighted(&r.bar, &RibbonBar::ListItemHighlighted);
    QComboBox* box = combo->Control();
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(2, 0)).center());
    QTRY_VERIFY(!highlighted.isEmpty());
    QCOMPARE(highlighted.last(), (QList<QVariant>{int(kSize), 2}));
    box->hidePopup();
    QTRY_COMPARE(highlighted.last(), (QList<QVariant>{int(kSize), kListClosed}));
    QVERIFY(r.fired.isEmpty());
  }

  void fontComboSelectsAFamily() {
    Ribbon r;
    RibbonFontComboBox* fonts = r.bar.Find<RibbonFontComboBox>(kFont);
    // The list depends on the fonts installed, so the test is skipped on a machine with none and
    // otherwise picks the last family.
    if (fonts->Count() == 0) QSKIP("no fonts installed");
    const QString family = fonts->ItemText(fonts->Count() - 1);
    QVERIFY(fonts->SelectFont(family));
    QCOMPARE(fonts->Family(), family);
    QVERIFY(r.fired.isEmpty());
  }

  void sliderFiresForUserMovesOnly() {
    Ribbon r;
    RibbonSlider* slider = r.Show<RibbonSlider>(kMargin);
    r.readValue = [slider] { return QString::number(slider->Position()); };
    // Setting the position from code is silent. Right then steps 40 to 41 and End jumps to the
    // maximum 100, and each key fires once with the new position.
    slider->SetPosition(40);
    QVERIFY(r.fired.isEmpty());
    QTest::keyClick(slider->Control(), Qt::Key_Right);
    QTest::keyClick(slider->Control(), Qt::Key_End);
    QCOMPARE(r.fired, (QList<int>{kMargin, kMargin}));
    QCOMPARE(r.valueSeen, (QList<QString>{QStringLiteral("41"), QStringLiteral("100")}));
  }

  void checkBoxFiresAndWaitsForTheUpdateRule() {
    Ribbon r;
    RibbonCheckBox* box = r.Show<RibbonCheckBox>(kTransparent);
    // The click fires but does not check the box. After SetCommandChecked(true), a second click
    // fires again and the box stays checked until the update rule changes it.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(r.fired, QList<int>{kTransparent});
    QVERIFY(!box->IsChecked());
    r.bar.SetCommandChecked(kTransparent, true);
    QVERIFY(box->IsChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->IsChecked());
    QCOMPARE(r.fired.size(), 2);
  }

  void colourChoice_data() {
    QTest::addColumn<int>("group");  // -1: the automatic entry
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("color");
    // White at theme index 0 is an ordinary colour, distinct from kAutomaticColor. Choosing
    // automatic leaves EffectiveColor at 0xFFFFFFFF, the automatic colour set in the constructor.
    QTest::newRow("theme blue") << 0 << 2 << 0x4F81BD;
    QTest::newRow("white is a colour, not automatic") << 0 << 0 << 0xFFFFFF;
    QTest::newRow("standard red") << 1 << 1 << 0xFF1418;
    QTest::newRow("automatic") << -1 << 0 << int(RibbonColorButton::kAutomaticColor);
  }
  void colourChoice() {
    QFETCH(int, group);
    QFETCH(int, index);
    QFETCH(int, color);
    Ribbon r;
    RibbonColorButton* button = r.Show<RibbonColorButton>(kPageColor);
    r.readValue = [button] { return QString::number(button->Color()); };
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(r.fired.isEmpty());  // opening the palette is not a choice
    QFrame* popup = button->Popup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    if (group < 0) {
      QTest::mouseClick(popup->findChild<RibbonButton*>(QStringLiteral("automaticColor")),
                        Qt::LeftButton);
    } else {
      // The popup's item grids are found in group order, so index 0 is Theme Colors and index 1 is
      // Standard Colors.
      RibbonItemGrid* grid = popup->findChildren<RibbonItemGrid*>().at(group);
      QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(index).center());
    }
    QCOMPARE(r.fired, QList<int>{kPageColor});
    QCOMPARE(r.valueSeen.first(), QString::number(color));
    QCOMPARE(button->Color(), color);
    // After a choice the popup goes away, and Popup then returns null.
    QTRY_VERIFY(!button->Popup());
    if (group < 0) QCOMPARE(button->EffectiveColor(), 0xFFFFFFFFu);
  }

  void hoveringASwatchReportsItsColour() {
    Ribbon r;
    RibbonColorButton* button = r.Show<RibbonColorButton>(kPageColor);
    QList<QPair<int, QRgb>> seen;
    // The button is the context object, and each highlight records the index with the colour the
    // button reports for it.
    connect(&r.bar, &RibbonBar::ListItemHighlighted, button, [&](int id, int index) {
      QCOMPARE(id, int(kPageColor));
      seen.append({index, button->HighlightedColor()});
    });
    button->ShowPopup();
    QTRY_VERIFY(button->Popup()->isVisible());
    const QList<RibbonItemGrid*> grids = button->Popup()->findChildren<RibbonItemGrid*>();
    QTest::mouseMove(grids[1], grids[1]->CellRect(1).center());
    QTRY_VERIFY(!seen.isEmpty());
    // Index 1 of the second group is swatch 4 of all.
    QCOMPARE(seen.last(), (QPair<int, QRgb>{4, 0xFFFF1418u}));
    // Leaving the grid reports index -1, and hovering never changes the chosen colour 0x4F81BD.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(grids[1], &leave);
    QCOMPARE(seen.last().first, -1);
    QVERIFY(r.fired.isEmpty());  // hovering chooses nothing
    QCOMPARE(button->Color(), 0x4F81BD);
  }

  void galleryItemChoice() {
    Ribbon r;
    RibbonGalleryButton* gallery = r.Show<RibbonGalleryButton>(kPattern);
    r.readValue = [gallery] { return QString::number(gallery->SelectedItem()); };
    QSignalSpy highlighted(&r.bar, &RibbonBar::ListItemHighlighted);
    // The first click only opens the popup. The 8 items were added in the constructor, and
    // hovering cell 5 reports (kPattern, 5).
    QTest::mouseClick(gallery, Qt::LeftButton);
    QVERIFY(r.fired.isEmpty());
    QTRY_VERIFY(gallery->Popup() && gallery->Popup()->isVisible());
    RibbonItemGrid* grid = gallery->Popup()->findChild<RibbonItemGrid*>();
    QCOMPARE(grid->Count(), 8);
    QTest::mouseMove(grid, grid->CellRect(5).center());
    QTRY_COMPARE(highlighted.last(), (QList<QVariant>{int(kPattern), 5}));
    // The pointer went from the button to the popup, which held it: the button never saw it
    // leave, yet is not left highlighted once the popup is gone.
    gallery->setAttribute(Qt::WA_UnderMouse, true);
    // The cursor is moved onto cell 5, so the click and the under-mouse check match where the
    // pointer really is.
    QCursor::setPos(grid->mapToGlobal(grid->CellRect(5).center()));
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(5).center());
    QCOMPARE(r.fired, QList<int>{kPattern});
    QCOMPARE(r.valueSeen, QList<QString>{QStringLiteral("5")});
    QTRY_VERIFY(!gallery->Popup());
    QVERIFY(!gallery->underMouse());
  }

  // With no items the gallery acts like a button: one click fires kDelete and no popup is made.
  void galleryWithoutItemsIsAPlainButton() {
    Ribbon r;
    RibbonGalleryButton* del = r.Show<RibbonGalleryButton>(kDelete);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(r.fired, QList<int>{kDelete});
    QVERIFY(!del->Popup());
  }

  void menuActionsFire_data() {
    QTest::addColumn<int>("id");
    QTest::newRow("application menu") << int(kSave);
    QTest::newRow("its submenu") << int(kQuickPrint);
    QTest::newRow("a radio item of a tab-row menu") << int(kLookSilver);
  }
  void menuActionsFire() {
    QFETCH(int, id);
    Ribbon r;
    // Triggering the action directly checks that application-menu, submenu and radio actions all
    // reach CommandTriggered with the id stored in their data.
    r.bar.FindAction(id)->trigger();
    QCOMPARE(r.fired, QList<int>{id});
  }

  void actionsAddedLaterFireToo() {
    Ribbon r;
    // An action added after the ribbon was built, with 777 as its data, must still be found and
    // fire.
    QMenu* more = r.bar.ApplicationButton()->Menu()->addMenu(QStringLiteral("More"));
    more->addAction(QStringLiteral("Late"))->setData(777);
    r.bar.FindAction(777)->trigger();
    QCOMPARE(r.fired, QList<int>{777});
  }

  // Clicking the application button only opens its menu and fires nothing.
  void applicationButtonOpensItsMenu() {
    Ribbon r;
    QTest::mouseClick(r.bar.ApplicationButton(), Qt::LeftButton);
    QTRY_VERIFY(r.bar.ApplicationButton()->Menu()->isVisible());
    QVERIFY(r.fired.isEmpty());
    r.bar.ApplicationButton()->Menu()->close();
  }

  void enableAndCheckReachEveryElementOfAnId() {
    Ribbon r;
    // FindAll returns widgets only, so the menu action is not in the count of 2. SetCommandEnabled
    // and SetCommandChecked must still reach that action too.
    QAction* menuGrid = r.bar.ApplicationButton()->AddAction(kGrid, QStringLiteral("Grid"));
    const QList<QWidget*> grids = r.bar.FindAll(kGrid);
    QCOMPARE(grids.size(), 2);  // the panel's button and the quick-access one
    r.bar.SetCommandEnabled(kGrid, false);
    for (QWidget* element : grids) QVERIFY(!element->isEnabled());
    QVERIFY(!menuGrid->isEnabled());
    r.bar.SetCommandChecked(kGrid, true);
    for (QWidget* element : grids) QVERIFY(qobject_cast<QAbstractButton*>(element)->isChecked());
    QVERIFY(menuGrid->isChecked());
    r.bar.SetCommandEnabled(kGrid, true);
    for (QWidget* element : grids) QVERIFY(element->isEnabled());
    // Other ids are untouched.
    QVERIFY(!r.bar.Find<RibbonButton>(kSmall)->isChecked());
  }

  // Disabled elements must fire nothing, whether clicked or stepped with Up.
  void disabledElementsDoNotFire() {
    Ribbon r;
    r.bar.SetCommandEnabled(kGrid, false);
    r.bar.SetCommandEnabled(kRows, false);
    QTest::mouseClick(r.Show<RibbonButton>(kGrid), Qt::LeftButton);
    QTest::keyClick(r.bar.Find<RibbonEdit>(kRows)->Control(), Qt::Key_Up);
    QVERIFY(r.fired.isEmpty());
  }

  // The radio actions are exclusive: checking Silver unchecks Blue.
  void radioItemsFollowSetCommandChecked() {
    Ribbon r;
    r.bar.SetCommandChecked(kLookBlue, true);
    r.bar.SetCommandChecked(kLookSilver, true);
    QVERIFY(r.bar.FindAction(kLookSilver)->isChecked());
    QVERIFY(!r.bar.FindAction(kLookBlue)->isChecked());
  }

  void imageIndexSwitchRedrawsTheIcon_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("iconCentreY");
    // For the large button the pixel sampled is 4 + 16 down, the middle of a 32-pixel image 4
    // pixels from the top. For the small button it is 3 + 8 across, the middle of a 16-pixel image
    // 3 pixels in.
    QTest::newRow("large") << int(kGrid) << 4 + 16;
    QTest::newRow("small") << int(kSmall) << -1;  // -1: the middle of the row
  }
  void imageIndexSwitchRedrawsTheIcon() {
    QFETCH(int, id);
    QFETCH(int, iconCentreY);
    Ribbon r;
    RibbonButton* button = r.Show<RibbonButton>(id);
    const bool large = button->ButtonSize() == RibbonButton::Size::Large;
    const QPoint centre =
        large ? QPoint(button->width() / 2, iconCentreY) : QPoint(3 + 8, button->height() / 2);
    const int before = button->ImageIndex();
    // The sampled pixel must match the strip colour of the current index, before and after
    // switching to image 3, so the icon is drawn again.
    QCOMPARE(button->grab().toImage().pixel(centre), StripColor(before));
    button->SetImageIndex(3);
    QCOMPARE(button->ImageIndex(), 3);
    QCOMPARE(button->grab().toImage().pixel(centre), StripColor(3));
  }

  void smallElementsStackThreeToAColumn() {
    RibbonCategory category(QStringLiteral("C"), u'C');
    RibbonPanel* panel = category.AddPanel(QStringLiteral("Panel"));
    RibbonButton* large = panel->AddLargeButton(1, QStringLiteral("Large"), -1);
    QList<QWidget*> small;
    // Four check boxes follow one large button. The first three must share a column right of it
    // from top to bottom, the fourth starts a new column level with the first, and the large
    // button must be taller than two small ones.
    for (int id = 2; id <= 5; ++id) small.append(panel->AddCheckBox(id, QStringLiteral("Box")));
    category.resize(600, 96);
    category.show();
    QVERIFY(QTest::qWaitForWindowExposed(&category));
    QCOMPARE(small[0]->x(), small[1]->x());
    QCOMPARE(small[1]->x(), small[2]->x());
    QVERIFY(small[0]->y() < small[1]->y() && small[1]->y() < small[2]->y());
    QVERIFY(small[0]->x() > large->geometry().right());
    QVERIFY(small[3]->x() > small[0]->x());
    QCOMPARE(small[3]->y(), small[0]->y());
    QVERIFY(large->height() > 2 * small[0]->height());
  }

  // Alt shows the letters of the tabs; a tab's letter opens it and shows a letter on every
  // element of it, painted where the user sees them.
  void keyTipsOpenACategoryThenAButton() {
    Ribbon r;
    QSignalSpy changed(&r.bar, &RibbonBar::CurrentCategoryChanged);
    RibbonKeyTips* tips = r.bar.KeyTips();
    // A lone Alt shows one letter for each of F, S, P, Y and H: the application button, the two
    // categories, the tab-row menu and Help.
    QTest::keyClick(&r.bar, Qt::Key_Alt);
    QVERIFY(tips->IsShowing());
    QVERIFY(tips->isVisible());
    const QString tabLetters = tips->Letters();
    for (QChar letter : QStringLiteral("FSPYH"))
      QVERIFY2(tabLetters.contains(letter), qPrintable(tabLetters));
    // P switches to Page exactly once, and the tips stay up with letters for that category's
    // elements.
    QTest::keyClick(&r.bar, Qt::Key_P);
    QCOMPARE(r.bar.CurrentCategory()->Name(), QStringLiteral("Page"));
    QCOMPARE(changed.size(), 1);
    QVERIFY(tips->isVisible());
    // Combo, font combo, slider, colour button, pattern and delete: one letter each, the given
    // one kept.
    const QString letters = tips->Letters();
    // Six distinct letters. The Delete gallery keeps its given D, and the combo takes P from its
    // label "Predefine:".
    QCOMPARE(letters.size(), 6);
    QCOMPARE(QSet<QChar>(letters.begin(), letters.end()).size(), 6);
    RibbonGalleryButton* del = r.bar.Find<RibbonGalleryButton>(kDelete);
    QCOMPARE(tips->LetterOf(del), QChar(u'D'));
    QCOMPARE(tips->LetterOf(r.bar.Find<RibbonComboBox>(kSize)), QChar(u'P'));  // "Predefine:"
    // The badge under the Delete button is painted over the panel.
    const QImage tipped = r.bar.grab().toImage();
    tips->hide();
    const QImage plain = r.bar.grab().toImage();
    tips->show();
    const QPoint anchor = del->mapTo(&r.bar, QPoint(del->width() / 2, del->height()));
    int changedPixels = 0;
    for (int y = anchor.y() - 4; y < anchor.y() + 12; ++y)
      for (int x = anchor.x() - 8; x < anchor.x() + 8; ++x)
        if (tipped.pixel(x, y) != plain.pixel(x, y)) ++changedPixels;
    QVERIFY2(changedPixels > 40, qPrintable(QString::number(changedPixels)));
    // D fires kDelete and closes the key tips.
    QTest::keyClick(&r.bar, Qt::Key_D);
    QCOMPARE(r.fired, QList<int>{kDelete});
    QVERIFY(!tips->IsShowing());
    QVERIFY(!tips->isVisible());
  }

  // An edit's letter puts the keyboard in the edit with its text selected, ready to type over.
  void keyTipOfAnEditFocusesIt() {
    Ribbon r;
    // The window must be active, or the letter could not move keyboard focus into the edit.
    r.bar.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&r.bar));
    RibbonEdit* rows = r.bar.Find<RibbonEdit>(kRows);
    QTest::keyClick(&r.bar, Qt::Key_Alt);
    QTest::keyClick(&r.bar, Qt::Key_S);
    const QChar letter = r.bar.KeyTips()->LetterOf(rows);
    // The letter for Row comes from its label "Row:". Pressing it focuses the spin box with "4"
    // selected and fires nothing.
    QCOMPARE(letter, QChar(u'R'));  // from "Row:"
    QTest::keyClick(&r.bar, letter.toLatin1());
    QTRY_VERIFY(rows->Control()->hasFocus());
    QCOMPARE(rows->Control()->findChild<QLineEdit*>()->selectedText(), QStringLiteral("4"));
    QVERIFY(r.fired.isEmpty());
  }

  void keyTipsStayAwayFromAltCombinations() {
    Ribbon r;
    QTest::keyPress(&r.bar, Qt::Key_Alt);
    // Alt pressed together with X is a shortcut, so releasing Alt must not show tips. A lone Alt
    // afterwards does show them, and Escape hides them again.
    QTest::keyClick(&r.bar, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(&r.bar, Qt::Key_Alt);
    QVERIFY(!r.bar.KeyTips()->IsShowing());
    QTest::keyClick(&r.bar, Qt::Key_Alt);
    QVERIFY(r.bar.KeyTips()->IsShowing());
    QTest::keyClick(&r.bar, Qt::Key_Escape);
    QVERIFY(!r.bar.KeyTips()->IsShowing());
    QTest::keyClick(&r.bar, Qt::Key_P);  // no longer a key tip
    // Once the tips are hidden, P is an ordinary key, so the current category stays Style.
    QCOMPARE(r.bar.CurrentCategory()->Name(), QStringLiteral("Style"));
  }

  void keyTipOpensTheApplicationMenu() {
    Ribbon r;
    QTest::keyClick(&r.bar, Qt::Key_Alt);
    // F is the application button's letter, and pressing it opens the application menu.
    QTest::keyClick(&r.bar, Qt::Key_F);
    QTRY_VERIFY(r.bar.ApplicationButton()->Menu()->isVisible());
    r.bar.ApplicationButton()->Menu()->close();
  }
};

PICTAVO_TEST(RibbonTest);
#include "ribbon_test.moc"
