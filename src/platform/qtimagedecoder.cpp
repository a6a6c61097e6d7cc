#include "platform/qtimagedecoder.h"

#include "platform/colorprofile.h"
#include "platform/decodedimage.h"

#include <QImageIOHandler>
#include <QImageReader>

namespace pictavo {
namespace {

void ConfigureReader(QImageReader& reader) {
  // The limit is process-wide in Qt; set it once, before any reader of ours runs.
  static const bool limitSet = [] {
    QImageReader::setAllocationLimit(kImageAllocationLimitMB);
    return true;
  }();
  Q_UNUSED(limitSet);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
}

bool Transposes(const QImageReader& reader) {
  return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

// For the few plugins that cannot tell the size before decoding; Qt's own allocation limit
// still guards the decode.
QImage ReadWithoutKnownSize(QImageReader& reader, const TargetSizeRule& rule) {
  QImage image;
  if (!reader.read(&image)) return {};
  return ConvertedToSrgb(FinishDecodedImage(image, ResolveTargetSize(image.size(), rule)),
                         image.colorSpace());
}

}  // namespace

QImage DecodeWithImageReader(const QString& path, const TargetSizeRule& rule) {
  QImageReader reader(path);
  ConfigureReader(reader);
  const QSize stored = reader.size();
  if (!stored.isValid()) return ReadWithoutKnownSize(reader, rule);
  if (stored.isEmpty() || ExceedsAllocationLimit(stored)) return {};
  const bool transposed = Transposes(reader);
  const QSize target = ResolveTargetSize(TransposedIf(stored, transposed), rule);
  const QSize storedTarget = TransposedIf(target, transposed);
  if (storedTarget != stored && reader.supportsOption(QImageIOHandler::ScaledSize)) {
    reader.setScaledSize(storedTarget);
  }
  QImage image;
  if (!reader.read(&image)) return {};
  return ConvertedToSrgb(FinishDecodedImage(image, target), image.colorSpace());
}

QSize ReadSizeWithImageReader(const QString& path) {
  QImageReader reader(path);
  ConfigureReader(reader);
  const QSize stored = reader.size();
  return stored.isEmpty() ? QSize() : TransposedIf(stored, Transposes(reader));
}

}  // namespace pictavo
