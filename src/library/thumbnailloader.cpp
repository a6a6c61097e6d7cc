#include "library/thumbnailloader.h"

#include "library/thumbnailbitmap.h"
#include "platform/nothrow.h"

#include <QThread>

namespace pictavo {
namespace {

// Files started ahead of the next one to hand out, per worker: enough that a slow file does not
// leave the other workers idle, few enough that little is thrown away on a stop.
constexpr int kAheadPerWorker = 4;

}  // namespace

ThumbnailLoader::ThumbnailLoader(QStringList paths, QObject* parent)
    : QObject(parent), paths_(std::move(paths)) {
  pool_.setMaxThreadCount(QThread::idealThreadCount());
}

ThumbnailLoader::~ThumbnailLoader() { Stop(); }

void ThumbnailLoader::Start() {
  running_ = true;
  MakeAhead();
  HandOutInOrder();
}

void ThumbnailLoader::Stop() {
  running_ = false;
  pool_.clear();  // files not started yet
  pool_.waitForDone();
  made_.clear();
}

void ThumbnailLoader::MakeAhead() {
  const int ahead = kAheadPerWorker * pool_.maxThreadCount();
  while (running_ && nextToMake_ < paths_.size() && nextToMake_ - nextToHand_ < ahead) {
    const int index = nextToMake_++;
    pool_.start([this, index, path = paths_[index]] {
      const QImage thumbnail = ResultOrEmpty([&path] { return MakeThumbnailPicture(path); });
      QMetaObject::invokeMethod(this, [this, index, thumbnail] { OnMade(index, thumbnail); },
                                Qt::QueuedConnection);
    });
  }
}

void ThumbnailLoader::OnMade(int index, const QImage& thumbnail) {
  if (!running_) return;  // made before a stop, arrived after it
  made_.emplace(index, thumbnail);
  HandOutInOrder();
  MakeAhead();
}

void ThumbnailLoader::HandOutInOrder() {
  for (auto next = made_.find(nextToHand_); running_ && next != made_.end();
       next = made_.find(nextToHand_)) {
    const QImage thumbnail = next->second;
    made_.erase(next);
    const int index = nextToHand_++;
    Q_EMIT ThumbnailReady(index, paths_[index], thumbnail);
  }
  if (running_ && nextToHand_ == paths_.size()) {
    running_ = false;
    Q_EMIT Finished();
  }
}

}  // namespace pictavo
