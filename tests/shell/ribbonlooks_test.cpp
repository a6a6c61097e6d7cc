/*
 * Checks that check marks, radio marks, checked buttons and disabled controls stay visible in
 * every application look, and checks key tips and button order on the Pictavo ribbon. Each check
 * renders a widget to an image and measures pixels against a background colour, using
 * look::ContrastRatio and the threshold look::kMarkContrast. The look tests are data driven:
 * AddLookRows gives one row per entry of ApplicationLooks, and each row calls ApplyApplicationLook
 * first. That call replaces the application-wide palette and style sheet, so RibbonLooksTest saves
 * both before its tests and puts them back afterwards. The pixel positions sampled come from the
 * known layout of each control.
 */
#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QSlider>
#include <QTest>

#include <cmath>

#include "shell/commandids.h"
#include "shell/looks.h"
#include "shell/pictavoribbon.h"
#include "shell/ribbon/ribbonapplicationbutton.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbon/ribboncategory.h"
#include "shell/ribbon/ribboncheckbox.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbonkeytips.h"
#include "shell/ribbon/ribbonlabelled.h"
#include "shell/ribbon/ribbonlook.h"
#include "shell/ribbon/ribbonpanel.h"
#include "shell/ribbon/ribbonslider.h"
#include "support/testregistry.h"

using namespace pictavo;
using namespace pictavo::ribbon;

namespace {

// The greatest contrast any pixel of `area` of `image` has against `background`.
qreal StrongestContrast(const QImage& image, const QRect& area, const QColor& background) {
  // Starts at 1.0, the ratio of a colour against itself. An empty area therefore returns 1.0,
  // which can never pass a threshold above 1.
  qreal strongest = 1.0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      strongest = std::max(strongest, look::ContrastRatio(image.pixelColor(x, y), background));
  return strongest;
}

// Sum of the absolute red, green and blue differences, ignoring alpha. It ranges from 0 to 765;
// black against white gives 255 + 255 + 255 = 765.
int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// How far, on average, the pixels of `image` lie from `colour` (0 when all equal it).
double MeanDistance(const QImage& image, const QColor& colour) {
  // Adds Distance over every pixel and divides by the pixel count. For example, a 2 x 1 image
  // whose pixels lie 0 and 30 from the colour gives 15.
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += Distance(image.pixelColor(x, y), colour);
  }
  return sum / (image.width() * image.height());
}

void AddLookRows() {
  // There is one int column named "look", which QFETCH(int, look) reads in each test. Each row is
  // named by the look's menu text and carries its id.
  QTest::addColumn<int>("look");
  for (const auto& [id, text] : ApplicationLooks()) QTest::newRow(qPrintable(text)) << id;
}

}  // namespace

// Marks and disabled controls in every look: a check mark, a radio mark and the tint of a
// checked button stand out from what they are drawn on; a disabled control is drawn fainter.
class RibbonLooksTest : public QObject {
  Q_OBJECT

  QPalette palette_;
  QString styleSheet_;

 private Q_SLOTS:
  // ApplyApplicationLook changes the palette and style sheet for the whole application, so both
  // are saved here before any row applies a look.
  void initTestCase() {
    palette_ = QApplication::palette();
    styleSheet_ = qApp->styleSheet();
  }

  void cleanupTestCase() {
    // Puts back the palette and style sheet saved in initTestCase, undoing whatever look the last
    // row applied.
    QApplication::setPalette(palette_);
    qApp->setStyleSheet(styleSheet_);
  }

  void contrastRatio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // 21 is the largest ratio possible (black on white) and 1 is the smallest (a colour on
    // itself). The grey row checks a value just under 4.5, within the 0.01 tolerance.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("equal") << QColor(0x4F81BD) << QColor(0x4F81BD) << 1.0;
    QTest::newRow("grey 777 on white") << QColor(0x777777) << QColor(Qt::white) << 4.48;
  }
  void contrastRatio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // Both argument orders are checked, so the result must not depend on which colour is the
    // lighter one.
    QVERIFY(std::abs(look::ContrastRatio(a, b) - ratio) < 0.01);
    QVERIFY(std::abs(look::ContrastRatio(b, a) - ratio) < 0.01);
  }

  void checkMarkStandsOutFromItsBox_data() { AddLookRows(); }
  void checkMarkStandsOutFromItsBox() {
    QFETCH(int, look);
    ApplyApplicationLook(look);
    RibbonCheckBox box(1, QStringLiteral("Photo list"));
    box.setChecked(true);
    box.resize(box.sizeHint());
    // grab renders the widget into a pixmap without it being shown.
    const QImage shown = box.grab().toImage();
    // The 16 x 16 box stands 3 pixels in, centred in the row; the tick crosses its middle.
    const QPoint icon(3, (box.height() - 16) / 2);
    // Relative to the box, (12, 12) lies just past the tick area (x 4 to 11, y 5 to 11). It
    // therefore samples the box fill, which must be exactly the palette's Base colour.
    const QColor inside = shown.pixelColor(icon + QPoint(12, 12));
    QCOMPARE(inside.rgb(), box.palette().color(QPalette::Base).rgb());
    // Searches the 8 x 7 area where the tick crosses the box for the pixel that contrasts most
    // with the fill.
    const qreal tick = StrongestContrast(shown, QRect(icon + QPoint(4, 5), QSize(8, 7)), inside);
    QVERIFY2(tick >= look::kMarkContrast, qPrintable(QString::number(tick)));
  }

  void radioMarkStandsOutInMenus_data() { AddLookRows(); }
  void radioMarkStandsOutInMenus() {
    QFETCH(int, look);
    ApplyApplicationLook(look);
    QMenu menu;
    // The group owns no actions until they are added below. A QActionGroup is exclusive by
    // default, so the two checkable actions become a one-of-two choice.
    QActionGroup group(&menu);
    for (const char* text : {"Office 2007 (Blue Style)", "Windows 7"}) {
      QAction* action = menu.addAction(QString::fromLatin1(text));
      action->setCheckable(true);
      group.addAction(action);
    }
    // Only the last action is checked, and its row is the one measured below.
    menu.actions().constLast()->setChecked(true);
    const QImage shown = menu.grab().toImage();
    const QRect item = menu.actionGeometry(menu.actions().constLast());
    // Background is sampled 4 pixels in from the item's right edge at mid-height, well away from
    // the mark at the item's left.
    const QColor background = shown.pixelColor(item.right() - 4, item.center().y());
    const qreal mark =
        StrongestContrast(shown, QRect(item.left() + 3, item.top() + 2, 22, item.height() - 4), background);
    QVERIFY2(mark >= look::kMarkContrast, qPrintable(QString::number(mark)));
  }

  void checkedButtonStandsOutFromThePanel_data() { AddLookRows(); }
  void checkedButtonStandsOutFromThePanel() {
    QFETCH(int, look);
    ApplyApplicationLook(look);
    RibbonBar bar;
    RibbonPanel* panel = bar.AddCategory(QStringLiteral("Style"), u'S')->AddPanel(QStringLiteral("Grid"));
    RibbonButton* grid = panel->AddLargeButton(ID_BUTTON_GRID, QStringLiteral("Grid"), -1);
    // The check state is set through the bar by command id, not on the button directly.
    bar.SetCommandChecked(ID_BUTTON_GRID, true);
    bar.resize(600, bar.sizeHint().height());
    bar.show();
    // Waits until the bar is exposed so the layout, and with it the button's geometry, is final
    // before the grab.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QImage shown = bar.grab().toImage();
    // The button's rectangle in bar coordinates, so it can index pixels of the bar's image.
    const QRect button(grid->mapTo(&bar, QPoint(0, 0)), grid->size());
    const QColor panelColour = look::PanelBackground(bar.palette());
    // The pixel two columns left of the button must be the plain panel colour. This confirms the
    // background that the edge and the tint are then measured against.
    QCOMPARE(shown.pixel(button.left() - 2, button.center().y()), panelColour.rgb());
    // The button's own left column, its border, must reach the mark contrast against the panel.
    const qreal edge = look::ContrastRatio(shown.pixelColor(button.left(), button.center().y()), panelColour);
    QVERIFY2(edge >= look::kMarkContrast, qPrintable(QString::number(edge)));
    // The tint only has to differ slightly: a ratio of at least 1.1 at two pixels below the top
    // centre.
    const qreal tint = look::ContrastRatio(shown.pixelColor(button.center().x(), button.top() + 2), panelColour);
    QVERIFY2(tint >= 1.1, qPrintable(QString::number(tint)));
  }

  // A disabled slider, edit or check box lies closer to the window colour than an enabled one,
  // and no longer shows the highlight colour.
  void disabledControlsLookDisabled_data() {
    // Rows are every look crossed with three controls, so there are three times as many rows as
    // looks, named like "<look text>, slider".
    QTest::addColumn<int>("look");
    QTest::addColumn<QString>("control");
    for (const auto& [id, text] : ApplicationLooks()) {
      for (const char* control : {"slider", "spin edit", "check box"}) {
        QTest::addRow("%s, %s", qPrintable(text), control) << id << QString::fromLatin1(control);
      }
    }
  }
  void disabledControlsLookDisabled() {
    QFETCH(int, look);
    QFETCH(QString, control);
    ApplyApplicationLook(look);
    // All three controls are built in every row, but only the one chosen below is resized, shown
    // and compared.
    RibbonSlider slider(1, QStringLiteral("Offset X:"), 100, -30, 30, 5);
    RibbonEdit edit(2, QStringLiteral("Width:"), 40, true, 0, 20, QStringLiteral("2"));
    RibbonCheckBox box(3, QStringLiteral("Shadow"));
    box.setChecked(true);
    // The element, and the part of it whose look is compared.
    QWidget* element = &box;
    QWidget* shownPart = &box;
    // For the slider and the edit only the inner Control() is compared, which leaves their labels
    // out of the measurement.
    if (control == u"slider") {
      element = &slider;
      shownPart = slider.Control();
    } else if (control == u"spin edit") {
      element = &edit;
      shownPart = edit.Control();
    }
    // Sized to its hint before showing, so the compared part has its real size.
    element->resize(element->sizeHint());
    element->show();
    QVERIFY(QTest::qWaitForWindowExposed(element));
    // Grabbed through the window, so that whatever shows through the control is seen too.
    const QRect part(shownPart->mapTo(element, QPoint(0, 0)), shownPart->size());
    const QImage enabled = element->grab(part).toImage();
    element->setEnabled(false);
    // The same rectangle is grabbed again after disabling, so both images cover identical pixels.
    const QImage disabled = element->grab(part).toImage();
    // The application palette is read, not the widget's, because the look was applied
    // application-wide.
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Window);
    const double on = MeanDistance(enabled, window);
    const double off = MeanDistance(disabled, window);
    // The disabled image must lie at least 20% closer to the window colour on average. For
    // example, an enabled mean of 50 requires a disabled mean below 40.
    QVERIFY2(off < 0.8 * on, qPrintable(QStringLiteral("enabled %1, disabled %2").arg(on).arg(off)));
    // Compared against the Active highlight, so a disabled control that still draws something near
    // that colour fails.
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    int highlighted = 0;
    for (int y = 0; y < disabled.height(); ++y) {
      for (int x = 0; x < disabled.width(); ++x) {
        // A pixel counts as highlight when its Distance is under 24 out of a possible 765.
        if (Distance(disabled.pixelColor(x, y), highlight) < 24) ++highlighted;
      }
    }
    QCOMPARE(highlighted, 0);
  }
};

PICTAVO_TEST(RibbonLooksTest);

// Pictavo's own ribbon: keyboard letters for everything, and the order of the arrange buttons.
class PictavoRibbonTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // For each category this test presses Alt, then the category's letter, and expects the tips to
  // stay up showing that category's letters. The letters must be unique, and there must be exactly
  // one per button or labelled element. Escape closes the tips, so the loop starts key tip mode
  // afresh for each category.
  void everyElementOfACategoryHasItsOwnLetter() {
    RibbonBar bar;
    BuildPictavoRibbon(bar, QSize(1920, 1080));
    // 1800 pixels wide so the whole ribbon lays out; the height comes from the bar's own hint.
    bar.resize(1800, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    RibbonKeyTips* tips = bar.KeyTips();
    for (RibbonCategory* category : bar.Categories()) {
      QTest::keyClick(&bar, Qt::Key_Alt);
      QVERIFY(tips->isVisible());
      // The application button keeps the letter F in every round.
      QCOMPARE(tips->LetterOf(bar.ApplicationButton()), QChar(u'F'));
      // The category's key tip is sent as a Latin-1 character through keyClick's char overload.
      QTest::keyClick(&bar, category->KeyTip().toLatin1());
      QCOMPARE(bar.CurrentCategory(), category);
      QVERIFY2(tips->isVisible(), qPrintable(category->Name()));
      const QString letters = tips->Letters();
      // A set of the letters is as large as the string only when no letter repeats.
      QCOMPARE(QSet<QChar>(letters.begin(), letters.end()).size(), letters.size());
      int elements = 0;
      for (QWidget* widget : category->findChildren<QWidget*>()) {
        // Only RibbonButton and RibbonLabelled descendants count as elements; other child widgets,
        // such as layout parts, are skipped.
        if (!qobject_cast<RibbonButton*>(widget) && !qobject_cast<RibbonLabelled*>(widget)) continue;
        ++elements;
        QVERIFY2(!tips->LetterOf(widget).isNull(),
                 qPrintable(category->Name() + QStringLiteral(": ") + widget->metaObject()->className()));
      }
      // Together with the per-element check above, equal counts mean no letter is shown for
      // anything other than these elements.
      QCOMPARE(letters.size(), elements);
      QTest::keyClick(&bar, Qt::Key_Escape);
      QVERIFY(!tips->isVisible());
    }
  }

  // From the top of the stack to its bottom.
  void arrangeButtonsStandInStackOrder() {
    RibbonBar bar;
    BuildPictavoRibbon(bar, QSize(1920, 1080));
    bar.resize(1800, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The test relies on category index 2 being the one that holds the four arrange buttons.
    bar.SetCurrentCategory(2);
    QList<QPair<int, QString>> byPosition;
    // The ids are listed out of stack order, so only the sort by position decides the result.
    for (const int id : {ID_BUTTON_UP, ID_BUTTON_TOP, ID_BUTTON_BOTTOM, ID_BUTTON_DOWN}) {
      const RibbonButton* button = bar.Find<RibbonButton>(id);
      // Pairs the x of the button's left edge in bar coordinates with its shown text; sorting the
      // pairs orders them left to right.
      byPosition.append({button->mapTo(&bar, QPoint(0, 0)).x(), button->ShownText()});
    }
    std::sort(byPosition.begin(), byPosition.end());
    QStringList labels;
    for (const auto& [x, label] : byPosition) labels.append(label);
    // Read left to right, the buttons must go from the top of the stack to the bottom.
    QCOMPARE(labels, QStringList({"Move to Front", "Move Forward", "Move Backward", "Move to Back"}));
  }
};

PICTAVO_TEST(PictavoRibbonTest);
#include "ribbonlooks_test.moc"
