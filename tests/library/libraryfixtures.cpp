#include "libraryfixtures.h"

#include "library/thumbsloadingevent.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

namespace libraryfixtures {
namespace {

void AppendLittleEndian(QByteArray& bytes, quint32 value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void AppendEntry(QByteArray& tiff, quint16 tag, quint16 type, quint32 value) {
  AppendLittleEndian(tiff, tag, 2);
  AppendLittleEndian(tiff, type, 2);
  AppendLittleEndian(tiff, 1, 4);
  AppendLittleEndian(tiff, value, 4);  // a SHORT sits in the first two bytes
}

QByteArray EncodeJpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 90);
  return bytes;
}

// APP1 with IFD0 (the orientation) and IFD1 pointing at the embedded JPEG.
QByteArray ExifSegment(const QByteArray& thumbnailJpeg, int orientation) {
  constexpr quint16 kShort = 3;
  constexpr quint16 kLong = 4;
  constexpr quint32 kIfd0 = 8;
  constexpr quint32 kIfd1 = kIfd0 + 2 + 12 + 4;
  constexpr quint32 kThumbnail = kIfd1 + 2 + 2 * 12 + 4;
  QByteArray tiff("II");
  AppendLittleEndian(tiff, 42, 2);
  AppendLittleEndian(tiff, kIfd0, 4);
  AppendLittleEndian(tiff, 1, 2);
  AppendEntry(tiff, 0x0112, kShort, static_cast<quint32>(orientation));
  AppendLittleEndian(tiff, kIfd1, 4);
  AppendLittleEndian(tiff, 2, 2);
  AppendEntry(tiff, 0x0201, kLong, kThumbnail);
  AppendEntry(tiff, 0x0202, kLong, static_cast<quint32>(thumbnailJpeg.size()));
  AppendLittleEndian(tiff, 0, 4);
  tiff += thumbnailJpeg;
  const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
  QByteArray segment("\xFF\xE1", 2);
  segment.append(static_cast<char>(((payload.size() + 2) >> 8) & 0xFF));
  segment.append(static_cast<char>((payload.size() + 2) & 0xFF));
  return segment + payload;
}

}  // namespace

QString WriteSolidPhoto(const QString& dir, const QString& name, int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  const QString path = QDir(dir).filePath(name);
  return image.save(path, "PNG") ? path : QString();
}

QString WriteJpegWithExifThumbnail(const QString& dir, const QString& name, int w, int h,
                                   const QImage& thumbnail, int orientation) {
  QByteArray jpeg = EncodeJpeg(fixtures::GradientPhoto(w, h));
  jpeg.insert(2, ExifSegment(EncodeJpeg(thumbnail), orientation));
  const QString path = QDir(dir).filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) return {};
  return path;
}

bool LoadingRecorder::event(QEvent* event) {
  if (event->type() == pictavo::WM_THUMBS_LOADING) {
    const auto* loading = static_cast<pictavo::ThumbsLoadingEvent*>(event);
    messages.append({loading->stage, loading->enableAll});
    return true;
  }
  return QWidget::event(event);
}

QString ManyPhotos(const QString& dir, const QString& folder, int count) {
  QDir(dir).mkpath(folder);
  const QString target = fixtures::WritePhoto(dir, folder + ".jpg", 1600, 1200);
  for (int i = 0; i < count; ++i) {
    QFile::link(target, QDir(dir).filePath(
                            QStringLiteral("%1/p%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0'))));
  }
  return QDir(dir).filePath(folder);
}

bool WaitUntilLoaded(pictavo::CThumbList& list) {
  return QTest::qWaitFor([&list] { return !list.ReloadRunning() && !list.AppendRunning(); }, 60000);
}

void Settle(int milliseconds) { QTest::qWait(milliseconds); }

MessageBoxCloser::MessageBoxCloser() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts.append(box->text());
      box->close();
    }
  });
  timer_.start();
}

}  // namespace libraryfixtures
