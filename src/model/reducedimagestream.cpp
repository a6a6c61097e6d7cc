/*
 * Hands the reduced images of a path list to the Arrival callback strictly in list order while
 * they are decoded in the background. Images already in the cache are taken directly, and each
 * path not yet cached is decoded once, however often it appears. The watcher's signals run
 * OnDecoded and DeliverReady, and the next_ field marks the first item not yet delivered.
 */
#include "model/reducedimagestream.h"

#include "platform/imageloader.h"

#include <QHash>
#include <QtConcurrent/QtConcurrentMap>

namespace pictavo {

ReducedImageStream::ReducedImageStream(const QStringList& paths, Arrival arrival, QObject* parent)
    : QObject(parent), paths_(paths), arrival_(std::move(arrival)) {
  ReducedImageCache& cache = ReducedImageCache::Instance();
  QHash<QString, int> uniqueIndex;
  // A uniqueOf_ value of -1 means the image came from the cache and needs no decode.
  uniqueOf_.assign(static_cast<size_t>(paths_.size()), -1);
  images_.resize(static_cast<size_t>(paths_.size()));
  for (qsizetype i = 0; i < paths_.size(); ++i) {
    const QString& path = paths_[i];
    if (SharedImage known = cache.Find(path)) {
      images_[static_cast<size_t>(i)] = std::move(known);
      continue;
    }
    auto found = uniqueIndex.constFind(path);
    if (found == uniqueIndex.constEnd()) {
      found = uniqueIndex.insert(path, static_cast<int>(unique_.size()));
      unique_.append(path);
    }
    uniqueOf_[static_cast<size_t>(i)] = *found;
  }
  decoded_.assign(static_cast<size_t>(unique_.size()), false);
  uniqueImages_.resize(static_cast<size_t>(unique_.size()));

  connect(&watcher_, &QFutureWatcher<QImage>::resultReadyAt, this, &ReducedImageStream::OnDecoded);
  // The finished signal also runs DeliverReady, so the items still pending are checked once more
  // after the last decode.
  connect(&watcher_, &QFutureWatcher<QImage>::finished, this, &ReducedImageStream::DeliverReady);
  // Decoded in list order, so the first items are ready first.
  watcher_.setFuture(QtConcurrent::mapped(unique_, [](const QString& path) {
    return LoadReducedImage(path);
  }));
  // Items at the start of the list that were found in the cache are delivered at once, inside the
  // constructor.
  DeliverReady();
}

// The destructor cancels the decodes and waits for any still running before the members they write
// to are destroyed.
ReducedImageStream::~ReducedImageStream() {
  watcher_.cancel();
  watcher_.waitForFinished();
}

void ReducedImageStream::OnDecoded(int uniqueIndex) {
  const auto u = static_cast<size_t>(uniqueIndex);
  // mapped keeps the order of its input, so result n belongs to unique_[n]. Adopt also puts the
  // image in the cache for later users.
  uniqueImages_[u] =
      ReducedImageCache::Instance().Adopt(unique_[uniqueIndex], watcher_.resultAt(uniqueIndex));
  decoded_[u] = true;
  DeliverReady();
}

void ReducedImageStream::DeliverReady() {
  const qsizetype before = next_;
  while (next_ < paths_.size()) {
    const auto i = static_cast<size_t>(next_);
    const int u = uniqueOf_[i];
    if (u >= 0) {
      // Delivery stops at the first item still being decoded, to keep the list order. With paths
      // A, B, A and B pending, only the first A goes out, and B and the second A follow once B is
      // ready.
      if (!decoded_[static_cast<size_t>(u)]) break;
      images_[i] = uniqueImages_[static_cast<size_t>(u)];
    }
    arrival_(next_, paths_[next_], images_[i]);
    ++next_;
  }
  // Finished is emitted only from a call that delivered at least one item.
  if (before != next_ && IsFinished()) Q_EMIT Finished();
}

}  // namespace pictavo
