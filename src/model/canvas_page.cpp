/*
 * Page and background settings of the canvas: the page size, the check of image file extensions,
 * and the setters for background colour, background image, border and shadow. Each setter stores
 * its values into collage and repaints. Border and shadow changes also rebuild the cached
 * renderings of Free items.
 */
#include "model/canvas.h"
#include "model/pagesize.h"
#include "platform/imageloader.h"
#include "render/quality.h"

#include <QPainter>

namespace pictavo {

QSize Canvas::GetPageSize() const {
  // PageSizeOf decides which of the preset, the primary screen's pixel size and the custom width
  // and height applies.
  return PageSizeOf(collage.pageSizePreset, PrimaryScreenPixelSize(),
                    QSize(collage.customWidth, collage.customHeight));
}

bool Canvas::IsSupportedImage(const QString& path) const {
  // The last dot decides, so "a.tar.jpg" gives "jpg"; a dot in a folder name gives a string such
  // as "v2/photo", which matches no extension.
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0) return false;  // no extension, or a name that is only an extension
  const QString extension = path.mid(dot + 1);
  for (const QString& known : imageExtensions) {
    if (extension.compare(known, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void Canvas::SetBackgroundColor(QRgb color) {
  // Choosing a colour always ends an image background, even when the colour is unchanged.
  if (!collage.backgroundImagePath.isEmpty()) {
    collage.backgroundImagePath.clear();
  } else if ((color & 0x00FFFFFF) == (collage.backgroundColor & 0x00FFFFFF)) {
    // Colours that differ only in the alpha byte count as equal: nothing is stored and there is no
    // repaint.
    return;
  }
  collage.backgroundColor = color;
  Repaint();
}

void Canvas::SetBackgroundImage(const QString& path, bool tiled) {
  collage.backgroundImagePath = path;
  collage.backgroundTiled = tiled ? 1 : 0;
  if (!path.isEmpty()) {
    // The previous bitmap is dropped; a tiled background leaves it null.
    backgroundBitmap = QImage();
    if (!tiled) {
      // Stretched once to the window; an unreadable file leaves the white page.
      backgroundBitmap = QImage(size(), QImage::Format_ARGB32_Premultiplied);
      backgroundBitmap.fill(0xFFFFFFFF);
      const QImage loaded = LoadImage(path);
      if (!loaded.isNull()) {
        QPainter painter(&backgroundBitmap);
        SetQualityHints(painter);
        // Drawing into the whole bitmap rectangle stretches the photo to the window's size without
        // keeping its aspect.
        painter.drawImage(backgroundBitmap.rect(), loaded);
      }
    }
  }
  Repaint();
}

void Canvas::SetBorder(int width, QRgb color) {
  collage.borderWidth = width;
  collage.borderColor = color;
  RebuildFreeCaches();
  Repaint();
}

void Canvas::SetShadow(int offsetX, int offsetY, QRgb color) {
  collage.shadowOffsetX = offsetX;
  collage.shadowOffsetY = offsetY;
  collage.shadowColor = color;
  RebuildFreeCaches();
  Repaint();
}

// Rebuilds the caches with the border values already in collage; nothing is stored.
void Canvas::ApplyBorderOn() {
  RebuildFreeCaches();
  Repaint();
}

// Rebuilds the caches with the shadow values already in collage; nothing is stored.
void Canvas::ApplyShadowOn() {
  RebuildFreeCaches();
  Repaint();
}

// A Free item's cache depends on whether a border or shadow is active; cells' caches do not.
void Canvas::RebuildFreeCaches() {
  if (collage.style != CollageStyle::Free) return;
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  // Each Free item's cache is rebuilt with one screen context taken from the current collage
  // settings.
  for (const auto& item : collage.freePhotos) item->RebuildCache(context);
}

}  // namespace pictavo
