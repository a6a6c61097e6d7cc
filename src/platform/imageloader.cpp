#include "platform/imageloader.h"

#include "platform/heifdecoder.h"
#include "platform/jpegdecoder.h"
#include "platform/qtimagedecoder.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace pictavo {
namespace {

enum class ImageKind { Unreadable, Jpeg, Heif, Other };

// The decoder is chosen from the content, so a file with the wrong extension still loads.
ImageKind SniffImageKind(const QString& path) {
  constexpr qint64 kSniffBytes = 32;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ImageKind::Unreadable;
  const QByteArray head = file.read(kSniffBytes);
  if (head.isEmpty()) return ImageKind::Unreadable;
  if (head.startsWith("\xFF\xD8\xFF")) return ImageKind::Jpeg;
  if (IsHeifData(head)) return ImageKind::Heif;
  return ImageKind::Other;
}

}  // namespace

QSize ReducedImageSize(QSize original) {
  const int width = original.width();
  const int height = original.height();
  if (width <= kReducedImageMaxSide && height <= kReducedImageMaxSide) return original;
  // A very thin strip would truncate to zero; one pixel keeps it drawable.
  const auto shorter = [](int side, int longer) {
    return std::max(1, int(double(side) / longer * kReducedImageMaxSide));
  };
  if (height >= width) return QSize(shorter(width, height), kReducedImageMaxSide);
  return QSize(kReducedImageMaxSide, shorter(height, width));
}

QImage LoadImage(const QString& path, const TargetSizeRule& rule) {
  switch (SniffImageKind(path)) {
    case ImageKind::Jpeg: return DecodeJpeg(path, rule);
    case ImageKind::Heif: return DecodeHeif(path, rule);
    case ImageKind::Other: return DecodeWithImageReader(path, rule);
    case ImageKind::Unreadable: break;
  }
  return {};
}

QSize ReadImageSize(const QString& path) {
  switch (SniffImageKind(path)) {
    case ImageKind::Jpeg: return ReadJpegSize(path);
    case ImageKind::Heif: return ReadHeifSize(path);
    case ImageKind::Other: return ReadSizeWithImageReader(path);
    case ImageKind::Unreadable: break;
  }
  return {};
}

QImage LoadReducedImage(const QString& path) {
  return LoadImage(path, ReducedImageSize);
}

QList<QImage> LoadImages(const QStringList& paths, const TargetSizeRule& rule) {
  return QtConcurrent::blockingMapped<QList<QImage>>(
      paths, [&rule](const QString& path) { return LoadImage(path, rule); });
}

}  // namespace pictavo
