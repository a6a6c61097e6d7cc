/*
 * Implements LongWork::Wait by running a local event loop, with user input excluded, until the
 * future finishes. A progress dialog, created once per ProgressWork, follows the future's range
 * and value. It appears only when a timer fires, timed from the ProgressWork's construction, so
 * short stages add up toward the half second.
 */
#include "shell/progresswork.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>

#include <limits>

namespace pictavo {
namespace {

constexpr int kShowAfterMs = 500;

}  // namespace

ProgressWork::ProgressWork(QWidget* parent) : parent_(parent) { elapsed_.start(); }

ProgressWork::~ProgressWork() = default;

void ProgressWork::Wait(QFuture<void> future, const QString& stage) {
  // A future that has already finished returns at once and creates no dialog.
  if (future.isFinished()) return;
  if (!dialog_) {
    dialog_ = std::make_unique<QProgressDialog>(parent_);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setCancelButton(nullptr);
    // Shown by our own timer only, also while a stage reports no progress.
    dialog_->setMinimumDuration(std::numeric_limits<int>::max());
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->hide();
  }
  dialog_->setLabelText(stage);
  dialog_->setRange(0, 0);  // a busy bar until the work reports its extent

  QFutureWatcher<void> watcher;
  QEventLoop loop;
  QProgressDialog* dialog = dialog_.get();
  QObject::connect(&watcher, &QFutureWatcher<void>::progressRangeChanged, dialog,
                   &QProgressDialog::setRange);
  QObject::connect(&watcher, &QFutureWatcher<void>::progressValueChanged, dialog,
                   &QProgressDialog::setValue);
  QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
  // The timer lives only for this stage; once the dialog is shown it stays until the ProgressWork
  // is destroyed.
  QTimer showLater;
  showLater.setSingleShot(true);
  QObject::connect(&showLater, &QTimer::timeout, dialog, &QProgressDialog::show);
  // Example: a stage starting 300 ms into the output waits 200 ms more; from 500 ms on, the timer
  // fires at once.
  showLater.start(std::max<qint64>(0, kShowAfterMs - elapsed_.elapsed()));
  watcher.setFuture(future);
  // Checked again because the future may have finished since the first check.
  if (!future.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace pictavo
