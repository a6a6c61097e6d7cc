#include "platform/imageloader.h"

#include "platform/heifdecoder.h"
#include "platform/jpegdecoder.h"
#include "platform/nothrow.h"
#include "platform/qtimagedecoder.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace pictavo {
namespace {

enum class ImageKind { Unreadable, Jpeg, Heif, ReadByQt };

struct SniffedImage {
  ImageKind kind = ImageKind::Unreadable;
  QByteArray qtFormat;  // the Qt plugin that reads it, for ImageKind::ReadByQt
};

// The formats read through Qt's plugins, each known by how its files start. Anything else is
// refused, whatever its name says: Qt's plugins also read formats nobody takes photos in (PPM,
// ICO, TGA), and SVG, which can draw other files of the computer into the picture.
QByteArray QtFormatOf(const QByteArray& head) {
  const auto startsWith = [&head](QByteArrayView magic) { return head.startsWith(magic); };
  if (startsWith("\x89PNG\r\n\x1A\n")) return "png";
  if (startsWith("GIF87a") || startsWith("GIF89a")) return "gif";
  if (startsWith("BM")) return "bmp";
  if (startsWith(QByteArrayView("II*\0", 4)) || startsWith(QByteArrayView("MM\0*", 4)) ||
      startsWith(QByteArrayView("II+\0", 4)) || startsWith(QByteArrayView("MM\0+", 4))) {
    return "tiff";
  }
  if (startsWith("RIFF") && head.mid(8, 4) == "WEBP") return "webp";
  return {};
}

// The decoder is chosen from the content, so a file with the wrong extension still loads.
SniffedImage SniffImage(const QString& path) {
  constexpr qint64 kSniffBytes = 32;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = file.read(kSniffBytes);
  if (head.isEmpty()) return {};
  if (head.startsWith("\xFF\xD8\xFF")) return {ImageKind::Jpeg, {}};
  if (IsHeifData(head)) return {ImageKind::Heif, {}};
  QByteArray qtFormat = QtFormatOf(head);
  if (qtFormat.isEmpty()) return {};
  return {ImageKind::ReadByQt, std::move(qtFormat)};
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
  return ResultOrEmpty([&path, &rule]() -> QImage {
    const SniffedImage sniffed = SniffImage(path);
    switch (sniffed.kind) {
      case ImageKind::Jpeg: return DecodeJpeg(path, rule);
      case ImageKind::Heif: return DecodeHeif(path, rule);
      case ImageKind::ReadByQt: return DecodeWithImageReader(path, sniffed.qtFormat, rule);
      case ImageKind::Unreadable: break;
    }
    return {};
  });
}

QSize ReadImageSize(const QString& path) {
  return ResultOrEmpty([&path]() -> QSize {
    const SniffedImage sniffed = SniffImage(path);
    switch (sniffed.kind) {
      case ImageKind::Jpeg: return ReadJpegSize(path);
      case ImageKind::Heif: return ReadHeifSize(path);
      case ImageKind::ReadByQt: return ReadSizeWithImageReader(path, sniffed.qtFormat);
      case ImageKind::Unreadable: break;
    }
    return {};
  });
}

QImage LoadReducedImage(const QString& path) {
  return LoadImage(path, ReducedImageSize);
}

QList<QImage> LoadImages(const QStringList& paths, const TargetSizeRule& rule) {
  return QtConcurrent::blockingMapped<QList<QImage>>(
      paths, [&rule](const QString& path) { return LoadImage(path, rule); });
}

}  // namespace pictavo
