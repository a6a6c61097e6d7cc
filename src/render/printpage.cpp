#include "render/printpage.h"

#include "render/pageoutput.h"

#include <QPainter>
#include <QPrinter>

namespace pictavo {

QRect PrintPageRect(QSize canvasSize, const QRect& printable) {
  const EdgeRect fitted = FitAspectRect(canvasSize.width(), canvasSize.height(),
                                        printable.width(), printable.height());
  return QRect(printable.left() + fitted.left, printable.top() + fitted.top, fitted.Width(),
               fitted.Height());
}

void DrawPrintPage(Canvas& canvas, QPainter& painter, const QRect& printable, LongWork& work) {
  const ShadowOrder shadows = canvas.style == CollageStyle::Classic ? ShadowOrder::AllFirst
                                                                    : ShadowOrder::EachBeforeItsPhoto;
  DrawPageInto(canvas, painter, printable, PrintPageRect(canvas.size(), printable), shadows, work);
}

bool PrintCanvas(Canvas& canvas, QPrinter& printer, LongWork& work) {
  if (printer.resolution() > kMaxPrintDpi) printer.setResolution(kMaxPrintDpi);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Without full-page mode the painter's origin is the printable area's top-left corner.
  DrawPrintPage(canvas, painter, QRect(0, 0, printer.width(), printer.height()), work);
  return painter.end();
}

}  // namespace pictavo
