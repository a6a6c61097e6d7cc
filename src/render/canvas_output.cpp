#include "model/canvas.h"
#include "platform/imageloader.h"
#include "render/outputresolution.h"
#include "render/quality.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>

namespace pictavo {
namespace {

// One file to decode at one size; items that show the same photo at the same size share it.
struct PhotoRead {
  QString path;
  QSize covered;  // output pixels the whole photo spans
  qint64 bytes = 0;
  QImage photo;
};

// Reads the photo file of every item at the resolution it covers on the output, all files at
// once on the worker threads, the largest first so that no big file is left to finish alone.
// Returns the photo of each item (null for an item without one or without area). A photo whose
// file cannot be read again is drawn from its reduced copy, or left empty when the copies hold
// no pixels; each case is noted in `shortfalls`.
std::vector<QImage> ReadPhotosForOutput(const PhotoList& items, double scaleX, double scaleY,
                                        LongWork& work, OutputShortfalls& shortfalls) {
  std::vector<PhotoRead> reads;
  std::vector<int> readOfItem(items.size(), -1);
  QHash<QString, int> readByKey;
  for (size_t i = 0; i < items.size(); ++i) {
    const CImgRect& item = *items[i];
    // A frame squeezed out by its gaps is not drawn, as on screen.
    if (item.frame.width <= 0 || item.frame.height <= 0) continue;
    if (!item.image) {
      if (!item.path.isEmpty()) shortfalls.AddMissingPhoto(item.path);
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
      found = readByKey.insert(key, static_cast<int>(reads.size()));
      reads.push_back({item.path, covered, file.size(), QImage()});
    }
    readOfItem[i] = *found;
  }

  std::vector<PhotoRead*> largestFirst;
  for (PhotoRead& read : reads) largestFirst.push_back(&read);
  std::stable_sort(largestFirst.begin(), largestFirst.end(),
                   [](const PhotoRead* a, const PhotoRead* b) { return a->bytes > b->bytes; });
  work.Wait(QtConcurrent::map(largestFirst,
                              [](PhotoRead* read) {
                                const QSize covered = read->covered;
                                read->photo = LoadImage(read->path, [covered](QSize fileSize) {
                                  return OutputDecodeSize(fileSize, covered);
                                });
                              }),
            QCoreApplication::translate("Canvas", "Reading the photos"));

  const bool copiesHoldPixels = ReducedImageCache::Instance().HoldsPixels();
  std::vector<QImage> photos(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    if (readOfItem[i] < 0) continue;
    photos[i] = reads[static_cast<size_t>(readOfItem[i])].photo;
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

}  // namespace

void Canvas::RenderItems(QPainter& painter, int originX, int originY, double scaleX,
                         double scaleY, const QRect& textClip, LongWork& work,
                         ShadowOrder shadows) {
  // The pass draws the collage as it is now, copied before the photos are read: whatever runs
  // while the read is waited for (a repaint, a resize that lays the page out again, another
  // window) cannot change what this pass draws.
  const Collage drawn = collage;
  const PhotoDrawContext photoContext =
      PhotoDrawContext::ForOutput(drawn, scaleX, scaleY, originX, originY);
  const TextDrawContext textContext = TextDrawContext::ForOutput(drawn, textClip);
  const PageScale textScale = TextScale();
  const PhotoList& items = drawn.PhotosOf(drawn.style);
  const std::vector<QImage> photos =
      ReadPhotosForOutput(items, scaleX, scaleY, work, outputShortfalls);

  SetQualityHints(painter);
  if (shadows == ShadowOrder::AllFirst) {
    for (const auto& item : items) item->DrawShadow(painter, drawn.shadowColor, photoContext);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (shadows == ShadowOrder::EachBeforeItsPhoto)
      items[i]->DrawShadow(painter, drawn.shadowColor, photoContext);
    items[i]->DrawFull(painter, drawn.borderColor, photos[i], photoContext);
  }
  // The texts lie over all photos.
  for (const auto& text : drawn.TextsOf(drawn.style)) {
    text->Draw(painter, textContext, originX, originY, scaleX, scaleY, textScale);
  }
}

}  // namespace pictavo
