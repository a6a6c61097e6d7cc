#pragma once

#include <QFuture>
#include <QString>

namespace pictavo {

// Waits for the slow parts of an output (decoding the photos, encoding the file), which run
// on worker threads. The plain form blocks; the editor's form shows progress and keeps the
// window painting.
class LongWork {
 public:
  virtual ~LongWork() = default;
  // Returns when `future` has finished; `stage` tells the user what is being done.
  virtual void Wait(QFuture<void> future, const QString& stage) = 0;
};

class BlockingWork final : public LongWork {
 public:
  void Wait(QFuture<void> future, const QString&) override { future.waitForFinished(); }
};

// The blocking form, for outputs made without a window.
inline LongWork& WaitInPlace() {
  static BlockingWork work;
  return work;
}

}  // namespace pictavo
