// Times one frame of dragging a Free photo against one full paint of the same page: a
// 1600 x 1000 canvas with 100 Free photos (shadows and borders on), painted on the offscreen
// platform. Both are timed in the same run as the average of many frames, each one event
// and the paint it causes. Prints both times, the layer-cache build done once per drag, and
// the ratio.
// Usage: pictavo_drag_bench [PHOTO...]   (without photos: 100 drawn gradients)

#include "model/canvas.h"
#include "model/collagerandom.h"
#include "benchpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using benchpage::PaintCounter;
using benchpage::SendMouse;

constexpr int kPhotoCount = 100;
constexpr int kFrames = 60;

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTextStream out(stdout);
  const QTemporaryDir dir;
  const QStringList photos = benchpage::PhotosOrDrawn(dir, kPhotoCount);

  pictavo::Canvas canvas;
  benchpage::BuildFreePage(canvas, photos, kPhotoCount, true);
  PaintCounter counter;
  canvas.installEventFilter(&counter);

  QElapsedTimer timer;
  timer.start();
  // The screen keeps its photos between paints; a new shadow colour makes it draw all of them.
  for (int i = 0; i < kFrames; ++i) {
    canvas.collage.shadowColor = i % 2 ? 0xFF787878 : 0xFF707070;
    canvas.update();
    QCoreApplication::processEvents();
  }
  const double fullMs = double(timer.nsecsElapsed()) / 1e6 / kFrames;
  const int fullPaints = counter.paints;

  // A photo in the middle of the stack, with photos below and above it.
  const pictavo::CImgRect& dragged = *canvas.collage.freePhotos[kPhotoCount / 2];
  QPoint point(int(dragged.frame.x + dragged.frame.width / 2),
               int(dragged.frame.y + dragged.frame.height / 2));
  SendMouse(canvas, QEvent::MouseButtonPress, point, Qt::LeftButton);
  QCoreApplication::processEvents();
  timer.restart();
  point += QPoint(1, 1);
  SendMouse(canvas, QEvent::MouseMove, point, Qt::LeftButton);
  QCoreApplication::processEvents();
  const double firstMoveMs = double(timer.nsecsElapsed()) / 1e6;

  counter.paints = 0;
  timer.restart();
  for (int i = 0; i < kFrames; ++i) {
    point += QPoint(i % 2 ? 3 : -2, 2);
    SendMouse(canvas, QEvent::MouseMove, point, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  const double dragMs = double(timer.nsecsElapsed()) / 1e6 / kFrames;
  const int dragPaints = counter.paints;
  SendMouse(canvas, QEvent::MouseButtonRelease, point, Qt::NoButton);

  out << "page: 1600 x 1000, " << kPhotoCount << " Free photos, shadows and borders on\n"
      << "full paint:                      " << QString::number(fullMs, 'f', 2) << " ms ("
      << fullPaints << " paints)\n"
      << "drag frame:                      " << QString::number(dragMs, 'f', 2) << " ms ("
      << dragPaints << " paints)\n"
      << "first move (builds layer caches): " << QString::number(firstMoveMs, 'f', 2) << " ms\n"
      << "drag frame / full paint:         " << QString::number(dragMs / fullMs, 'f', 3) << "\n";
  return fullPaints >= kFrames && dragPaints >= kFrames ? 0 : 1;
}
