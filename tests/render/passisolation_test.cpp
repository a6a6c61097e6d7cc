/*
 * Checks that an export gives the same image whether the wait is quiet or other painting and
 * setting changes happen meanwhile. Each case builds a fresh decorated page and a second, smaller
 * canvas. It exports once through WaitInPlace as the reference, then again through BusyWork, which
 * runs the case's action inside Wait. The export must call Wait at least once; otherwise the
 * action never ran and an equal image proves nothing.
 */
#include "model/pagesize.h"
#include "render/longwork.h"
#include "support/canvasfixture.h"
#include "support/testregistry.h"

#include <QTest>

#include <functional>

using namespace pictavo;
using testsupport::CanvasFixture;

namespace {

// Waits as the editor does, and meanwhile lets `meanwhile` run, as the events processed
// under the progress dialog would.
class BusyWork final : public LongWork {
 public:
  explicit BusyWork(std::function<void()> meanwhile) : meanwhile_(std::move(meanwhile)) {}
  // Blocks until the future has finished, then runs the action and counts the call. The text
  // argument is not used.
  void Wait(QFuture<void> future, const QString&) override {
    future.waitForFinished();
    meanwhile_();
    ++waits;
  }
  // Zero after an export means SaveAsImage never went through Wait, so the meanwhile action never
  // ran.
  int waits = 0;

 private:
  std::function<void()> meanwhile_;
};

// A Free page of three tilted photos with borders and shadows and a caption with its box and
// shadow, laid out in a 500 x 500 window and exported at 750 x 750.
void MakeDecoratedPage(CanvasFixture& f) {
  Canvas& canvas = *f.canvas;
  testsupport::EnterFree(canvas, 3);
  // The custom preset with both sides at 750 fixes the exported size the test checks.
  canvas.collage.pageSizePreset = kCustomPreset;
  canvas.collage.customWidth = canvas.collage.customHeight = 750;
  canvas.collage.borderOn = 1;
  canvas.SetBorder(6, 0xFFFFFFFF);
  canvas.collage.shadowOn = 1;
  canvas.SetShadow(8, 8, 0xFF303030);
  canvas.FillPhotos({f.Photo(QStringLiteral("a.png"), 160, 120),
                     f.Photo(QStringLiteral("b.png"), 120, 160),
                     f.Photo(QStringLiteral("c.png"), 150, 150)});
  canvas.collage.textBackgroundOn = 1;
  canvas.ApplyTextBackgroundOn();
  CTextPanel* caption = canvas.AppendText(QStringLiteral("Summer"));
  caption->box.x = 60;
  caption->box.y = 40;
  // Lets queued events run before the first export.
  CanvasFixture::ProcessEvents();
}

// Every switch the other way, shown at once.
void FlipSwitches(Canvas& canvas) {
  // Each switch toggles between 0 and 1. The Apply calls pass the new values to the canvas, and
  // grab paints with them.
  canvas.collage.borderOn = canvas.collage.borderOn ? 0 : 1;
  canvas.collage.shadowOn = canvas.collage.shadowOn ? 0 : 1;
  canvas.collage.textBackgroundOn = canvas.collage.textBackgroundOn ? 0 : 1;
  canvas.collage.textShadowOn = canvas.collage.textShadowOn ? 0 : 1;
  canvas.ApplyBorderOn();
  canvas.ApplyShadowOn();
  canvas.ApplyTextBackgroundOn();
  canvas.ApplyTextShadowOn();
  canvas.grab();
}

QImage Export(Canvas& canvas, const QString& path, LongWork& work) {
  const ImageWriteResult result = canvas.SaveAsImage(path, QStringLiteral("png"), 1, work);
  // A failed save is only logged; whatever image is then read from the path goes into the
  // comparison.
  if (!result.ok) qWarning("%s", qPrintable(result.error));
  return QImage(path);
}

}  // namespace

// An output keeps the settings it started with, whatever is drawn while it waits.
class PassIsolationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void exportIsUntouchedByPaintsWhileItWaits() {
    struct Case {
      const char* name;
      std::function<void(CanvasFixture& page, CanvasFixture& other)> meanwhile;
    };
    const Case cases[] = {
        {"the page's own window repainted",
         [](CanvasFixture& page, CanvasFixture&) { page.canvas->grab(); }},
        {"another window of another size, every switch the other way, repainted",
         [](CanvasFixture&, CanvasFixture& other) {
           other.canvas->SetBorder(20, 0xFF00FF00);
           other.canvas->SetShadow(-12, 3, 0xFF0000FF);
           FlipSwitches(*other.canvas);
         }},
        {"the page's own switches turned and shown",
         [](CanvasFixture& page, CanvasFixture&) { FlipSwitches(*page.canvas); }},
        {"the page's own window resized, laid out again and repainted",
         [](CanvasFixture& page, CanvasFixture&) {
           page.canvas->resize(320, 260);
           CanvasFixture::ProcessEvents();
           page.canvas->grab();
         }},
    };
    for (const Case& c : cases) {
      CanvasFixture page;
      MakeDecoratedPage(page);
      // A 300 x 200 window, so its size differs from the page's own window.
      CanvasFixture other(300, 200);
      testsupport::EnterFree(*other.canvas, 2);
      CanvasFixture::ProcessEvents();

      const QImage expected =
          Export(*page.canvas, page.dir.filePath(QStringLiteral("quiet.png")), WaitInPlace());
      QCOMPARE(expected.size(), QSize(750, 750));
      // The lambda holds references to c, page and other, which all live until the end of this
      // loop pass.
      BusyWork work([&] { c.meanwhile(page, other); });
      const QImage exported =
          Export(*page.canvas, page.dir.filePath(QStringLiteral("busy.png")), work);
      QVERIFY2(work.waits > 0, c.name);
      // QImage equality compares size, format and every pixel.
      QVERIFY2(exported == expected, c.name);
    }
  }
};

PICTAVO_TEST(PassIsolationTest);

#include "passisolation_test.moc"
