/*
 * Drives the Text category of the ribbon by emitting the bar's CommandTriggered and
 * ListItemHighlighted signals, as its controls would. Each test checks both the selected
 * CTextPanel and what the ribbon shows. Editor wires a RibbonBar and a CPictavoView in an
 * off-screen window, connects highlights to the view's live preview, and selects one new "Hello"
 * text. Button images come in off/on pairs seven apart, for example bold 2/9, italic 3/10, left
 * 6/13, centre 7/14 and right 8/15.
 */
#include "shell/commandids.h"
#include "shell/pictavoribbon.h"
#include "shell/pictavoview.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribboncommands.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbonitemgrid.h"
#include "shell/ribbon/ribbonfontcombobox.h"
#include "shell/ribbon/ribbonslider.h"
#include "support/testregistry.h"
#include "text/ajtext.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace pictavo;
using namespace pictavo::ribbon;

namespace {

// The ribbon and the view as the main window joins them, with one text selected.
struct Editor {
  // BuildPictavoRibbon runs before SetRibbon so the view gets a filled bar. UpdateCommandStates
  // comes last so enable states reflect the text just selected.
  Editor() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(bar);
    layout->addWidget(view);
    BuildPictavoRibbon(*bar, QSize(800, 600));
    view->SetRibbon(bar);
    QObject::connect(bar, &RibbonBar::ListItemHighlighted, view, &CPictavoView::OnLivePreview);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1000, 800);
    window.show();
    QCoreApplication::processEvents();
    text = canvas().AppendText(QStringLiteral("Hello"));
    canvas().selectedText = text;
    canvas().ShowTextOverlay();
    view->UpdateCommandStates();
  }
  // Puts the background switch back off and the shadow switch on, the starting states that
  // switchesEnableTheirControls checks.
  ~Editor() {
    canvas().collage.textBackgroundOn = 0;
    canvas().ApplyTextBackgroundOn();
    canvas().collage.textShadowOn = 1;
    canvas().ApplyTextShadowOn();
  }
  Canvas& canvas() { return view->GetCanvas(); }
  // Acts as if the control with this id had been used.
  void Fire(int id) { Q_EMIT bar->CommandTriggered(id); }
  bool Enabled(int id) { return bar->Find<QWidget>(id)->isEnabled(); }
  int Image(int id) { return bar->Find<RibbonButton>(id)->ImageIndex(); }

  QWidget window;
  // Both widgets are children of window and are deleted with it.
  RibbonBar* bar = new RibbonBar(&window);
  CPictavoView* view = new CPictavoView(&window);
  CTextPanel* text = nullptr;
};

}  // namespace

// The Text category of the ribbon acting on the selected text.
class TextCommandsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The font box may show Liberation Sans or Arial; either is accepted. The size list has 25
  // entries and starts at 32.
  void categoryStartsWithTheDefaults() {
    Editor e;
    QVERIFY(e.bar->Find<RibbonFontComboBox>(ID_COMBO_FONT)->Family().contains(QStringLiteral("Liberation Sans")) ||
            e.bar->Find<RibbonFontComboBox>(ID_COMBO_FONT)->Family() == QStringLiteral("Arial"));
    QCOMPARE(e.bar->Find<RibbonComboBox>(ID_TEXT_SIZE)->Text(), QStringLiteral("32"));
    QCOMPARE(e.bar->Find<RibbonComboBox>(ID_TEXT_SIZE)->Count(), 25);
    QCOMPARE(e.bar->Find<RibbonSlider>(ID_SLIDER_TXT_OPAQUE)->Position(), 80);
    QCOMPARE(e.bar->Find<RibbonColorButton>(ID_TXT_SHADOW_COLOR)->EffectiveColor(), QRgb(0xFF787878));
    for (const int id : {ID_TEXT_BOLD, ID_TEXT_ITALIC, ID_TEXT_UNDERLINE, ID_TEXT_STRIKEOUT,
                         ID_TEXT_ALIGN_LEFT, ID_TEXT_ALIGN_CENTER, ID_TEXT_ALIGN_RIGHT}) {
      QVERIFY(e.bar->Find<RibbonButton>(id));
    }
  }

  // Bold widens the box, and the overlay frame's right edge follows the new box edge truncated to
  // int. A second press restores the exact regular box.
  void boldTwiceGivesBackTheRegularBox() {
    Editor e;
    const FloatRect regular = e.text->box;
    e.Fire(ID_TEXT_BOLD);
    QCOMPARE(e.text->bold, 1);
    QCOMPARE(e.Image(ID_TEXT_BOLD), 9);
    QVERIFY(e.text->box.width > regular.width);
    // The overlay must be resized along with the text, not only the model.
    QCOMPARE(e.canvas().textOverlay->frameRect.right, int(e.text->box.x + e.text->box.width));
    e.Fire(ID_TEXT_BOLD);
    QCOMPARE(e.text->bold, 0);
    QCOMPARE(e.Image(ID_TEXT_BOLD), 2);
    QCOMPARE(e.text->box, regular);
  }

  void styleButtons_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("onImage");
    // With only one style on, StyleBits equals that style's bit. Each "on" image is the "off"
    // image plus 7.
    QTest::newRow("italic") << int(ID_TEXT_ITALIC) << 2 << 10;
    QTest::newRow("underline") << int(ID_TEXT_UNDERLINE) << 4 << 11;
    QTest::newRow("strikeout") << int(ID_TEXT_STRIKEOUT) << 8 << 12;
  }
  void styleButtons() {
    QFETCH(int, id);
    QFETCH(int, bit);
    QFETCH(int, onImage);
    Editor e;
    e.Fire(id);
    QCOMPARE(e.text->StyleBits(), bit);
    QCOMPARE(e.Image(id), onImage);
  }

  // Alignment is 0 left, 1 centre, 2 right. Pressing centre while centre is already on keeps
  // alignment 1 but shows the button off (image 7). Changing alignment never moves or resizes the
  // box.
  void alignCentreTwiceKeepsCentreAndShowsItOff() {
    Editor e;
    const FloatRect box = e.text->box;
    e.Fire(ID_TEXT_ALIGN_CENTER);
    QCOMPARE(e.text->alignment, 1);
    QCOMPARE(e.Image(ID_TEXT_ALIGN_CENTER), 14);
    QCOMPARE(e.Image(ID_TEXT_ALIGN_LEFT), 6);
    e.Fire(ID_TEXT_ALIGN_RIGHT);
    QCOMPARE(e.text->alignment, 2);
    QCOMPARE(e.Image(ID_TEXT_ALIGN_RIGHT), 15);
    QCOMPARE(e.Image(ID_TEXT_ALIGN_CENTER), 7);
    e.Fire(ID_TEXT_ALIGN_CENTER);
    e.Fire(ID_TEXT_ALIGN_CENTER);
    QCOMPARE(e.text->alignment, 1);
    QCOMPARE(e.Image(ID_TEXT_ALIGN_CENTER), 7);
    QCOMPARE(e.text->box, box);
  }

  // Going from 32 to 72 scales the width by about 2.25, above the 1.8 checked. Text that is not a
  // number leaves the size at 72.
  void sizeListSetsTheSize() {
    Editor e;
    const float width = e.text->box.width;
    e.bar->Find<RibbonComboBox>(ID_TEXT_SIZE)->SelectByText(QStringLiteral("72"));
    e.Fire(ID_TEXT_SIZE);
    QCOMPARE(e.text->fontSize, 72);
    QVERIFY(e.text->box.width > width * 1.8);
    e.bar->Find<RibbonComboBox>(ID_TEXT_SIZE)->Control()->setEditText(QStringLiteral("big"));
    e.Fire(ID_TEXT_SIZE);
    QCOMPARE(e.text->fontSize, 72);
  }

  void fontListSetsTheFamily() {
    Editor e;
    auto* fonts = e.bar->Find<RibbonFontComboBox>(ID_COMBO_FONT);
    QVERIFY(fonts->SelectFont(QStringLiteral("Liberation Serif")));
    e.Fire(ID_COMBO_FONT);
    QCOMPARE(e.text->fontName, QStringLiteral("Liberation Serif"));
  }

  // The lists preview the entry under the pointer, also while the pointer is off the entries;
  // a list that closes without a choice puts back the value from before the preview, a box
  // resized by hand too.
  void listsPreviewWhileThePointerRests() {
    // The box is widened by hand first to show that closing a list restores this resized box, not
    // a freshly measured one.
    Editor e;
    e.text->box.width += 40;
    const FloatRect resized = e.text->box;
    auto* sizes = e.bar->Find<RibbonComboBox>(ID_TEXT_SIZE);
    // The last entry of the size list is 96.
    Q_EMIT e.bar->ListItemHighlighted(ID_TEXT_SIZE, sizes->Count() - 1);
    QCOMPARE(e.text->fontSize, 96);
    Q_EMIT e.bar->ListItemHighlighted(ID_TEXT_SIZE, 0);
    QCOMPARE(e.text->fontSize, sizes->ItemText(0).toInt());
    // Index -1 means the pointer is off the entries; the last preview (entry 0) stays.
    Q_EMIT e.bar->ListItemHighlighted(ID_TEXT_SIZE, -1);
    QCOMPARE(e.text->fontSize, sizes->ItemText(0).toInt());
    // Closing without a choice restores 32, the box and the overlay frame.
    Q_EMIT e.bar->ListItemHighlighted(ID_TEXT_SIZE, kListClosed);
    QCOMPARE(e.text->fontSize, 32);
    QCOMPARE(e.text->box, resized);
    QCOMPARE(e.canvas().textOverlay->frameRect.right, int(resized.x + resized.width));

    auto* fonts = e.bar->Find<RibbonFontComboBox>(ID_COMBO_FONT);
    Q_EMIT e.bar->ListItemHighlighted(ID_COMBO_FONT, 0);
    QCOMPARE(e.text->fontName, fonts->ItemText(0));
    Q_EMIT e.bar->ListItemHighlighted(ID_COMBO_FONT, kListClosed);
    QCOMPARE(e.text->fontName, QStringLiteral("Arial"));
    QCOMPARE(e.text->box, resized);
  }

  // A size chosen while a preview is showing must survive the close signal that follows it.
  void aChoiceAfterAPreviewStays() {
    Editor e;
    auto* sizes = e.bar->Find<RibbonComboBox>(ID_TEXT_SIZE);
    Q_EMIT e.bar->ListItemHighlighted(ID_TEXT_SIZE, sizes->Count() - 1);
    sizes->SelectByText(QStringLiteral("72"));
    e.Fire(ID_TEXT_SIZE);
    Q_EMIT e.bar->ListItemHighlighted(ID_TEXT_SIZE, kListClosed);  // closes after the choice
    QCOMPARE(e.text->fontSize, 72);
  }

  // A palette closed with Escape puts back the colour from before its preview; a swatch
  // clicked after a preview is kept.
  void palettesPutBackTheColourWhenClosedWithoutAChoice_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("choose");
    QTest::newRow("text colour, Escape") << int(ID_TEXT_COLOR) << false;
    QTest::newRow("text colour, chosen") << int(ID_TEXT_COLOR) << true;
    QTest::newRow("page colour, Escape") << int(ID_BYN_BK_COLOR) << false;
    QTest::newRow("page colour, chosen") << int(ID_BYN_BK_COLOR) << true;
  }
  void palettesPutBackTheColourWhenClosedWithoutAChoice() {
    QFETCH(int, id);
    QFETCH(bool, choose);
    Editor e;
    // Reads the field that the button under test changes: the text colour or the page background.
    const auto colour = [&] {
      return id == ID_TEXT_COLOR ? e.text->textColor : e.canvas().collage.backgroundColor;
    };
    const QRgb before = colour();
    auto* button = e.bar->Find<RibbonColorButton>(id);
    button->ShowPopup();
    auto* grid = button->Popup()->findChild<RibbonItemGrid*>();
    QVERIFY(grid);
    // A swatch that differs from the colour before.
    int swatch = 0;
    while ((grid->ItemAt(swatch).color.rgb() & 0xFFFFFF) == (before & 0xFFFFFF)) ++swatch;
    const QPoint over = grid->CellRect(swatch).center();
    QMouseEvent move(QEvent::MouseMove, over, grid->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    // The preview is stored opaque, so alpha is forced to 0xFF before comparing.
    const QRgb previewed = 0xFF000000u | grid->ItemAt(swatch).color.rgb();
    QCOMPARE(colour(), previewed);
    if (choose) {
      QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, over);
    } else {
      QTest::keyClick(button->Popup(), Qt::Key_Escape);
    }
    // QTRY_VERIFY runs the event loop until the popup is gone, since it may close later than the
    // click or key.
    QTRY_VERIFY(!button->Popup());
    QCOMPARE(colour(), choose ? previewed : before);
  }

  // Half the page size, half the font size: the caption keeps its share of the page, and the
  // ribbon shows the size it now has.
  void aNewPageSizeScalesTheSelectedCaption() {
    // Halving both page sides halves the font from 32 to 16. The selection survives, and the size
    // box shows 16. Only ID_EDIT_W is fired, after both edits are set.
    Editor e;
    const QSize page = e.canvas().GetPageSize();
    e.bar->Find<RibbonEdit>(ID_EDIT_W)->SetText(QString::number(page.width() / 2));
    e.bar->Find<RibbonEdit>(ID_EDIT_H)->SetText(QString::number(page.height() / 2));
    e.Fire(ID_EDIT_W);
    QCOMPARE(e.canvas().GetPageSize(), page / 2);
    QCOMPARE(e.text->fontSize, 16);
    QCOMPARE(e.canvas().selectedText, e.text);  // the page kept its shape: the window did too
    QCOMPARE(e.bar->Find<RibbonComboBox>(ID_TEXT_SIZE)->Text(), QStringLiteral("16"));
  }

  void coloursBecomeOpaque_data() {
    QTest::addColumn<int>("id");
    QTest::newRow("text") << int(ID_TEXT_COLOR);
    QTest::newRow("background") << int(ID_BUTTON_TEXT_BK_COLOR);
    QTest::newRow("shadow") << int(ID_TXT_SHADOW_COLOR);
  }
  void coloursBecomeOpaque() {
    QFETCH(int, id);
    Editor e;
    // A colour given without alpha (0x123456) must be stored opaque as 0xFF123456.
    e.bar->Find<RibbonColorButton>(id)->SetColor(0x123456);
    e.Fire(id);
    const QRgb expected = 0xFF123456;
    const QRgb stored = id == ID_TEXT_COLOR              ? e.text->textColor
                        : id == ID_BUTTON_TEXT_BK_COLOR ? e.text->backColor
                                                         : e.text->textShadowColor;
    QCOMPARE(stored, expected);
  }

  // Background is switched on first so the opacity value reaches the text.
  void slidersSetOpacityAndShadowOffsets() {
    Editor e;
    const float height = e.text->box.height;
    e.canvas().collage.textBackgroundOn = 1;
    e.bar->Find<RibbonSlider>(ID_SLIDER_TXT_OPAQUE)->SetPosition(200);
    e.Fire(ID_SLIDER_TXT_OPAQUE);
    QCOMPARE(e.text->backAlpha, 200);
    e.bar->Find<RibbonSlider>(ID_SLIDER_TY)->SetPosition(6);
    e.Fire(ID_SLIDER_TY);
    QCOMPARE(e.text->shadowDy, 6);
    // The offset is in page pixels, as the font size is.
    QVERIFY(qAbs(e.text->box.height - (height + 5 / e.canvas().TextScale().y)) < 0.01);
  }

  // At the start, background is off, so opacity and background colour are disabled, while shadow
  // is on, so the shadow sliders are enabled. Each switch flips the collage flag, what
  // TextDrawContext::ForScreen reports, its check state and its controls.
  void switchesEnableTheirControls() {
    Editor e;
    QVERIFY(!e.Enabled(ID_SLIDER_TXT_OPAQUE));
    QVERIFY(!e.Enabled(ID_BUTTON_TEXT_BK_COLOR));
    QVERIFY(e.Enabled(ID_SLIDER_TX));
    e.Fire(ID_CHECK_TXT_BK);
    QCOMPARE(e.canvas().collage.textBackgroundOn, 1);
    QVERIFY(TextDrawContext::ForScreen(e.canvas().collage, {}).backgroundOn);
    QVERIFY(e.bar->Find<QAbstractButton>(ID_CHECK_TXT_BK)->isChecked());
    QVERIFY(e.Enabled(ID_SLIDER_TXT_OPAQUE));
    QVERIFY(e.Enabled(ID_BUTTON_TEXT_BK_COLOR));
    e.Fire(ID_CHECK_TXT_SHADOW);
    QCOMPARE(e.canvas().collage.textShadowOn, 0);
    QVERIFY(!TextDrawContext::ForScreen(e.canvas().collage, {}).shadowOn);
    QVERIFY(!e.Enabled(ID_SLIDER_TX));
    QVERIFY(!e.Enabled(ID_TXT_SHADOW_COLOR));
  }

  // With no selection, every text control is disabled, even with background on. Fired commands
  // then change nothing, and align right keeps its off image 8.
  void withoutASelectionOnlyAddTextIsEnabled() {
    Editor e;
    e.canvas().collage.textBackgroundOn = 1;
    e.canvas().selectedText = nullptr;
    e.view->UpdateCommandStates();
    QVERIFY(e.Enabled(ID_BTN_ADD_TEXT));
    for (const int id : {ID_BTN_DEL_TEXT, ID_COMBO_FONT, ID_TEXT_SIZE, ID_TEXT_BOLD,
                         ID_TEXT_ALIGN_RIGHT, ID_TEXT_COLOR, ID_CHECK_TXT_BK, ID_SLIDER_TXT_OPAQUE,
                         ID_CHECK_TXT_SHADOW, ID_SLIDER_TY}) {
      QVERIFY2(!e.Enabled(id), qPrintable(QString::number(id)));
    }
    e.Fire(ID_TEXT_BOLD);
    e.Fire(ID_TEXT_ALIGN_RIGHT);
    QCOMPARE(e.text->bold, 0);
    QCOMPARE(e.text->alignment, 0);
    QCOMPARE(e.Image(ID_TEXT_ALIGN_RIGHT), 8);
  }

  // After deletion no text remains, nothing is selected, and delete is disabled.
  void deleteTextButtonRemovesTheSelection() {
    Editor e;
    e.Fire(ID_BTN_DEL_TEXT);
    QVERIFY(e.canvas().collage.gridTexts.empty());
    QVERIFY(!e.canvas().selectedText);
    QVERIFY(!e.Enabled(ID_BTN_DEL_TEXT));
  }

  void selectedTextSettingsReachTheRibbon() {
    Editor e;
    // Arguments are font, size, opacity, shadow x and shadow y. Each one reaches its control.
    e.view->ShowTextSettings(QStringLiteral("Liberation Mono"), 50, 120, 3, 7);
    QCOMPARE(e.bar->Find<RibbonFontComboBox>(ID_COMBO_FONT)->Family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(e.bar->Find<RibbonComboBox>(ID_TEXT_SIZE)->Text(), QStringLiteral("50"));
    QCOMPARE(e.bar->Find<RibbonSlider>(ID_SLIDER_TXT_OPAQUE)->Position(), 120);
    QCOMPARE(e.bar->Find<RibbonSlider>(ID_SLIDER_TX)->Position(), 3);
    QCOMPARE(e.bar->Find<RibbonSlider>(ID_SLIDER_TY)->Position(), 7);
    e.view->ShowTextSettings(QStringLiteral("Arial"), 72, 80, 1, 1);
    // 72 is entry 21 of the size list.
    QCOMPARE(e.bar->Find<RibbonComboBox>(ID_TEXT_SIZE)->SelectedIndex(), 21);
    // Arguments are bold, italic, underline, strikeout and alignment. Bold, underline and right
    // alignment show on images (9, 11, 15); the rest show off images.
    e.view->ShowTextStyleButtons(1, 0, 1, 0, 2);
    const QList<int> images = {e.Image(ID_TEXT_BOLD),       e.Image(ID_TEXT_ITALIC),
                               e.Image(ID_TEXT_UNDERLINE),  e.Image(ID_TEXT_STRIKEOUT),
                               e.Image(ID_TEXT_ALIGN_LEFT), e.Image(ID_TEXT_ALIGN_CENTER),
                               e.Image(ID_TEXT_ALIGN_RIGHT)};
    QCOMPARE(images, (QList<int>{9, 3, 11, 5, 6, 7, 15}));
  }
};

PICTAVO_TEST(TextCommandsTest);

#include "textcommands_test.moc"
