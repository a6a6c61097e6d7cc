/*
 * Checks the overlay that the canvas shows over its selected caption by sending it synthetic mouse
 * events. TextOverlayFixture builds a canvas with one selected "Hello" text and shows its overlay.
 * Send, Drag and TurnAQuarter deliver presses, moves and releases in overlay coordinates.
 * EventCounter, installed on the canvas, tells which events the overlay passed on. Each test then
 * reads the text's box, font size and angles, and the overlay's frame, handles and drag state.
 */
#include "support/canvasfixture.h"
#include "support/testregistry.h"
#include "text/ajtext.h"

#include <QMouseEvent>
#include <QTest>

using namespace pictavo;
using testsupport::CanvasFixture;

namespace {

// A canvas with one selected text whose overlay is shown.
struct TextOverlayFixture {
  // The selection is set before ShowTextOverlay, so the overlay attaches to this text, as
  // frameIsTheTruncatedBox checks through item.
  explicit TextOverlayFixture(FloatRect box) {
    text = f.canvas->AppendText(QStringLiteral("Hello"));
    text->box = box;
    f.canvas->selectedText = text;
    f.canvas->ShowTextOverlay();
  }
  AjText& overlay() { return *f.canvas->textOverlay; }

  // Sends one mouse event to the overlay; returns whether the overlay took it.
  bool Send(QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
    // Presses and releases name the left button while a move names none, so `buttons` alone tells
    // a drag (LeftButton held) from a hover (NoButton).
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(overlay().mapToGlobal(point)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&overlay(), &event);
    // An event the overlay leaves unaccepted goes on to the canvas, which
    // pressBesideTheHandlesIsLeftToTheCanvas counts.
    return event.isAccepted();
  }
  void Drag(QPoint from, QPoint to) {
    // QVERIFY here returns only from Drag, but the failure is still recorded against the running
    // test.
    QVERIFY(Send(QEvent::MouseButtonPress, from, Qt::LeftButton));
    Send(QEvent::MouseMove, to, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, to, Qt::NoButton);
  }
  // A turn about the box centre (140, 120): pressed on the disc, out to the right, then down.
  void TurnAQuarter() {
    QVERIFY(Send(QEvent::MouseButtonPress, {144, 120}, Qt::LeftButton));
    Send(QEvent::MouseMove, {180, 120}, Qt::LeftButton);
    // From (180, 120) the pointer is 40 px right of the centre, and at (140, 160) it is 40 px
    // below it: a clockwise quarter on screen, which the tests read as +90 degrees.
    Send(QEvent::MouseMove, {140, 160}, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, {140, 160}, Qt::NoButton);
  }

  CanvasFixture f;
  CTextPanel* text = nullptr;
};

// Counts the events of one type that reach the watched widget.
struct EventCounter : QObject {
  explicit EventCounter(QEvent::Type counted) : type(counted) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type) ++count;
    // Returning false lets every event go on to the canvas; the filter only counts.
    return false;
  }
  QEvent::Type type;
  int count = 0;
};

}  // namespace

// The overlay of the selected text: its frame, resizing and turning.
class AjTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void frameIsTheTruncatedBox() {
    // The expected frame truncates x, y, width and height each on their own: right = 100 + 80 =
    // 180 and bottom = 50 + 30 = 80, whereas truncating 100.7 + 80.5 = 181.2 would give 181.
    TextOverlayFixture t({100.7f, 50.2f, 80.5f, 30.9f});
    QVERIFY(t.overlay().isVisible());
    QCOMPARE(t.overlay().item, t.text);
    QCOMPARE(t.overlay().frameRect, (EdgeRect{100, 50, 180, 80}));
    QCOMPARE(t.overlay().handles.size(), size_t(9));
    // Handle 3 is 5 x 5 and ends on the frame's right edge: 175 + 5 = 180.
    QCOMPARE(t.overlay().handles[3], QRect(175, 62, 5, 5));
  }

  void rightHandleWidensAboutTheCentre() {
    TextOverlayFixture t({100, 100, 80, 40});
    // The right handle moves 20 px right, so the width grows by those 20 to 100 and x drops by 10,
    // keeping the centre at 140; the font size keeps its default of 32.
    t.Drag({177, 119}, {197, 119});
    QCOMPARE(t.text->box, (FloatRect{90, 100, 100, 40}));
    QCOMPARE(t.text->fontSize, 32);
    QCOMPARE(t.overlay().frameRect, (EdgeRect{90, 100, 190, 140}));
  }

  void tooSmallABoxIsRefusedWhileTheFrameFollows() {
    TextOverlayFixture t({100, 100, 40, 40});
    QVERIFY(t.Send(QEvent::MouseButtonPress, {137, 119}, Qt::LeftButton));
    // This 30 px drag to the left would make the width 40 - 30 = 10, which is too small: the box
    // keeps 40 while the frame shows the 10.
    t.Send(QEvent::MouseMove, {107, 119}, Qt::LeftButton);
    QCOMPARE(t.text->box, (FloatRect{100, 100, 40, 40}));
    QCOMPARE(t.overlay().frameRect.right - t.overlay().frameRect.left, 10);
    // Moving back before the release leaves the stored width at 40.
    t.Send(QEvent::MouseMove, {137, 119}, Qt::LeftButton);
    t.Send(QEvent::MouseButtonRelease, {137, 119}, Qt::NoButton);
    QCOMPARE(t.text->box.width, 40.0f);
  }

  void turnIsStoredOnRelease() {
    TextOverlayFixture t({100, 100, 80, 40});
    QVERIFY(t.Send(QEvent::MouseButtonPress, {144, 120}, Qt::LeftButton));
    t.Send(QEvent::MouseMove, {180, 120}, Qt::LeftButton);  // far enough: the turn starts here
    QCOMPARE(t.text->angleDelta, 0.0);
    t.Send(QEvent::MouseMove, {140, 160}, Qt::LeftButton);
    QVERIFY(qAbs(t.text->angleDelta - 90) < 0.01);
    // The turn so far lives only in angleDelta; angle takes it on release, which sets angleDelta
    // back to zero.
    QCOMPARE(t.text->angle, 0.0);
    t.Send(QEvent::MouseButtonRelease, {140, 160}, Qt::NoButton);
    QVERIFY(qAbs(t.text->angle - 90) < 0.01);
    QCOMPARE(t.text->angleDelta, 0.0);
  }

  void turnBeyondAFullCircleIsKeptUntilTheNextTurn() {
    TextOverlayFixture t({100, 100, 80, 40});
    t.text->angle = 275;
    // Attach is called again so the overlay lays out its handles for the angle set directly above.
    t.overlay().Attach(t.text);
    // With the handles turned by 275 degrees the centre handle still lies at the centre.
    t.TurnAQuarter();
    // 275 + 90 = 365 is stored unwrapped; the next quarter gives 455, which comes back as 455 -
    // 360 = 95.
    QVERIFY(qAbs(t.text->angle - 365) < 0.01);
    t.TurnAQuarter();
    QVERIFY(qAbs(t.text->angle - 95) < 0.01);
  }

  void pressBesideTheHandlesIsLeftToTheCanvas() {
    TextOverlayFixture t({100, 100, 80, 40});
    EventCounter canvasPresses(QEvent::MouseButtonPress);
    t.f.canvas->installEventFilter(&canvasPresses);
    // (120, 110) lies inside the box but on no handle, so the press reaches the canvas and no drag
    // starts.
    t.Send(QEvent::MouseButtonPress, {120, 110}, Qt::LeftButton);
    QCOMPARE(canvasPresses.count, 1);
    QCOMPARE(t.overlay().dragging, 0);
    t.Send(QEvent::MouseButtonRelease, {120, 110}, Qt::NoButton);
    // The overlay is shown again before the second press, which lands on the right-hand handle at
    // (177, 119); the overlay keeps that press, so the canvas count stays at 1 and dragging
    // becomes 1.
    t.f.canvas->ShowTextOverlay();
    t.Send(QEvent::MouseButtonPress, {177, 119}, Qt::LeftButton);
    QCOMPARE(canvasPresses.count, 1);
    QCOMPARE(t.overlay().dragging, 1);
  }

  void dragFromBesideTheHandlesIsLeftToTheCanvas() {
    TextOverlayFixture t({100, 100, 80, 40});
    EventCounter canvasMoves(QEvent::MouseMove);
    t.f.canvas->installEventFilter(&canvasMoves);
    // A drag the canvas started, passing over the right-hand handle.
    t.Send(QEvent::MouseMove, {177, 119}, Qt::LeftButton);
    QCOMPARE(canvasMoves.count, 1);
    QCOMPARE(t.overlay().dragging, 0);
    QCOMPARE(t.text->box.width, 80.0f);
  }

  void hoverFindsTheHandleUnderThePointer() {
    TextOverlayFixture t({100, 100, 80, 40});
    // A hover over the right-hand handle reports 4, and a hover off every handle reports 0.
    t.Send(QEvent::MouseMove, {177, 119}, Qt::NoButton);
    QCOMPARE(t.overlay().activeHandle, 4);
    t.Send(QEvent::MouseMove, {300, 300}, Qt::NoButton);
    QCOMPARE(t.overlay().activeHandle, 0);
  }

  void freeStyleDrawsFromTheCacheDuringTheGesture() {
    TextOverlayFixture t({100, 100, 80, 40});
    // EnterFree switches style, and each style keeps its own texts, so a new text is added and
    // selected in that style.
    testsupport::EnterFree(*t.f.canvas, 3);
    t.text = t.f.canvas->AppendText(QStringLiteral("free"));
    t.text->box = {100, 100, 80, 40};
    t.f.canvas->selectedText = t.text;
    t.f.canvas->ShowTextOverlay();
    QVERIFY(t.Send(QEvent::MouseButtonPress, {177, 119}, Qt::LeftButton));
    // textDragCache is 1 while the handle is held and returns to 0 on release.
    QCOMPARE(t.f.canvas->textDragCache, 1);
    t.Send(QEvent::MouseButtonRelease, {177, 119}, Qt::NoButton);
    QCOMPARE(t.f.canvas->textDragCache, 0);
  }

  void cancelPutsTheTextBack() {
    TextOverlayFixture t({100, 100, 80, 40});
    QVERIFY(t.Send(QEvent::MouseButtonPress, {177, 119}, Qt::LeftButton));
    // The drag first widens the box past 80, so the cancel has a change to undo.
    t.Send(QEvent::MouseMove, {220, 119}, Qt::LeftButton);
    QVERIFY(t.text->box.width > 80);
    t.overlay().CancelGesture();
    QCOMPARE(t.text->box, (FloatRect{100, 100, 80, 40}));
    QCOMPARE(t.overlay().frameRect, (EdgeRect{100, 100, 180, 140}));
    QCOMPARE(t.overlay().dragging, 0);
  }
};

// Registered under the name AjTextTest, which a first command-line argument can pick to run alone.
PICTAVO_TEST(AjTextTest);

#include "ajtext_test.moc"
