#include "model/canvas.h"
#include "platform/imageloader.h"
#include "render/outputresolution.h"
#include "render/quality.h"

#include <QCoreApplication>
#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

#include <cmath>

namespace pictavo {
namespace {

struct PhotoRead {
  QString path;
  QSize covered;  // output pixels the whole photo spans
  QImage photo;
};

// Reads the photo file of every item at the resolution it covers on the output, all files at
// once on the worker threads.
std::vector<PhotoRead> ReadPhotosForOutput(const PhotoList& items, double scaleX, double scaleY,
                                           LongWork& work) {
  std::vector<PhotoRead> reads(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const CImgRect& item = *items[i];
    if (!item.image) continue;
    reads[i].path = item.path;
    reads[i].covered =
        QSize(static_cast<int>(std::ceil(item.imageRect.width * std::abs(scaleX))),
              static_cast<int>(std::ceil(item.imageRect.height * std::abs(scaleY))));
  }
  work.Wait(QtConcurrent::map(reads,
                              [](PhotoRead& read) {
                                if (read.path.isEmpty()) return;
                                const QSize covered = read.covered;
                                read.photo = LoadImage(read.path, [covered](QSize fileSize) {
                                  return OutputDecodeSize(fileSize, covered);
                                });
                              }),
            QCoreApplication::translate("Canvas", "Reading the photos"));
  return reads;
}

}  // namespace

void Canvas::RenderItems(QPainter& painter, int originX, int originY, double scaleX,
                         double scaleY, const QRect& textClip, LongWork& work) {
  Q_UNUSED(textClip);  // the clip rectangle of the text items
  // Read first: a repaint of the window while waiting resets the shared drawing parameters.
  const PhotoList& items = CurrentPhotos();
  const std::vector<PhotoRead> reads = ReadPhotosForOutput(items, scaleX, scaleY, work);

  CImgRect::s_offsetX = originX;
  CImgRect::s_offsetY = originY;
  CImgRect::s_scaleX = scaleX;
  CImgRect::s_scaleY = scaleY;
  CImgRect::s_shadowOffsetX = shadowOffsetX;
  CImgRect::s_shadowOffsetY = shadowOffsetY;
  CImgRect::s_borderWidth = style == CollageStyle::Free ? borderWidth : 0;
  SetQualityHints(painter);
  for (size_t i = 0; i < items.size(); ++i) {
    const bool read = i < reads.size() && reads[i].path == items[i]->path;
    items[i]->DrawShadow(painter, shadowColor);
    items[i]->DrawFull(painter, borderColor, read ? reads[i].photo : QImage());
  }
}

}  // namespace pictavo
