// Fills the photo pane's thumbnail list with the photos named on the command line, or with the
// images of one folder, as a person watches them appear. Prints the time to the first and to the
// last thumbnail, the longest time the user-interface thread was kept from its events, and the
// peak memory; with --stop-after N it stops the load after N thumbnails and prints how long the
// stop took instead. Exits non-zero when the list did not get every file, so a broken loader is
// never timed. Runs on the offscreen platform.
// Usage: pictavo_thumbs_bench [--quiet] [--stop-after N] (FOLDER | PHOTO...)

#include "library/thumbimagelist.h"
#include "library/thumblist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>

namespace {

double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

QString Ms(qint64 nanoseconds) { return QString::number(static_cast<double>(nanoseconds) / 1e6, 'f', 1); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(1);
  const bool quiet = args.removeAll(QStringLiteral("--quiet")) > 0;
  int stopAfter = -1;
  if (const qsizetype at = args.indexOf(QStringLiteral("--stop-after")); at >= 0 && at + 1 < args.size()) {
    stopAfter = args[at + 1].toInt();
    args.remove(at, 2);
  }
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (args.isEmpty()) {
    err << "usage: pictavo_thumbs_bench [--quiet] [--stop-after N] (FOLDER | PHOTO...)\n";
    return 2;
  }

  pictavo::CThumbImageList images;
  pictavo::CThumbList list(images);
  QElapsedTimer clock;
  qint64 first = -1;
  qint64 stopTook = -1;
  QObject::connect(&list.Items(), &QAbstractItemModel::rowsInserted, &list, [&] {
    if (first < 0) first = clock.nsecsElapsed();
    if (list.Items().Count() == stopAfter) {
      // As choosing another folder does: the load is stopped from the user-interface thread.
      QTimer::singleShot(0, &list, [&] {
        QElapsedTimer stop;
        stop.start();
        list.StopLoaders();
        stopTook = stop.nsecsElapsed();
      });
    }
  });
  // Ticks whenever the user-interface thread gets to its events; the longest gap is how long
  // the window could not have answered the user.
  QElapsedTimer sinceTick;
  qint64 longestGap = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &list, [&] {
    longestGap = std::max(longestGap, sinceTick.nsecsElapsed());
    sinceTick.restart();
  });

  clock.start();
  sinceTick.start();
  tick.start(0);
  const bool folder = args.size() == 1 && QFileInfo(args.first()).isDir();
  if (folder) {
    list.LoadFolder(args.first());
  } else {
    list.AddDroppedFiles(args);
  }
  const qsizetype expected = folder ? list.paths.size() : list.pendingPaths.size();
  while (list.ReloadRunning() || list.AppendRunning()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  const qint64 last = clock.nsecsElapsed();
  tick.stop();

  const int shown = list.Items().Count();
  if (!quiet) {
    out << "files: " << expected << "\n"
        << "thumbnails: " << shown << "\n"
        << "workers: " << QThread::idealThreadCount() << "\n"
        << "first thumbnail: " << Ms(first) << " ms\n";
    if (stopTook >= 0) {
      out << "stop after " << stopAfter << ": " << Ms(stopTook) << " ms\n";
    } else {
      out << "last thumbnail: " << Ms(last) << " ms\n";
    }
    out << "longest wait of the user-interface thread: " << Ms(longestGap) << " ms\n"
        << "peak memory: " << QString::number(PeakMemoryMiB(), 'f', 0) << " MiB\n";
  }
  if (stopAfter >= 0) return shown >= stopAfter && shown < expected ? 0 : 1;
  const bool complete = shown == expected && (folder || expected == args.size());
  if (!complete) err << "the list shows " << shown << " of " << args.size() << " files\n";
  return complete ? 0 : 1;
}
