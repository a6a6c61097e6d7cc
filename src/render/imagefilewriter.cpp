#include "render/imagefilewriter.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QStorageInfo>

#include "platform/printablename.h"
#include "render/gifencoder.h"
#include "render/jpegencoder.h"

#include <new>

namespace pictavo {
namespace {

constexpr int kJpegQuality = 100;
constexpr int kTiffLzw = 1;  // Qt's TIFF writer: 0 uncompressed, 1 LZW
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

// Passes writes on to a file and keeps the first failure: QFileDevice forgets a failed write
// once a later one succeeds, and not every writer (the PDF engine) stops at the first.
class FirstWriteFailure final : public QIODevice {
 public:
  explicit FirstWriteFailure(QFileDevice& file) : file_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

  QFileDevice::FileError Error() const { return error_; }
  QString ErrorString() const { return message_; }

  // Encoders such as TIFF's go back to fill in offsets.
  bool isSequential() const override { return false; }
  bool seek(qint64 position) override { return QIODevice::seek(position) && file_.seek(position); }
  qint64 size() const override { return file_.size(); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    const qint64 written = file_.write(data, size);
    if (written != size && error_ == QFileDevice::NoError) {
      error_ = file_.error() == QFileDevice::NoError ? QFileDevice::WriteError : file_.error();
      message_ = file_.errorString();
    }
    return written;
  }

 private:
  QFileDevice& file_;
  QFileDevice::FileError error_ = QFileDevice::NoError;
  QString message_;
};

// Why writing to `file` failed after it was opened, or empty. A write that stops short, as on
// a full disk, reaches Qt as an unspecific write error, so a failed write with (nearly) no space
// left counts as a full disk too. Call while the temporary file still holds its space.
QString WriteProblem(const QSaveFile& file, const FirstWriteFailure& writes) {
  const bool fileFailed = file.error() != QFileDevice::NoError;
  const QFileDevice::FileError error = fileFailed ? file.error() : writes.Error();
  if (error == QFileDevice::NoError) return {};
  const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
  if (error == QFileDevice::ResourceError ||
      (storage.isValid() && storage.bytesAvailable() < kNearlyFullBytes)) {
    return QStringLiteral("the disk is full");
  }
  const QString message = fileFailed ? file.errorString() : writes.ErrorString();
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

// The page's pixels with straight alpha; fully transparent pixels are transparent white, so a
// viewer that ignores the alpha channel shows white there. An opaque page loses its alpha
// channel, which would only make the file larger.
QImage ForAlphaFormats(const QImage& page) {
  QImage straight = page.convertToFormat(QImage::Format_ARGB32);
  bool opaque = true;
  for (int y = 0; y < straight.height(); ++y) {
    auto* pixel = reinterpret_cast<QRgb*>(straight.scanLine(y));
    for (int x = 0; x < straight.width(); ++x) {
      if (qAlpha(pixel[x]) == 0) pixel[x] = 0x00FFFFFF;
      if (qAlpha(pixel[x]) != 255) opaque = false;
    }
  }
  // Same pixels with every alpha at 255: relabelled in place rather than copied.
  if (opaque) straight.reinterpretAsFormat(QImage::Format_RGB32);
  return straight;
}

bool WriteWithQt(QImage image, ImageFileFormat format, QIODevice& device, QString& failure) {
  if (image.isNull()) {
    failure = QStringLiteral("there is not enough memory to prepare the image");
    return false;
  }
  // The page is drawn in sRGB; PNG and TIFF can say so.
  image.setColorSpace(QColorSpace(QColorSpace::SRgb));
  QImageWriter writer(&device, QByteArray(FormatName(format)).toLower());
  if (format == ImageFileFormat::Tiff) writer.setCompression(kTiffLzw);
  if (writer.write(image)) return true;
  failure = QStringLiteral("the %1 encoder failed (%2)")
                .arg(QLatin1String(FormatName(format)), AsPhrase(writer.errorString()));
  return false;
}

bool Encode(const QImage& page, ImageFileFormat format, QIODevice& device, QString& failure) {
  switch (format) {
    case ImageFileFormat::Jpeg: return WriteJpeg(OnWhite(page), kJpegQuality, device, failure);
    case ImageFileFormat::Bmp: return WriteWithQt(OnWhite(page), format, device, failure);
    case ImageFileFormat::Png:
    case ImageFileFormat::Tiff:
      return WriteWithQt(ForAlphaFormats(page), format, device, failure);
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
  FirstWriteFailure writes(file);
  const bool written = write(writes, writerFailure);
  file.flush();  // so that a full disk shows before commit() frees the temporary file's space
  // A full disk also makes the writer fail; the disk is the reason to give.
  if (const QString problem = WriteProblem(file, writes); !problem.isEmpty()) {
    return Failure(path, problem);
  }
  if (!written) return Failure(path, writerFailure);
  if (!file.commit()) {
    const QString problem = WriteProblem(file, writes);
    return Failure(path,
                   problem.isEmpty() ? QStringLiteral("the file could not be saved") : problem);
  }
  return {true, {}};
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

ImageWriteResult WriteBytesSafely(const QString& path, const QByteArray& bytes) {
  return WriteFileSafely(path, [&bytes](QIODevice& device, QString& failure) {
    if (device.write(bytes) == bytes.size()) return true;
    failure = QStringLiteral("writing to the disk failed");
    return false;
  });
}

}  // namespace pictavo
