#pragma once

#include "render/longwork.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

#include <memory>

class QWidget;

namespace pictavo {

// Waits for an output's slow stages with the window kept painting. When the whole output
// takes longer than about half a second, a modal progress dialog shows the stage and, for the
// photos, how many are done; it also keeps the user from changing the page meanwhile.
class ProgressWork final : public LongWork {
 public:
  explicit ProgressWork(QWidget* parent);
  ~ProgressWork() override;

  void Wait(QFuture<void> future, const QString& stage) override;

 private:
  QPointer<QWidget> parent_;
  QElapsedTimer elapsed_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace pictavo
