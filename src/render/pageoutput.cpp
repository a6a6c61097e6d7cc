/*
 * Draws one collage page at device resolution for printing and the full-screen preview: the
 * background first, then the photos and texts through an output pass scaled from canvas units to
 * the page. The canvas's shortfall record is cleared before the pass, so whatever it holds
 * afterwards belongs to this drawing alone.
 */
#include "render/pageoutput.h"

#include "render/outputpass.h"
#include "render/quality.h"

#include <QPainter>

namespace pictavo {
namespace {

void DrawPageBackground(Canvas& canvas, QPainter& painter, const QRect& surface,
                        const QRect& page) {
  // A page of one colour needs no white underlay: it is filled within `page` only, and the rest of
  // the surface is left untouched.
  if (!canvas.collage.transparentBackground && canvas.collage.backgroundImagePath.isEmpty()) {
    painter.fillRect(page, QColor::fromRgba(canvas.collage.backgroundColor));
    return;
  }
  // Transparent and picture backgrounds show on white, so the whole surface is whitened first.
  painter.fillRect(surface, Qt::white);
  if (canvas.collage.transparentBackground) return;
  if (canvas.collage.backgroundTiled) {
    const QSize pageSize = canvas.GetPageSize();
    QImage tiled(pageSize, QImage::Format_ARGB32_Premultiplied);
    // If the tile image cannot be allocated, the page stays white.
    if (tiled.isNull()) return;
    {
      QPainter tiler(&tiled);
      SetQualityHints(tiler);
      canvas.DrawExportBackground(tiler, pageSize.width(), pageSize.height());
    }
    painter.drawImage(page, tiled);
  } else {
    canvas.DrawBackgroundPicture(painter, page);
  }
}

}  // namespace

void DrawPageInto(Canvas& canvas, QPainter& painter, const QRect& surface, const QRect& page,
                  ShadowOrder shadows, LongWork& work) {
  // A page or canvas with no width or height would make the pass's scale zero or infinite, so
  // nothing is drawn.
  if (page.isEmpty() || canvas.width() <= 0 || canvas.height() <= 0) return;
  SetQualityHints(painter);
  canvas.outputShortfalls = {};
  // The photos decode while the background is drawn.
  OutputPass pass(canvas, double(page.width()) / canvas.width(),
                  double(page.height()) / canvas.height());
  DrawPageBackground(canvas, painter, surface, page);
  canvas.DrawOutputPass(pass, painter, page.left(), page.top(), page, work, shadows);
}

}  // namespace pictavo
