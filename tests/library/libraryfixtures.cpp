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
  return image.save(path, "PNG") ? path : QString();
}

bool LoadingRecorder::event(QEvent* event) {
  if (event->type() == pictavo::WM_THUMBS_LOADING) {
    const auto* loading = static_cast<pictavo::ThumbsLoadingEvent*>(event);
    messages.append({loading->stage, loading->enableAll});
    return true;
  }
  return QWidget::event(event);
}

bool WaitUntilLoaded(pictavo::CThumbList& list) {
  return QTest::qWaitFor([&list] { return !list.ReloadRunning() && !list.AppendRunning(); }, 60000);
}

void Settle(int milliseconds) { QTest::qWait(milliseconds); }

MessageBoxCloser::MessageBoxCloser() {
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
