#include "app/screenshot.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace pictavo {

bool SaveWindowScreenshot(QWidget& window, const QString& path) {
  window.show();
  // Let the resizes, the deferred refits and the first paint run.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  QImageWriter writer(path);
  if (!writer.write(window.grab().toImage())) {
    std::fprintf(stderr, "pictavo: cannot write the screenshot %s: %s\n",
                 qUtf8Printable(path), qUtf8Printable(writer.errorString()));
    return false;
  }
  return true;
}

}  // namespace pictavo
