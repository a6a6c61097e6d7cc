// Times the screen paint after each kind of change on two pages: 100 Free photos in a 1600 x
// 1000 window and a 20-photo Classic page, both with shadows (and, in Free, borders). Each row
// is the median of 60 changes, each one change and the paint it causes on the offscreen
// platform. Before the screen kept layers, every row but the drag frame cost a full paint.
// Usage: pictavo_repaint_bench [PHOTO...]   (without photos: drawn gradients)

#include "model/canvas.h"
#include "model/collagerandom.h"
#include "benchpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using benchpage::PaintCounter;
using benchpage::SendMouse;

constexpr int kFrames = 60;

// The median time of kFrames runs of `change` (step i of them) and the paint that follows it.
double MedianMs(pictavo::Canvas& canvas, const std::function<void(int)>& change) {
  PaintCounter counter;
  canvas.installEventFilter(&counter);
  std::vector<double> times;
  QElapsedTimer timer;
  for (int i = 0; i < kFrames; ++i) {
    timer.start();
    change(i);
    canvas.update();
    QCoreApplication::processEvents();
    times.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  canvas.removeEventFilter(&counter);
  if (counter.paints < kFrames) return -1;
  std::nth_element(times.begin(), times.begin() + kFrames / 2, times.end());
  return times[kFrames / 2];
}

void Print(QTextStream& out, const char* what, double ms) {
  out << "  " << QString::fromLatin1(what).leftJustified(34) << QString::number(ms, 'f', 2)
      << " ms\n";
}

// Every row of one page; returns whether every change painted.
bool TimePage(QTextStream& out, pictavo::Canvas& canvas, bool free) {
  pictavo::PhotoList& items = canvas.CurrentPhotos();
  const int middle = static_cast<int>(items.size()) / 2;
  canvas.selectedText = canvas.AppendText(QStringLiteral("Summer holidays"));
  QCoreApplication::processEvents();

  const QRgb shadows[] = {0xFF787878, 0xFF707070};
  // A new shadow colour changes how every photo is drawn, so nothing kept can be reused.
  const double full = MedianMs(canvas, [&](int i) { canvas.collage.shadowColor = shadows[i % 2]; });
  const double background = MedianMs(canvas, [&](int i) {
    canvas.SetBackgroundColor(i % 2 ? 0xFFFFFFFF : 0xFF336699);
  });
  const double caption = MedianMs(canvas, [&](int i) {
    canvas.selectedText->text = i % 2 ? QStringLiteral("Summer holidays") : QStringLiteral("Summer");
    canvas.ApplyTextLayoutChange();
  });
  const QString fonts[] = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif")};
  const double hover = MedianMs(canvas, [&](int i) { canvas.SetTextFont(fonts[i % 2]); });
  double keyboard = 0;
  if (free) {
    canvas.selectedIndex = middle;
    keyboard = MedianMs(canvas, [&](int i) {
      QKeyEvent key(QEvent::KeyPress, i % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
      QApplication::sendEvent(&canvas, &key);
    });
  } else {
    // A Classic cell has no keyboard move: its photo changes instead.
    const QString paths[] = {items[0]->path, items[1]->path};
    keyboard = MedianMs(canvas, [&](int i) {
      items[size_t(middle)]->SetImage(paths[i % 2],
                                      pictavo::PhotoDrawContext::ForScreen(canvas.collage));
    });
  }
  double drag = 0;
  if (free) {
    const pictavo::CImgRect& dragged = *items[size_t(middle)];
    QPoint point(int(dragged.frame.x + dragged.frame.width / 2),
                 int(dragged.frame.y + dragged.frame.height / 2));
    SendMouse(canvas, QEvent::MouseButtonPress, point, Qt::LeftButton);
    point += QPoint(1, 1);
    SendMouse(canvas, QEvent::MouseMove, point, Qt::LeftButton);
    QCoreApplication::processEvents();
    drag = MedianMs(canvas, [&](int i) {
      point += QPoint(i % 2 ? 3 : -2, 2);
      SendMouse(canvas, QEvent::MouseMove, point, Qt::LeftButton);
    });
    SendMouse(canvas, QEvent::MouseButtonRelease, point, Qt::NoButton);
  }
  const QSize size = canvas.size();
  const double resize = MedianMs(canvas, [&](int i) {
    canvas.resize(size - (i % 2 ? QSize(0, 0) : QSize(10, 6)));
  });

  Print(out, "full paint (every photo redrawn)", full);
  Print(out, "background colour change", background);
  Print(out, "caption change", caption);
  Print(out, "hover preview step (caption font)", hover);
  Print(out, free ? "one photo moved by the keyboard" : "one cell's photo replaced", keyboard);
  if (free) Print(out, "drag frame", drag);
  Print(out, "window resize step", resize);
  return std::min({full, background, caption, hover, keyboard, free ? drag : 0.0, resize}) >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTextStream out(stdout);
  const QTemporaryDir dir;
  const QStringList photos = benchpage::PhotosOrDrawn(dir, 100);

  bool painted = true;
  {
    pictavo::Canvas canvas;
    benchpage::BuildFreePage(canvas, photos, 100, true);
    out << "Free page, 1600 x 1000, 100 photos, shadows and borders on (median of " << kFrames
        << ")\n";
    painted = TimePage(out, canvas, true) && painted;
  }
  {
    pictavo::Canvas canvas;
    canvas.resize(1600, 1000);
    canvas.show();
    pictavo::SeedCollageRandom(1);
    canvas.EnterClassic(20);
    canvas.collage.shadowOn = 1;
    canvas.ApplyShadowOn();
    for (size_t i = 0; i < canvas.collage.classicPhotos.size(); ++i) {
      canvas.collage.classicPhotos[i]->SetImage(
          photos[int(i) % photos.size()], pictavo::PhotoDrawContext::ForScreen(canvas.collage));
    }
    QCoreApplication::processEvents();
    out << "Classic page, 1600 x 1000, 20 photos, shadows on (median of " << kFrames << ")\n";
    painted = TimePage(out, canvas, false) && painted;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  out << "peak memory: " << usage.ru_maxrss / 1024 << " MiB\n";
  return painted ? 0 : 1;
}
