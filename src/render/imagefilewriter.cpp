#include "render/imagefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QStorageInfo>

#include "platform/printablename.h"
#include "render/gifencoder.h"

#include <new>

namespace pictavo {
namespace {

constexpr int kJpegQuality = 100;
constexpr qint64 kNearlyFullBytes = 1024 * 1024;

// Qt's messages as a phrase that continues a sentence: "Permission denied" -> "permission denied".
QString AsPhrase(QString message) {
  if (message.endsWith(QLatin1Char('.'))) message.chop(1);
  if (!message.isEmpty()) message[0] = message[0].toLower();
  return message;
}

ImageWriteResult Failure(const QString& path, const QString& reason) {
  if (path.isEmpty()) return {false, QStringLiteral("Cannot write the file: %1.").arg(reason)};
  return {false, QStringLiteral("Cannot write %1: %2.")
                     .arg(PrintableName(QDir::toNativeSeparators(path)), reason)};
}

// Why writing to `file` failed after it was opened, or empty. A write that stops short, as on
// a full disk, reaches Qt as an unspecific write error, so a failed write with (nearly) no space
// left counts as a full disk too. Call while the temporary file still holds its space.
QString WriteProblem(const QSaveFile& file) {
  if (file.error() == QFileDevice::NoError) return {};
  const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
  if (file.error() == QFileDevice::ResourceError ||
      (storage.isValid() && storage.bytesAvailable() < kNearlyFullBytes)) {
    return QStringLiteral("the disk is full");
  }
  const QString message = file.errorString();
  if (message.isEmpty() || message == QFile().errorString()) {  // Qt's "Unknown error"
    return QStringLiteral("writing to the disk failed");
  }
  return AsPhrase(message);
}

// The page composed onto opaque white. A premultiplied transparent pixel is 0x00000000, which a
// plain conversion to an opaque format would turn black.
QImage OnWhite(const QImage& page) {
  QImage opaque(page.size(), QImage::Format_RGB32);
  if (opaque.isNull()) return opaque;
  opaque.setDotsPerMeterX(page.dotsPerMeterX());
  opaque.setDotsPerMeterY(page.dotsPerMeterY());
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  painter.drawImage(opaque.rect(), page, page.rect());
  return opaque;
}

const char* FormatName(ImageFileFormat format) {
  switch (format) {
    case ImageFileFormat::Jpeg: return "JPEG";
    case ImageFileFormat::Png: return "PNG";
    case ImageFileFormat::Bmp: return "BMP";
    case ImageFileFormat::Tiff: return "TIFF";
    case ImageFileFormat::Gif: return "GIF";
  }
  return "";
}

bool WriteWithQt(const QImage& image, ImageFileFormat format, QIODevice& device, QString& failure) {
  if (image.isNull()) {
    failure = QStringLiteral("there is not enough memory to prepare the image");
    return false;
  }
  QImageWriter writer(&device, QByteArray(FormatName(format)).toLower());
  if (format == ImageFileFormat::Jpeg) writer.setQuality(kJpegQuality);
  if (writer.write(image)) return true;
  failure = QStringLiteral("the %1 encoder failed (%2)")
                .arg(QLatin1String(FormatName(format)), AsPhrase(writer.errorString()));
  return false;
}

bool Encode(const QImage& page, ImageFileFormat format, QIODevice& device, QString& failure) {
  switch (format) {
    case ImageFileFormat::Jpeg:
    case ImageFileFormat::Bmp: return WriteWithQt(OnWhite(page), format, device, failure);
    case ImageFileFormat::Png:
    case ImageFileFormat::Tiff:
      return WriteWithQt(page.convertToFormat(QImage::Format_ARGB32), format, device, failure);
    case ImageFileFormat::Gif: return WriteGif(page, device, failure);
  }
  failure = QStringLiteral("unknown image format");
  return false;
}

ImageWriteResult WriteCheckedTarget(const QString& path, const DeviceWriter& write) {
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return Failure(path, AsPhrase(file.errorString()));

  QString writerFailure;
  const bool written = write(file, writerFailure);
  file.flush();  // so that a full disk shows before commit() frees the temporary file's space
  // A full disk also makes the writer fail; the disk is the reason to give.
  if (const QString problem = WriteProblem(file); !problem.isEmpty()) {
    return Failure(path, problem);
  }
  if (!written) return Failure(path, writerFailure);
  if (!file.commit()) {
    const QString problem = WriteProblem(file);
    return Failure(path,
                   problem.isEmpty() ? QStringLiteral("the file could not be saved") : problem);
  }
  return {true, {}};
}

// Why nothing can be written at `path`, or empty.
QString TargetProblem(const QString& path) {
  if (path.isEmpty()) return QStringLiteral("no file name was given");
  // QSaveFile would replace a device or pipe by a regular file, so only regular files (or links
  // to them) are replaced.
  const QFileInfo target(path);
  if (target.isDir()) return QStringLiteral("it is a folder");
  if (target.exists() && !target.isFile()) return QStringLiteral("it is not a regular file");
  const QFileInfo folder(target.absolutePath());
  if (!folder.exists()) {
    return QStringLiteral("the folder %1 does not exist")
        .arg(PrintableName(QDir::toNativeSeparators(folder.filePath())));
  }
  if (!folder.isDir()) {
    return QStringLiteral("%1 is not a folder")
        .arg(PrintableName(QDir::toNativeSeparators(folder.filePath())));
  }
  return {};
}

}  // namespace

ImageWriteResult CheckWriteTarget(const QString& path) {
  const QString problem = TargetProblem(path);
  return problem.isEmpty() ? ImageWriteResult{true, {}} : Failure(path, problem);
}

ImageWriteResult WriteFileSafely(const QString& path, const DeviceWriter& write) {
  if (ImageWriteResult checked = CheckWriteTarget(path); !checked.ok) return checked;
  // The temporary file is removed when the exception leaves QSaveFile's scope.
  try {
    return WriteCheckedTarget(path, write);
  } catch (const std::bad_alloc&) {
    return Failure(path, QStringLiteral("there is not enough memory to write it"));
  } catch (...) {
    return Failure(path, QStringLiteral("writing it failed unexpectedly"));
  }
}

std::optional<ImageFileFormat> ImageFileFormatFromWord(const QString& word) {
  const QString lower = word.toLower();
  if (lower == u"jpg" || lower == u"jpeg") return ImageFileFormat::Jpeg;
  if (lower == u"png") return ImageFileFormat::Png;
  if (lower == u"bmp") return ImageFileFormat::Bmp;
  if (lower == u"tif" || lower == u"tiff") return ImageFileFormat::Tiff;
  if (lower == u"gif") return ImageFileFormat::Gif;
  return std::nullopt;
}

ImageWriteResult WriteImageFile(const QImage& page, const QString& path, ImageFileFormat format) {
  if (page.isNull()) return Failure(path, QStringLiteral("the page is empty"));
  return WriteFileSafely(path, [&page, format](QIODevice& device, QString& failure) {
    return Encode(page, format, device, failure);
  });
}

ImageWriteResult WriteImageFile(const QImage& page, const QString& path) {
  const QString word = QFileInfo(path).suffix();
  const std::optional<ImageFileFormat> format = ImageFileFormatFromWord(word);
  if (!format) {
    return Failure(path, QStringLiteral("unknown image format \"%1\"").arg(PrintableName(word)));
  }
  return WriteImageFile(page, path, *format);
}

}  // namespace pictavo
