#include "app/screenshot.h"

#include "render/imagefilewriter.h"

#include <QCoreApplication>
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
  // Through the safe writer: an old file is replaced only by a complete picture.
  const ImageWriteResult result = WriteImageFile(window.grab().toImage(), path);
  if (!result.ok) {
    std::fprintf(stderr, "pictavo: %s\n", qUtf8Printable(result.error));
    return false;
  }
  return true;
}

}  // namespace pictavo
