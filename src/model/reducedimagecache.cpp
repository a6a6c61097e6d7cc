/*
 * A process-wide cache keyed by path that holds only weak pointers. Acquire tries Find and then
 * Store(MakeCopy). Prefetch does the same for a batch, loading the missing paths together. An
 * entry counts only while its file's modification time and size match the ones recorded when it
 * was stored.
 */
#include "model/reducedimagecache.h"

#include "platform/imageloader.h"

#include <QFileInfo>
#include <QSet>

namespace pictavo {

ReducedImageCache& ReducedImageCache::Instance() {
  static ReducedImageCache cache;
  return cache;
}

SharedImage ReducedImageCache::Find(const QString& path) const {
  const auto it = entries_.constFind(path);
  if (it == entries_.constEnd()) return nullptr;
  const QFileInfo info(path);
  // A changed file returns null, as if nothing were cached, so the caller decodes it again.
  if (info.lastModified() != it->modified || info.size() != it->size) return nullptr;
  return it->image.lock();
}

SharedImage ReducedImageCache::Store(const QString& path, QImage image) {
  if (image.isNull()) return nullptr;
  // Entries whose images nobody holds any longer are pruned before each insert, so the hash does
  // not keep dead paths.
  DropExpired();
  auto shared = std::make_shared<const QImage>(std::move(image));
  const QFileInfo info(path);
  entries_.insert(path, Entry{shared, info.lastModified(), info.size()});
  return shared;
}

void ReducedImageCache::DropExpired() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    it = it->image.expired() ? entries_.erase(it) : std::next(it);
  }
}

QImage ReducedImageCache::MakeCopy(const QString& path) const {
  // In SizeOnly mode the copy has the reduced size of the header size but plain grey pixels.
  if (HoldsPixels()) return LoadReducedImage(path);
  const QSize upright = ReadImageSize(path);
  if (upright.isEmpty()) return {};
  QImage copy(ReducedImageSize(upright), QImage::Format_ARGB32_Premultiplied);
  copy.fill(Qt::lightGray);
  return copy;
}

SharedImage ReducedImageCache::Acquire(const QString& path) {
  if (SharedImage cached = Find(path)) return cached;
  return Store(path, MakeCopy(path));
}

std::vector<SharedImage> ReducedImageCache::Prefetch(const QStringList& paths) {
  std::vector<SharedImage> held;
  QStringList missing;
  QSet<QString> seen;
  // A repeated path is skipped, so each path is looked up and decoded only once.
  for (const QString& path : paths) {
    if (seen.contains(path)) continue;
    seen.insert(path);
    if (SharedImage cached = Find(path)) {
      held.push_back(std::move(cached));
    } else {
      missing.append(path);
    }
  }
  QList<QImage> decoded;
  if (HoldsPixels()) {
    decoded = LoadImages(missing, ReducedImageSize);
  } else {
    for (const QString& path : missing) decoded.append(MakeCopy(path));
  }
  // decoded[i] is read for every missing[i], so the loaded list must hold one image per missing
  // path, in the same order.
  for (qsizetype i = 0; i < missing.size(); ++i) {
    // An image that fails to decode is null, Store refuses it, and that path simply has no entry
    // in the returned list.
    if (SharedImage stored = Store(missing[i], decoded[i])) held.push_back(std::move(stored));
  }
  return held;
}

}  // namespace pictavo
