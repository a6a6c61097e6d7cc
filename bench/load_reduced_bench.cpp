// Loads the reduced (screen) images of the photos named on the command line the way the editor
// fills a layout: all files in parallel through LoadImages. Prints the photo count and the total
// megapixels, and exits non-zero if any photo failed so a broken loader is never timed.
// Usage: pictavo_bench [--quiet] PHOTO...

#include "platform/imageloader.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList paths = QCoreApplication::arguments().mid(1);
  const bool quiet = paths.removeAll(QStringLiteral("--quiet")) > 0;
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (paths.isEmpty()) {
    err << "usage: pictavo_bench [--quiet] PHOTO...\n";
    return 2;
  }

  const QList<QImage> images = pictavo::LoadImages(paths, pictavo::ReducedImageSize);

  int failed = 0;
  for (qsizetype i = 0; i < images.size(); ++i) {
    if (images[i].isNull()) {
      err << "failed to load " << paths[i] << "\n";
      ++failed;
    }
  }
  if (!quiet) {
    qint64 pixels = 0;
    for (const QString& path : paths) {
      const QSize size = pictavo::ReadImageSize(path);
      pixels += qint64(size.width()) * size.height();
    }
    out << "photos: " << paths.size() << "\n"
        << "megapixels: " << QString::number(double(pixels) / 1e6, 'f', 1) << "\n";
  }
  return failed == 0 ? 0 : 1;
}
