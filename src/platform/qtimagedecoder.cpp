#include "platform/qtimagedecoder.h"

#include "platform/colorprofile.h"
#include "platform/decodebudget.h"
#include "platform/decodedimage.h"
#include "platform/imagecompleteness.h"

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
  // Only the plugin the content names: Qt would otherwise try the others on a file it fails.
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(true);
}

bool Transposes(const QImageReader& reader) {
  return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

// For the few plugins that cannot tell the size before decoding; Qt's own allocation limit
// still guards the decode, which may take that much, so it holds the whole budget.
QImage ReadWithoutKnownSize(QImageReader& reader, const TargetSizeRule& rule) {
  const DecodeBudget::Reservation memory =
      DecodeBudget::Shared().Reserve(DecodeBudget::Shared().Capacity());
  if (!memory) return {};
  QImage image;
  if (!reader.read(&image)) return {};
  return ConvertedToSrgb(FinishDecodedImage(image, ResolveTargetSize(image.size(), rule)),
                         image.colorSpace());
}

}  // namespace

QImage DecodeWithImageReader(const QString& path, const QByteArray& format,
                             const TargetSizeRule& rule) {
  if (!HoldsWholeImage(path, format)) return {};
  QImageReader reader(path, format);
  ConfigureReader(reader);
  const QSize stored = reader.size();
  if (!stored.isValid()) return ReadWithoutKnownSize(reader, rule);
  if (stored.isEmpty() || ExceedsAllocationLimit(stored)) return {};
  const bool transposed = Transposes(reader);
  const QSize target = ResolveTargetSize(TransposedIf(stored, transposed), rule);
  const QSize storedTarget = TransposedIf(target, transposed);
  QSize decoded = stored;
  if (storedTarget != stored && reader.supportsOption(QImageIOHandler::ScaledSize)) {
    reader.setScaledSize(storedTarget);
    decoded = storedTarget;
  }
  if (ExceedsAllocationLimit(decoded)) return {};
  const DecodeBudget::Reservation memory = DecodeBudget::Shared().Reserve(ImageBytes(decoded));
  if (!memory) return {};
  QImage image;
  if (!reader.read(&image)) return {};
  return ConvertedToSrgb(FinishDecodedImage(image, target), image.colorSpace());
}

QSize ReadSizeWithImageReader(const QString& path, const QByteArray& format) {
  QImageReader reader(path, format);
  ConfigureReader(reader);
  const QSize stored = reader.size();
  return stored.isEmpty() ? QSize() : TransposedIf(stored, Transposes(reader));
}

}  // namespace pictavo
