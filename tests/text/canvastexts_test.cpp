/*
 * Exercises the canvas's caption operations through CanvasFixture: adding and editing texts by
 * answering the Edit Text dialog, hit testing, deleting, restyling, rescaling to the window or
 * page, and drawing on screen and in RenderPage. AnswerEditText queues its answer before the
 * command opens the modal dialog. Magenta, InkRect and InkBands turn rendered images into ink
 * bounds and line counts, so captions are checked by where their pixels land rather than by font
 * metrics. Data-driven tests take their rows from the matching _data slot.
 */
#include "model/pagesize.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"
#include "textink.h"
#include "text/ajtext.h"
#include "text/textedit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace pictavo;
using textink::InkBands;
using textink::InkRect;
using testsupport::CanvasFixture;

// Lets CollageStyle serve as a QTest data column, as in textsFollowTheWindowInEveryStyle_data.
Q_DECLARE_METATYPE(CollageStyle)

namespace {

// Answers the next Edit Text dialog: types `typed` into it and presses OK, or Cancel.
void AnswerEditText(const QString& typed, bool ok, QString* shown = nullptr) {
  // Queued with zero delay so that it runs inside the event loop of the modal dialog that the
  // following command opens; run at once, it would find no dialog. A failing QVERIFY or QCOMPARE
  // leaves only this lambda, but the failure is recorded against the running test.
  QTimer::singleShot(0, [typed, ok, shown] {
    auto* dialog = qobject_cast<TextEdit*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Text"));
    auto* edit = dialog->findChild<QPlainTextEdit*>();
    // The old text is read before clear(), so the caller sees what the dialog offered.
    if (shown) *shown = edit->toPlainText();
    edit->clear();
    QTest::keyClicks(edit, typed);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
  });
}



constexpr QRgb kMagenta = 0xFFFF00FF;

// Thresholds rather than an exact match also accept near-magenta pixels. The fixture photos keep
// red at 64 and their marker has no blue, so no photo pixel passes.
bool IsMagenta(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) > 200; }

// The magenta pixels alone, black on white: the photos' gradients hold none.
QImage Magenta(const QImage& image) {
  // Every pixel of the new image is written, so none of its uninitialised contents survive.
  QImage only(image.size(), QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      only.setPixel(x, y, IsMagenta(image.pixel(x, y)) ? 0xFF000000 : 0xFFFFFFFF);
    }
  }
  return only;
}

// A Free page of 1200 x 600 pixels without photos, and on it a caption of two lines at 96
// page pixels, measured in the canvas's window.
CTextPanel* TwoLineCaptionOnAFreePage(Canvas& canvas) {
  // The callers use 600-pixel-wide windows, so this page is drawn at half size and the text scale
  // is 1200 / 600 = 2.
  canvas.collage.pageSizePreset = kCustomPreset;
  canvas.collage.customWidth = 1200;
  canvas.collage.customHeight = 600;
  testsupport::EnterFree(canvas, 0);
  CTextPanel* text = canvas.AppendText(QStringLiteral("Hello Ab\nfly high"));
  // The text is selected after its box is placed because SetTextSize acts only on the selected
  // text (see settersNeedASelection) and re-measures its box.
  text->box.x = text->box.y = 50;
  canvas.selectedText = text;
  canvas.SetTextSize(96);
  return text;
}

// The strings come in list order, so comparing the lists also checks the order of the texts.
QStringList TextsOf(const TextList& texts) {
  QStringList strings;
  for (const auto& text : texts) strings.append(text->text);
  return strings;
}

}  // namespace

// The canvas's text operations: adding, editing, selecting, deleting, restyling, following the
// page and being drawn on the outputs.
class CanvasTextsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void addTextStoresTheTrimmedWordUnselected() {
    CanvasFixture f;
    // The trimmed text lands in gridTexts at the default x of 5, measured wider than the empty
    // box's 10; AddText leaves it unselected with the overlay hidden.
    AnswerEditText(QStringLiteral("  word  "), true);
    f.canvas->AddText();
    QCOMPARE(TextsOf(f.canvas->collage.gridTexts), QStringList{QStringLiteral("word")});
    const CTextPanel& text = *f.canvas->collage.gridTexts[0];
    QCOMPARE(text.box.x, 5.0f);
    QVERIFY(text.box.width > 16);
    QVERIFY(!f.canvas->selectedText);
    QVERIFY(!f.canvas->textOverlay || !f.canvas->textOverlay->isVisible());
  }

  void enterStartsANewLineInTheDialog() {
    CanvasFixture f;
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<TextEdit*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      auto* edit = dialog->findChild<QPlainTextEdit*>();
      QTest::keyClicks(edit, QStringLiteral("one"));
      // Return inserts a line break in the QPlainTextEdit instead of accepting, so the dialog is
      // still open afterwards.
      QTest::keyClick(edit, Qt::Key_Return);
      QTest::keyClicks(edit, QStringLiteral("two"));
      QVERIFY(dialog->isVisible());
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    f.canvas->AddText();
    QCOMPARE(TextsOf(f.canvas->collage.gridTexts), QStringList{QStringLiteral("one\ntwo")});
  }

  void cancelAddsNothing() {
    CanvasFixture f;
    AnswerEditText(QStringLiteral("word"), false);
    f.canvas->AddText();
    QVERIFY(f.canvas->collage.gridTexts.empty());
  }

  void emptyTextKeepsTheSmallBox() {
    CanvasFixture f;
    // Spaces, CR and LF all trim away, leaving an empty string and the unmeasured default box {5,
    // 5, 10, 10}.
    const CTextPanel* text = f.canvas->AppendText(QStringLiteral("  \r\n "));
    QCOMPARE(text->text, QString());
    QCOMPARE(text->box, (FloatRect{5, 5, 10, 10}));
  }

  void editingShowsTheOldTextAndMeasuresTheNew() {
    CanvasFixture f;
    f.canvas->AppendText(QStringLiteral("Hi"));
    f.canvas->selectedText = f.canvas->collage.gridTexts[0].get();
    const float oldWidth = f.canvas->selectedText->box.width;
    QString shown;
    // The dialog shows the old "Hi". The new text is trimmed and its box is re-measured to more
    // than 50 px wider, and the overlay frame follows the box's right edge.
    AnswerEditText(QStringLiteral(" Hello there "), true, &shown);
    QVERIFY(f.canvas->EditSelectedText());
    QCOMPARE(shown, QStringLiteral("Hi"));
    QCOMPARE(f.canvas->collage.gridTexts[0]->text, QStringLiteral("Hello there"));
    QVERIFY(f.canvas->collage.gridTexts[0]->box.width > oldWidth + 50);
    QVERIFY(f.canvas->textOverlay->isVisible());
    QCOMPARE(
        f.canvas->textOverlay->frameRect.right,
        int(f.canvas->collage.gridTexts[0]->box.x + f.canvas->collage.gridTexts[0]->box.width));
  }

  void eachStyleKeepsItsOwnTexts() {
    CanvasFixture f;
    // In Classic the text goes to classicTexts, so the grid and free lists stay empty; switching
    // to Grid hides it, and returning to Classic brings back both the text and the same pixels.
    testsupport::EnterClassic(*f.canvas, 4);
    const QImage withoutText = f.Screen();
    f.canvas->AppendText(QStringLiteral("classic"));
    const QImage withText = f.Screen();
    QVERIFY(withText != withoutText);
    QVERIFY(f.canvas->collage.gridTexts.empty());
    QVERIFY(f.canvas->collage.freeTexts.empty());
    testsupport::EnterGrid(*f.canvas);
    QVERIFY(f.canvas->CurrentTexts().empty());
    testsupport::EnterClassic(*f.canvas, 4);
    QCOMPARE(TextsOf(f.canvas->CurrentTexts()), QStringList{QStringLiteral("classic")});
    QCOMPARE(f.Screen(), withText);
  }

  // The ribbon would otherwise restyle a text that is no longer on the page.
  void leavingTheStyleOrResizingDropsTheTextSelection_data() {
    QTest::addColumn<bool>("switchStyle");
    QTest::newRow("style switch") << true;
    QTest::newRow("resize") << false;
  }
  void leavingTheStyleOrResizingDropsTheTextSelection() {
    QFETCH(bool, switchStyle);
    CanvasFixture f;
    f.canvas->selectedText = f.canvas->AppendText(QStringLiteral("grid"));
    f.canvas->ShowTextOverlay();
    if (switchStyle) {
      testsupport::EnterClassic(*f.canvas, 3);
    } else {
      // The resize takes effect only after ProcessEvents delivers the resize event.
      f.canvas->resize(400, 400);
      CanvasFixture::ProcessEvents();
    }
    QVERIFY(!f.canvas->selectedText);
    QVERIFY(!f.canvas->textOverlay->isVisible());
  }

  void pressFindsTheTopmostText() {
    CanvasFixture f;
    CTextPanel* lower = f.canvas->AppendText(QStringLiteral("lower"));
    CTextPanel* upper = f.canvas->AppendText(QStringLiteral("upper"));
    lower->box = {10, 10, 100, 40};
    upper->box = {50, 20, 100, 40};
    // (60, 30) lies inside both boxes and the later-appended upper text wins; (20, 15) is left of
    // upper's x of 50, so only lower holds it; (300, 300) hits nothing and clears the selection.
    f.canvas->HitTestText(60, 30);
    QCOMPARE(f.canvas->selectedText, upper);
    f.canvas->HitTestText(20, 15);
    QCOMPARE(f.canvas->selectedText, lower);
    f.canvas->HitTestText(300, 300);
    QVERIFY(!f.canvas->selectedText);
  }

  void deleteRemovesOnlyTheSelectedText() {
    CanvasFixture f;
    for (const char* word : {"one", "two", "three"}) f.canvas->AppendText(QString::fromLatin1(word));
    f.canvas->selectedText = f.canvas->collage.gridTexts[1].get();
    f.canvas->ShowTextOverlay();
    QVERIFY(f.canvas->textOverlay->isVisible());
    // The text at index 1 is removed and the overlay is hidden and detached; a second call with no
    // selection changes nothing.
    f.canvas->DeleteSelectedText();
    QCOMPARE(TextsOf(f.canvas->collage.gridTexts),
             (QStringList{QStringLiteral("one"), QStringLiteral("three")}));
    QVERIFY(!f.canvas->selectedText);
    QVERIFY(!f.canvas->textOverlay->isVisible());
    QVERIFY(!f.canvas->textOverlay->IsAttached());
    f.canvas->DeleteSelectedText();  // nothing selected: nothing happens
    QCOMPARE(f.canvas->collage.gridTexts.size(), size_t(2));
  }

  // A selection that outlived its style still deletes the right text, and its mark is not left
  // behind to take another text with it later.
  void deleteFindsTheTextInItsOwnStyle() {
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 2);
    f.canvas->AppendText(QStringLiteral("classic"));
    // A raw pointer into classicTexts that stays selected after the switch to Grid.
    CTextPanel* stale = f.canvas->collage.classicTexts[0].get();
    testsupport::EnterGrid(*f.canvas);
    f.canvas->AppendText(QStringLiteral("grid"));
    f.canvas->selectedText = stale;
    f.canvas->DeleteSelectedText();
    QVERIFY(f.canvas->collage.classicTexts.empty());
    QCOMPARE(TextsOf(f.canvas->collage.gridTexts), QStringList{QStringLiteral("grid")});
  }

  void sizeSeventyTwoGrowsTheBoxAndMovesTheOverlay() {
    CanvasFixture f;
    CTextPanel* text = f.canvas->AppendText(QStringLiteral("Hello"));
    f.canvas->selectedText = text;
    f.canvas->ShowTextOverlay();
    const FloatRect before = text->box;
    // The size ratio is 72 / 32 = 2.25 and the width and height checks allow less than that; x
    // stays put while the overlay frame follows the new right and bottom edges.
    f.canvas->SetTextSize(72);
    QCOMPARE(text->fontSize, 72);
    QVERIFY(text->box.width > before.width * 1.8);
    QVERIFY(text->box.height > before.height * 1.6);
    QCOMPARE(text->box.x, before.x);
    const EdgeRect frame = f.canvas->textOverlay->frameRect;
    QCOMPARE(frame.right, int(text->box.x + text->box.width));
    QCOMPARE(frame.bottom, int(text->box.y + text->box.height));
  }

  void sizesThatDrawNothingAreRefused_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("zero, as text that is no number reads") << 0;
    QTest::newRow("negative") << -5;
    QTest::newRow("beyond any page") << 100000;
  }
  void sizesThatDrawNothingAreRefused() {
    QFETCH(int, size);
    CanvasFixture f;
    CTextPanel* text = f.canvas->AppendText(QStringLiteral("Hello"));
    f.canvas->selectedText = text;
    const FloatRect before = text->box;
    // Each refused size leaves the default size of 32 and the box as it was.
    f.canvas->SetTextSize(size);
    QCOMPARE(text->fontSize, 32);
    QCOMPARE(text->box, before);
  }

  void settersNeedASelection() {
    CanvasFixture f;
    CTextPanel* text = f.canvas->AppendText(QStringLiteral("Hello"));
    // With nothing selected every setter is ignored, so the text keeps its defaults: Arial, 32,
    // black text and background, and a grey shadow of 0xFF787878.
    f.canvas->SetTextFont(QStringLiteral("DejaVu Serif"));
    f.canvas->SetTextSize(72);
    f.canvas->SetTextColor(0xFFFF0000);
    f.canvas->SetTextBackColor(0xFFFF0000);
    f.canvas->SetTextShadowColor(0xFFFF0000);
    QCOMPARE(text->fontName, QStringLiteral("Arial"));
    QCOMPARE(text->fontSize, 32);
    QCOMPARE(text->textColor, QRgb(0xFF000000));
    QCOMPARE(text->backColor, QRgb(0xFF000000));
    QCOMPARE(text->textShadowColor, QRgb(0xFF787878));
  }

  void rescaleStretchesTheBoxesNotTheFont_data() {
    QTest::addColumn<EdgeRect>("from");
    QTest::addColumn<EdgeRect>("to");
    QTest::addColumn<FloatRect>("box");
    // Each row maps the box from one frame to another. Going from 400x300 to 800x600 doubles {100,
    // 50, 80, 20} to {200, 100, 160, 40}, and a frame moved by (10, 20) moves the box to {110, 70,
    // 80, 20}. A frame with no width or height, before or after, leaves the box unchanged.
    const FloatRect box{100, 50, 80, 20};
    QTest::newRow("doubled") << EdgeRect{0, 0, 400, 300} << EdgeRect{0, 0, 800, 600}
                             << FloatRect{200, 100, 160, 40};
    QTest::newRow("moved by the margins") << EdgeRect{0, 0, 400, 300} << EdgeRect{10, 20, 410, 320}
                                          << FloatRect{110, 70, 80, 20};
    QTest::newRow("from no width") << EdgeRect{0, 0, 0, 300} << EdgeRect{0, 0, 800, 600} << box;
    QTest::newRow("from no height") << EdgeRect{5, 5, 400, 5} << EdgeRect{0, 0, 800, 600} << box;
    QTest::newRow("to no width") << EdgeRect{0, 0, 400, 300} << EdgeRect{50, 0, 50, 600} << box;
  }
  void rescaleStretchesTheBoxesNotTheFont() {
    QFETCH(EdgeRect, from);
    QFETCH(EdgeRect, to);
    QFETCH(FloatRect, box);
    CanvasFixture f;
    CTextPanel* text = f.canvas->AppendText(QStringLiteral("Hi"));
    text->box = {100, 50, 80, 20};
    // The font size stays at 32: only the box is stretched.
    f.canvas->RescaleTexts(from, to);
    QCOMPARE(text->box, box);
    QCOMPARE(text->fontSize, 32);
  }

  void textsFollowTheWindowInEveryStyle_data() {
    QTest::addColumn<CollageStyle>("style");
    QTest::newRow("grid") << CollageStyle::Grid;
    QTest::newRow("classic") << CollageStyle::Classic;
    QTest::newRow("free") << CollageStyle::Free;
  }
  void textsFollowTheWindowInEveryStyle() {
    QFETCH(CollageStyle, style);
    // A 400x300 window with no spacing, doubled to 800x600, doubles the box in every style; the
    // Classic and Free cases first enter their style with three photos.
    CanvasFixture f(400, 300);
    f.canvas->collage.spacingX = f.canvas->collage.spacingY = 0;
    if (style == CollageStyle::Classic) testsupport::EnterClassic(*f.canvas, 3);
    if (style == CollageStyle::Free) testsupport::EnterFree(*f.canvas, 3);
    CTextPanel* text = f.canvas->AppendText(QStringLiteral("Hi"));
    text->box = {100, 50, 80, 20};
    f.canvas->resize(800, 600);
    CanvasFixture::ProcessEvents();
    QCOMPARE(text->box, (FloatRect{200, 100, 160, 40}));
  }

  // A caption is part of the page: the export keeps its line breaks, place and size whatever
  // the window size was when it was measured or exported.
  void exportKeepsTheCaptionWhateverTheWindowSize() {
    CanvasFixture f(600, 300);
    TwoLineCaptionOnAFreePage(*f.canvas);
    const QImage measured = f.canvas->RenderPage();
    // The first render, at a 600x300 window, is the reference, and it must show two ink bands.
    const QRect ink = InkRect(measured);
    QCOMPARE(InkBands(measured), 2);
    // 96 page pixels: the capital H is about 0.7 of that high on the page.
    QVERIFY(ink.height() > 96 * 2 - 20);
    // At widths of 300, 900 and 600 px, TextScale is 1200 / width (4, 1.33 and 2), and the page
    // ink stays within 2 px of the reference; the loop ends back at the starting size.
    for (const QSize window : {QSize(300, 150), QSize(900, 450), QSize(600, 300)}) {
      f.canvas->resize(window);
      CanvasFixture::ProcessEvents();
      QCOMPARE(f.canvas->TextScale().x, 1200.0 / window.width());
      const QImage page = f.canvas->RenderPage();
      QCOMPARE(InkBands(page), 2);
      const QRect now = InkRect(page);
      QVERIFY2((now.topLeft() - ink.topLeft()).manhattanLength() <= 2 &&
                   qAbs(now.width() - ink.width()) <= 2 && qAbs(now.height() - ink.height()) <= 2,
               qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    }
  }

  // A smaller page scales the caption's font with it: it keeps its lines and its share of
  // the page, and the size the ribbon shows is that of the new page.
  void captionFollowsAPageSizeChange() {
    CanvasFixture f(600, 300);
    CTextPanel* text = TwoLineCaptionOnAFreePage(*f.canvas);
    const QRect before = InkRect(f.canvas->RenderPage());
    const QSize oldPage = f.canvas->GetPageSize();
    f.canvas->collage.customWidth = 600;
    f.canvas->collage.customHeight = 300;
    // Halving the page from 1200x600 to 600x300 halves the font from 96 to 48, and the ink keeps
    // two lines at half its size, within 6 px.
    f.canvas->ScaleTextsToPage(oldPage, f.canvas->GetPageSize());
    QCOMPARE(text->fontSize, 48);
    const QImage page = f.canvas->RenderPage();
    QCOMPARE(InkBands(page), 2);
    const QRect after = InkRect(page);
    QVERIFY(qAbs(after.width() * 2 - before.width()) <= 6);
    QVERIFY(qAbs(after.height() * 2 - before.height()) <= 6);
  }

  // On a Free page full of photos, a caption stays whole and on top when the window shrinks:
  // it shrinks with the page instead of wrapping into lines its box cuts off.
  void shrinkingTheWindowKeepsAFreeCaptionWholeOverThePhotos() {
    CanvasFixture f(600, 400);
    // A 600x400 window on a 1200x800 page draws the screen at half page scale; resizing to 300x200
    // takes it to a quarter.
    f.canvas->collage.pageSizePreset = kCustomPreset;
    f.canvas->collage.customWidth = 1200;
    f.canvas->collage.customHeight = 800;
    testsupport::EnterFree(*f.canvas, 8);
    for (size_t i = 0; i < f.canvas->collage.freePhotos.size(); ++i) {
      f.canvas->collage.freePhotos[i]->SetImage(f.Photo(QStringLiteral("p%1.png").arg(i), 300, 200),
                                                PhotoDrawContext::ForScreen(f.canvas->collage));
    }
    CTextPanel* text = f.canvas->AppendText(QStringLiteral("Hello caption\nsecond line"));
    text->box.x = 150;
    text->box.y = 150;
    // Magenta text lets Magenta() pick the caption out from the photos beneath it.
    text->textColor = kMagenta;
    f.canvas->selectedText = text;
    f.canvas->SetTextSize(64);
    CanvasFixture::ProcessEvents();
    const QImage before = f.Screen();
    // The window halves, so the new ink is doubled in size and position before it is compared with
    // the old, within 6 px.
    f.canvas->resize(300, 200);
    CanvasFixture::ProcessEvents();
    const QImage after = f.Screen();
    // Both lines, at half the size, in the same place on the page.
    QCOMPARE(InkBands(Magenta(after)), 2);
    const QRect was = InkRect(Magenta(before));
    const QRect is = InkRect(Magenta(after));
    QVERIFY2(qAbs(is.width() * 2 - was.width()) <= 6 && qAbs(is.height() * 2 - was.height()) <= 6 &&
                 (is.topLeft() * 2 - was.topLeft()).manhattanLength() <= 6,
             qPrintable(QStringLiteral("%1x%2 at %3,%4 was %5x%6 at %7,%8")
                            .arg(is.width()).arg(is.height()).arg(is.x()).arg(is.y())
                            .arg(was.width()).arg(was.height()).arg(was.x()).arg(was.y())));
  }

  void exportDrawsTheTextsOverThePhotosAtPageScale() {
    // A 200x100 window on a 400x200 page, so each page pixel is half a screen pixel and
    // coordinates on the page are twice those on screen.
    CanvasFixture f(200, 100);
    f.FillCell(0, QStringLiteral("a.png"));
    f.canvas->collage.pageSizePreset = kCustomPreset;
    f.canvas->collage.customWidth = 400;
    f.canvas->collage.customHeight = 200;
    f.canvas->collage.textBackgroundOn = 1;
    // ApplyTextBackgroundOn makes the flag take effect, so the opaque blue background is drawn.
    f.canvas->ApplyTextBackgroundOn();
    // An empty text draws no glyphs, so only its blue background shows.
    CTextPanel* text = f.canvas->AppendText(QString());
    text->box = {2, 2, 30, 10};  // over the photo of the first cell
    text->backColor = 0xFF0000FF;
    text->backAlpha = 255;
    const QImage screen = f.Screen();
    // On screen, (16, 6) lies in the box 2..32 x 2..12. On the page the box doubles to 4..64 x
    // 4..24, which holds (6, 6) and (62, 22) but not (70, 30).
    QCOMPARE(screen.pixel(16, 6), QRgb(0xFF0000FF));
    const QImage page = f.canvas->RenderPage();
    QCOMPARE(page.size(), QSize(400, 200));
    QCOMPARE(page.pixel(6, 6), QRgb(0xFF0000FF));
    QCOMPARE(page.pixel(62, 22), QRgb(0xFF0000FF));
    QVERIFY(page.pixel(70, 30) != QRgb(0xFF0000FF));
    // The flag is switched off and applied again before the test ends.
    f.canvas->collage.textBackgroundOn = 0;
    f.canvas->ApplyTextBackgroundOn();
  }
};

// Registered under the name CanvasTextsTest for the suite's main() to run.
PICTAVO_TEST(CanvasTextsTest);

#include "canvastexts_test.moc"
