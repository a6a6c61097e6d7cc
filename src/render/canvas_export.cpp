/*
 * Saves the collage page as an image file. SaveAsImage records the target path and format word on
 * the canvas. RenderToFile then checks the target, the format and the window size, and renders the
 * whole page at page resolution. It hands the pixels to WriteImageFile on a worker thread while
 * LongWork waits. RenderPage clears outputShortfalls and fills it while drawing the background and
 * photos, so ShowOutputShortfalls, called after a successful save, can report what the file lacks.
 */
#include "model/canvas.h"
#include "platform/imageloader.h"
#include "platform/printablename.h"
#include "render/imagefilewriter.h"
#include "render/outputpass.h"
#include "render/quality.h"
#include "render/saveddialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

namespace pictavo {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Canvas", text); }

// The largest page rendered: 1 GiB of pixels (about 16000 x 16000).
constexpr qint64 kMaxPageBytes = qint64(1) << 30;

}  // namespace

// A nonzero `quiet` suppresses every dialog; the result is returned either way, so callers can
// report it themselves.
ImageWriteResult Canvas::SaveAsImage(const QString& path, const QString& format, int quiet,
                                     LongWork& work) {
  exportPath = path;
  // Only "jpg" (in any case) is rewritten here; every other word passes unchanged and is judged by
  // ImageFileFormatFromWord in RenderToFile.
  exportFormat =
      format.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 ? QStringLiteral("jpeg") : format;
  const ImageWriteResult result = RenderToFile(work);
  // On success the shortfall warning, if any, comes before the saved dialog; on failure only the
  // error text is shown.
  if (!quiet) {
    if (result.ok) {
      ShowOutputShortfalls(Tr("Save as image"));
      CSaved(exportPath, window()).exec();
    } else {
      QMessageBox::warning(window(), Tr("Save as image"), result.error);
    }
  }
  return result;
}

void Canvas::ShowOutputShortfalls(const QString& title) {
  // With no missing or reduced picture recorded, no dialog appears.
  if (outputShortfalls.IsEmpty()) return;
  QMessageBox message(QMessageBox::Warning, title, outputShortfalls.Message(), QMessageBox::Ok,
                      window());
  message.setObjectName(QStringLiteral("outputShortfalls"));
  message.exec();
}

ImageWriteResult Canvas::RenderToFile(LongWork& work) {
  // A target that can never be written is refused before a long render.
  if (ImageWriteResult checked = CheckWriteTarget(exportPath); !checked.ok) return checked;
  const std::optional<ImageFileFormat> format = ImageFileFormatFromWord(exportFormat);
  if (!format) {
    return {false, Tr("Cannot write %1: \"%2\" is not an image format Pictavo writes "
                      "(use jpg, png, bmp, gif or tif).")
                       .arg(PrintableName(exportPath), PrintableName(exportFormat))};
  }
  // The window size is the divisor of the output scale in RenderPage, so an empty window gets its
  // own message here rather than the too-large one below.
  if (width() <= 0 || height() <= 0) {
    return {false, Tr("Cannot write %1: the page is laid out in a window of %2 x %3 pixels, "
                      "which has no room to draw it.")
                       .arg(PrintableName(exportPath))
                       .arg(width())
                       .arg(height())};
  }
  const QImage page = RenderPage(work);
  // A null page covers an empty page size, a page over kMaxPageBytes and a failed allocation; all
  // are reported as too large.
  if (page.isNull()) {
    const QSize size = GetPageSize();
    return {false, Tr("Cannot write %1: a page of %2 x %3 pixels is too large to render.")
                       .arg(PrintableName(exportPath))
                       .arg(size.width())
                       .arg(size.height())};
  }
  ImageWriteResult result;
  const QString path = exportPath;
  // The task captures locals by reference, so Wait must not return before the task has finished.
  work.Wait(QtConcurrent::run([&result, &page, &path, &format] {
              result = WriteImageFile(page, path, *format);
            }),
            Tr("Writing the file"));
  return result;
}

QImage Canvas::RenderPage(LongWork& work) {
  const QSize size = GetPageSize();
  if (size.isEmpty() || width() <= 0 || height() <= 0) return {};
  // Computed in qint64 to avoid int overflow. For example, 16384 x 16384 x 4 is exactly 1 GiB and
  // is allowed, while one more column goes over.
  if (qint64(size.width()) * size.height() * 4 > kMaxPageBytes) return {};
  QImage page(size, QImage::Format_ARGB32_Premultiplied);
  if (page.isNull()) return {};  // more memory than can be had
  QPainter painter(&page);
  SetQualityHints(painter);
  // Cleared first, so the report lists only what this render lacked.
  outputShortfalls = {};
  // The photos decode while the background is drawn.
  OutputPass pass(*this, double(size.width()) / width(), double(size.height()) / height());
  DrawExportBackground(painter, size.width(), size.height());
  DrawOutputPass(pass, painter, 0, 0, QRect(QPoint(0, 0), size), work);
  return page;
}

void Canvas::DrawExportBackground(QPainter& painter, int pageWidth, int pageHeight) {
  const QRect page(0, 0, pageWidth, pageHeight);
  if (collage.transparentBackground) {
    // Source mode replaces pixels instead of blending, so the whole page becomes transparent
    // regardless of what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(page, QColor::fromRgba(0x00FFFFFF));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return;
  }
  if (collage.backgroundImagePath.isEmpty()) {
    painter.fillRect(page, QColor::fromRgba(collage.backgroundColor));
    return;
  }
  // White lies under the picture, so an unreadable tile or picture leaves a white page.
  painter.fillRect(page, Qt::white);
  if (collage.backgroundTiled) {
    const QImage pattern = LoadImage(collage.backgroundImagePath);
    if (!pattern.isNull()) {
      painter.fillRect(page, QBrush(pattern));
    } else {
      // The path is recorded so that the shortfall dialog can name the file.
      outputShortfalls.missingBackground = collage.backgroundImagePath;
    }
    return;
  }
  DrawBackgroundPicture(painter, page);
}

// Decoded straight at the target's size, from the file rather than the window-size copy; when
// the file cannot be read again, the copy shown on screen stands in.
void Canvas::DrawBackgroundPicture(QPainter& painter, const QRect& target) {
  // The callback ignores the size it is given and asks for the target's size, so the picture is
  // stretched to the page without keeping its aspect ratio.
  const QImage stretched =
      LoadImage(collage.backgroundImagePath, [&target](QSize) { return target.size(); });
  if (!stretched.isNull()) {
    painter.drawImage(target, stretched);
  } else if (!backgroundBitmap.isNull()) {
    painter.drawImage(target, backgroundBitmap);
    // The window-size copy stretched to the page is recorded as reduced.
    outputShortfalls.reducedBackground = collage.backgroundImagePath;
  } else {
    outputShortfalls.missingBackground = collage.backgroundImagePath;
  }
}

}  // namespace pictavo
