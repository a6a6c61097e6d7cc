#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace testsupport {

// Fails the running test and closes a modal dialog that stays open for long with nobody to
// answer it, so a test never waits on a dialog for ever.
class DialogWatchdog {
 public:
  DialogWatchdog();

 private:
  QPointer<QWidget> watched_;
  QElapsedTimer openFor_;
  QTimer timer_;
};

// Records a failure of the running test for `dialog` and closes it.
void FailAndClose(QWidget* dialog, const char* why);

}  // namespace testsupport
