#include "render/outputpass.h"

#include "model/canvas.h"
#include "platform/imageloader.h"
#include "render/outputresolution.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent/QtConcurrentMap>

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
      reads_.push_back({item.path, covered, file.size(), QImage()});
    }
    readOfItem_[i] = *found;
  }

  // The largest files start first, so that no big file is left to finish alone.
  for (PhotoRead& read : reads_) largestFirst_.push_back(&read);
  std::stable_sort(largestFirst_.begin(), largestFirst_.end(),
                   [](const PhotoRead* a, const PhotoRead* b) { return a->bytes > b->bytes; });
  reading_ = QtConcurrent::map(largestFirst_, [](PhotoRead* read) {
    const QSize covered = read->covered;
    read->photo = LoadImage(read->path, [covered](QSize fileSize) {
      return OutputDecodeSize(fileSize, covered);
    });
  });
}

OutputPass::~OutputPass() { reading_.waitForFinished(); }

std::vector<QImage> OutputPass::Photos(LongWork& work, OutputShortfalls& shortfalls) {
  work.Wait(reading_, QCoreApplication::translate("Canvas", "Reading the photos"));
  for (const QString& path : missing_) shortfalls.AddMissingPhoto(path);
  const PhotoList& items = drawn_.PhotosOf(drawn_.style);
  const bool copiesHoldPixels = ReducedImageCache::Instance().HoldsPixels();
  std::vector<QImage> photos(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    if (readOfItem_[i] < 0) continue;
    photos[i] = reads_[static_cast<size_t>(readOfItem_[i])].photo;
    if (!photos[i].isNull()) continue;
    if (copiesHoldPixels) {
      photos[i] = *items[i]->image;
      shortfalls.AddReducedPhoto(items[i]->path);
    } else {
      shortfalls.AddMissingPhoto(items[i]->path);
    }
  }
  return photos;
}

}  // namespace pictavo
