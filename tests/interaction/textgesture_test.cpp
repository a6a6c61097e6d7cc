/*
 * Drives the canvas with synthesised mouse, key and context-menu events aimed at text items, then
 * reads canvas fields to check selection, dragging, nudging, deleting and the ribbon's size box.
 * Each test builds its own CanvasFixture (or a whole off-screen main frame), adds a "Hello" text
 * with TextAt and aims at the point from Middle. Calls must come in gesture order: press, then
 * moves, then release or a key, because the press is what sets textDragging that later steps read.
 */
#include "interaction/cadjust.h"
#include "pointersupport.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribboncombobox.h"
#include "support/testregistry.h"
#include "text/ajtext.h"
#include "text/textpanel.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QTest>

using namespace pictavo;
using namespace pointertest;
using testsupport::CanvasFixture;

namespace {

// A text whose box lies at (x, y) on the current style's page.
CTextPanel& TextAt(Canvas& canvas, float x, float y) {
  // Only the box's position is set; its width and height stay as AppendText left them.
  CTextPanel& text = *canvas.AppendText(QStringLiteral("Hello"));
  text.box.x = x;
  text.box.y = y;
  return text;
}

QPoint Middle(const CTextPanel& text) {
  // Truncates toward zero, so a box at x 150 that is 41 wide gives 150 + 20.5 = 170.5, hence 170.
  return QPoint(int(text.box.x + text.box.width / 2), int(text.box.y + text.box.height / 2));
}

}  // namespace

// Presses, drags and keys on text items, which lie above every photo.
class TextGestureTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pressOnATextOverAPhotoSelectsTheText() {
    CanvasFixture f;
    // The photo frame (100, 100, 200, 150) covers the text placed at (150, 150), so the press
    // lands where both overlap.
    PlaceFree(f, {{100, 100, 200, 150}});
    CTextPanel& text = TextAt(*f.canvas, 150, 150);
    Press(f.canvas.get(), Middle(text));
    QCOMPARE(f.canvas->selectedText, &text);
    // The text wins over the photo beneath it: no photo index is selected and the photo adjuster
    // is absent or hidden.
    QCOMPARE(f.canvas->selectedIndex, -1);
    QCOMPARE(f.canvas->textDragging, 1);
    QVERIFY(f.canvas->textOverlay->isVisible());
    QVERIFY(!f.canvas->adjust || !f.canvas->adjust->isVisible());
    Release(f.canvas.get(), Middle(text));
    // Releasing ends the drag but leaves the text overlay shown, so the text stays selected.
    QCOMPARE(f.canvas->textDragging, 0);
    QVERIFY(f.canvas->textOverlay->isVisible());
  }

  void textFollowsAPlainDragOnly() {
    CanvasFixture f;
    PlaceFree(f, {{100, 100, 200, 150}});
    CTextPanel& text = TextAt(*f.canvas, 150, 150);
    const QPoint press = Middle(text);
    Press(f.canvas.get(), press);
    // A move with Shift held must not carry the text, so x stays 150.
    Move(f.canvas.get(), press + QPoint(8, 8), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(text.box.x, 150.0f);
    // The offset is measured from the press, not from the Shift move: (12, -4) gives x 150 + 12 =
    // 162 and y 150 - 4 = 146.
    Move(f.canvas.get(), press + QPoint(12, -4));
    QCOMPARE(text.box.x, 162.0f);
    QCOMPARE(text.box.y, 146.0f);
    QCOMPARE(f.canvas->textDragCache, 1);
    // While the text is carried the overlay is hidden and textDragCache is 1; the release below
    // resets both.
    QVERIFY(!f.canvas->textOverlay->isVisible());
    Release(f.canvas.get(), press + QPoint(12, -4));
    QCOMPARE(f.canvas->textDragCache, 0);
    QVERIFY(f.canvas->textOverlay->isVisible());
  }

  void escapePutsADraggedTextBack() {
    CanvasFixture f;
    CTextPanel& text = TextAt(*f.canvas, 150, 150);
    const QPoint press = Middle(text);
    Press(f.canvas.get(), press);
    Move(f.canvas.get(), press + QPoint(30, 20));
    // Escape in mid-drag puts the box back at its press-time (150, 150) and ends the drag.
    QTest::keyClick(f.canvas.get(), Qt::Key_Escape);
    QCOMPARE(text.box.x, 150.0f);
    QCOMPARE(text.box.y, 150.0f);
    QCOMPARE(f.canvas->textDragging, 0);
  }

  void arrowsMoveAndDeleteRemovesTheSelectedText() {
    CanvasFixture f;
    CTextPanel& text = TextAt(*f.canvas, 150, 150);
    Press(f.canvas.get(), Middle(text));
    Release(f.canvas.get(), Middle(text));
    // Shift+Right steps 10 and a plain Up steps 1, so (150, 150) becomes (160, 149).
    QTest::keyClick(f.canvas.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(f.canvas.get(), Qt::Key_Up);
    QCOMPARE(text.box.x, 160.0f);
    QCOMPARE(text.box.y, 149.0f);
    // Delete removes the selected text from the current page and clears the selection.
    QTest::keyClick(f.canvas.get(), Qt::Key_Delete);
    QVERIFY(f.canvas->CurrentTexts().empty());
    QVERIFY(!f.canvas->selectedText);
  }

  void rightClickOnAClassicTextShowsNoMenu() {
    CanvasFixture f;
    testsupport::EnterClassic(*f.canvas, 2);
    CTextPanel& text = TextAt(*f.canvas, 150, 150);
    // A menu would block this test until closed; the handler returns at once instead.
    QContextMenuEvent event(QContextMenuEvent::Mouse, Middle(text),
                            f.canvas->mapToGlobal(Middle(text)));
    // The event is sent directly, so the handler runs before sendEvent returns; the text is
    // selected yet no overlay appears.
    QApplication::sendEvent(f.canvas.get(), &event);
    QCOMPARE(f.canvas->selectedText, &text);
    QVERIFY(!f.canvas->textOverlay || !f.canvas->textOverlay->isVisible());
  }

  void pressOnATextShowsItsSizeInTheRibbon() {
    CMainFrame frame;
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    QCoreApplication::processEvents();
    Canvas& canvas = frame.View().GetCanvas();
    CTextPanel& text = TextAt(canvas, 20, 20);
    // UpdateSize recomputes the box from the new font size at the canvas's text scale, so Middle
    // below still hits the text.
    text.fontSize = 48;
    text.UpdateSize(canvas.TextScale());
    Press(&canvas, Middle(text));
    auto* sizes = frame.Ribbon().Find<ribbon::RibbonComboBox>(ID_TEXT_SIZE);
    // Pressing the text puts its font size into the ribbon's ID_TEXT_SIZE combo box.
    QCOMPARE(sizes->Control()->currentText(), QStringLiteral("48"));
  }
};

PICTAVO_TEST(TextGestureTest);
#include "textgesture_test.moc"
