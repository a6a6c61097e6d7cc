// Measures what the undo history costs on a 100-photo Free page in a 1600 x 1000 window: the
// heap memory in use and the resident memory before and after 100 steps (each a Shuffle that
// moves every photo), the time to record a step and the time to restore one (Undo), as
// medians.
// Usage: pictavo_undo_bench [PHOTO...]   (without photos: drawn gradients)

#include "model/canvas.h"
#include "model/collagerandom.h"
#include "document/edithistory.h"
#include "benchpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// The resident memory of this process in MiB, from /proc/self/statm.
double ResidentMiB() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  if (fields.size() < 2) return -1;
  return fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The heap memory in use, in MiB.
double HeapMiB() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTextStream out(stdout);
  const QTemporaryDir dir;
  const QStringList photos = benchpage::PhotosOrDrawn(dir, 100);

  pictavo::Canvas canvas;
  benchpage::BuildFreePage(canvas, photos, 100, false);

  pictavo::EditHistory history(
      [&canvas](const pictavo::Collage& kept, const pictavo::Collage&) { canvas.SetCollage(kept); });
  history.Reset(canvas.collage);
  const double before = ResidentMiB();
  const double heapBefore = HeapMiB();
  std::vector<double> recordMs;
  QElapsedTimer timer;
  for (int step = 0; step < pictavo::EditHistory::kStepLimit; ++step) {
    canvas.ScatterFree();
    timer.start();
    history.Record(QStringLiteral("Shuffle"), canvas.collage);
    recordMs.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  QCoreApplication::processEvents();
  const double after = ResidentMiB();
  const double heapAfter = HeapMiB();

  std::vector<double> undoMs;
  for (int step = 0; step < 20; ++step) {
    timer.start();
    history.Undo();
    QCoreApplication::processEvents();
    undoMs.push_back(double(timer.nsecsElapsed()) / 1e6);
  }

  out << "Free page, 1600 x 1000, 100 photos; " << history.Stack().count() << " steps kept\n";
  out << "  heap in use before the steps      " << QString::number(heapBefore, 'f', 2) << " MiB\n";
  out << "  after 100 steps                   " << QString::number(heapAfter, 'f', 2) << " MiB ("
      << QString::number(heapAfter - heapBefore, 'f', 2) << " MiB for the steps)\n";
  out << "  resident memory before the steps  " << QString::number(before, 'f', 1) << " MiB\n";
  out << "  after 100 steps                   " << QString::number(after, 'f', 1) << " MiB ("
      << QString::number(after - before, 'f', 1) << " MiB for the steps)\n";
  out << "  record a step (median)            " << QString::number(Median(recordMs), 'f', 2)
      << " ms\n";
  out << "  undo a step and paint (median)    " << QString::number(Median(undoMs), 'f', 2)
      << " ms\n";
  return 0;
}
