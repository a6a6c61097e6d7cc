#include "support/dialogwatchdog.h"

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QTest>

namespace testsupport {

namespace {

// Long enough for any dialog a test answers on purpose; short against CTest's time limit.
constexpr int kLongestWaitMs = 20000;

}  // namespace

void FailAndClose(QWidget* dialog, const char* why) {
  const QString message =
      QStringLiteral("dialog \"%1\" %2").arg(dialog->windowTitle(), QLatin1String(why));
  QTest::qFail(qPrintable(message), __FILE__, __LINE__);
  if (auto* modal = qobject_cast<QDialog*>(dialog)) {
    modal->reject();
  } else {
    dialog->close();
  }
}

DialogWatchdog::DialogWatchdog() {
  timer_.setInterval(250);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    // A progress window comes and goes with its work.
    if (qobject_cast<QProgressDialog*>(modal)) modal = nullptr;
    if (modal != watched_) {
      watched_ = modal;
      openFor_.start();
    } else if (modal && openFor_.elapsed() > kLongestWaitMs) {
      watched_ = nullptr;
      FailAndClose(modal, "was left open with nobody to answer it");
    }
  });
  timer_.start();
}

}  // namespace testsupport
