/*
 * Puts a collage on one printer page or into a PDF file. Both paths cap the resolution at
 * kMaxPrintDpi, open a painter on the device and pass the device's whole area to DrawPrintPage.
 * DrawPrintPage fits the canvas into that area and picks the shadow order from the style.
 */
#include "render/printpage.h"

#include "render/pageoutput.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace pictavo {

QRect PrintPageRect(QSize canvasSize, const QRect& printable) {
  // FitAspectRect's offsets are relative to the printable area, so that area's top-left corner is
  // added to place the page on the device.
  const EdgeRect fitted = FitAspectRect(canvasSize.width(), canvasSize.height(),
                                        printable.width(), printable.height());
  return QRect(printable.left() + fitted.left, printable.top() + fitted.top, fitted.Width(),
               fitted.Height());
}

void DrawPrintPage(Canvas& canvas, QPainter& painter, const QRect& printable, LongWork& work) {
  // Classic draws every shadow before any photo; every other style draws each shadow just before
  // its own photo.
  const ShadowOrder shadows = canvas.collage.style == CollageStyle::Classic
                                  ? ShadowOrder::AllFirst
                                  : ShadowOrder::EachBeforeItsPhoto;
  DrawPageInto(canvas, painter, printable, PrintPageRect(canvas.size(), printable), shadows, work);
}

bool PrintCanvas(Canvas& canvas, QPrinter& printer, LongWork& work) {
  // The resolution is lowered before begin(), so the device's pixel size used below already
  // follows the cap.
  if (printer.resolution() > kMaxPrintDpi) printer.setResolution(kMaxPrintDpi);
  QPainter painter;
  // A printer that cannot be opened reports false, and nothing is drawn.
  if (!painter.begin(&printer)) return false;
  // Without full-page mode the painter's origin is the printable area's top-left corner.
  DrawPrintPage(canvas, painter, QRect(0, 0, printer.width(), printer.height()), work);
  return painter.end();
}

ImageWriteResult PrintCanvasToPdfFile(Canvas& canvas, const QPrinter& printer, LongWork& work) {
  // The PDF is drawn onto the device the safe writer supplies. Returning false with `failure` set
  // lets the writer report why and leave the existing file in place.
  return WriteFileSafely(printer.outputFileName(), [&](QIODevice& device, QString& failure) {
    QPdfWriter pdf(&device);
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(std::min(printer.resolution(), kMaxPrintDpi));
    pdf.setCreator(printer.creator());
    pdf.setTitle(printer.docName());
    QPainter painter;
    if (!painter.begin(&pdf)) {
      failure = QStringLiteral("the PDF could not be started");
      return false;
    }
    // As on a printer, the painter's origin is the printable area's top-left corner.
    DrawPrintPage(canvas, painter, QRect(0, 0, pdf.width(), pdf.height()), work);
    if (!painter.end()) {
      failure = QStringLiteral("the PDF could not be finished");
      return false;
    }
    return true;
  });
}

}  // namespace pictavo
