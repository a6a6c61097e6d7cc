#include "libraryfixtures.h"

#include "library/thumbsloadingevent.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

namespace libraryfixtures {

QString WriteSolidPhoto(const QString& dir, const QString& name, int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  const QString path = QDir(dir).filePath(name);
  // Returns an empty path when saving fails.
  return image.save(path, "PNG") ? path : QString();
}

bool LoadingRecorder::event(QEvent* event) {
  if (event->type() == pictavo::WM_THUMBS_LOADING) {
    const auto* loading = static_cast<pictavo::ThumbsLoadingEvent*>(event);
    // Each loading event is recorded as (stage, enableAll) and consumed; other events go on to
    // QWidget.
    messages.append({loading->stage, loading->enableAll});
    return true;
  }
  return QWidget::event(event);
}

QString ManyPhotos(const QString& dir, const QString& folder, int count) {
  QDir(dir).mkpath(folder);
  // One 1600 x 1200 JPEG is written beside the folder, and every entry links to it, so a large
  // count costs only one image write.
  const QString target = fixtures::WritePhoto(dir, folder + ".jpg", 1600, 1200);
  for (int i = 0; i < count; ++i) {
    QFile::link(target, QDir(dir).filePath(
                            QStringLiteral("%1/p%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0'))));
  }
  return QDir(dir).filePath(folder);
}

bool WaitUntilLoaded(pictavo::CThumbList& list) {
  // Polls until both loaders have stopped, giving up with false after 60000 ms.
  return QTest::qWaitFor([&list] { return !list.ReloadRunning() && !list.AppendRunning(); }, 60000);
}

void Settle(int milliseconds) { QTest::qWait(milliseconds); }

MessageBoxCloser::MessageBoxCloser() {
  // Every 5 ms the active modal message box, if there is one, has its text recorded and is closed;
  // the timer is a member, so this continues as long as the closer exists.
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts.append(box->text());
      box->close();
    }
  });
  timer_.start();
}

}  // namespace libraryfixtures
