#include "render/outputpass.h"

#include "model/canvas.h"
#include "platform/imageloader.h"
#include "render/outputresolution.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace pictavo {

OutputPass::OutputPass(const Canvas& canvas, double scaleX, double scaleY)
    : drawn_(canvas.collage), textScale_(canvas.TextScale()), scaleX_(scaleX), scaleY_(scaleY) {
  const PhotoList& items = drawn_.PhotosOf(drawn_.style);
  readOfItem_.assign(items.size(), -1);
  QHash<QString, int> readByKey;
  for (size_t i = 0; i < items.size(); ++i) {
    const CImgRect& item = *items[i];
    // A frame squeezed out by its gaps is not drawn, as on screen.
    if (item.frame.width <= 0 || item.frame.height <= 0) continue;
    if (!item.image) {
      if (!item.path.isEmpty()) missing_.append(item.path);
      continue;
    }
    const QSize covered(static_cast<int>(std::ceil(item.imageRect.width * std::abs(scaleX))),
                        static_cast<int>(std::ceil(item.imageRect.height * std::abs(scaleY))));
    const QFileInfo file(item.path);
    const QString key = QStringLiteral("%1|%2x%3")
                            .arg(file.canonicalFilePath())
                            .arg(covered.width())
                            .arg(covered.height());
    auto found = readByKey.constFind(key);
    if (found == readByKey.constEnd()) {
      found = readByKey.insert(key, static_cast<int>(reads_.size()));
      reads_.push_back({item.path, covered, file.size(), QImage(), QFuture<void>()});
    }
    readOfItem_[i] = *found;
  }

  // The largest files start first (the pool runs its tasks in the order they come), so that
  // no big file is left to finish alone.
  std::vector<PhotoRead*> largestFirst;
  for (PhotoRead& read : reads_) largestFirst.push_back(&read);
  std::stable_sort(largestFirst.begin(), largestFirst.end(),
                   [](const PhotoRead* a, const PhotoRead* b) { return a->bytes > b->bytes; });
  for (PhotoRead* read : largestFirst) {
    read->read = QtConcurrent::run([read] {
      const QSize covered = read->covered;
      read->photo = LoadImage(read->path, [covered](QSize fileSize) {
        return OutputDecodeSize(fileSize, covered);
      });
    });
  }
}

OutputPass::~OutputPass() {
  for (PhotoRead& read : reads_) read.read.waitForFinished();
}

void OutputPass::NoteMissingPhotos(OutputShortfalls& shortfalls) const {
  for (const QString& path : missing_) shortfalls.AddMissingPhoto(path);
}

QImage OutputPass::Photo(size_t index, LongWork& work, OutputShortfalls& shortfalls) {
  if (index >= readOfItem_.size() || readOfItem_[index] < 0) return {};
  PhotoRead& read = reads_[static_cast<size_t>(readOfItem_[index])];
  if (!read.read.isFinished()) {
    const auto done = std::count_if(reads_.begin(), reads_.end(),
                                    [](const PhotoRead& r) { return r.read.isFinished(); });
    work.Wait(read.read, QCoreApplication::translate("Canvas", "Reading the photos (%1 of %2)")
                             .arg(done)
                             .arg(reads_.size()));
  }
  if (!read.photo.isNull()) return read.photo;
  const CImgRect& item = *drawn_.PhotosOf(drawn_.style)[index];
  if (ReducedImageCache::Instance().HoldsPixels()) {
    shortfalls.AddReducedPhoto(item.path);
    return *item.image;
  }
  shortfalls.AddMissingPhoto(item.path);
  return {};
}

}  // namespace pictavo
