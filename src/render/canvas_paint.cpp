#include "model/canvas.h"
#include "platform/imageloader.h"
#include "render/quality.h"

#include <QPaintEvent>
#include <QPainter>

namespace pictavo {
namespace {

constexpr QRgb kTransparentPageColor = 0xFFB4B4B4;

QImage WindowSizedImage(const QSize& size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (resizeSettle_.isActive() && !photoDragCache && !textDragCache) {
    PaintResizing(painter);
  } else {
    PaintScreen(painter);
  }
}

void Canvas::PaintScreen(QPainter& painter) {
  SetQualityHints(painter);
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  const PhotoList& items = CurrentPhotos();
  const bool dragged = photoDragCache && selectedIndex >= 0 &&
                       selectedIndex < static_cast<int>(items.size());
  if (dragged) {
    // Everything but the dragged photo is frozen in the two layer caches.
    const CImgRect& item = *items[static_cast<size_t>(selectedIndex)];
    if (!belowCache.isNull()) painter.drawImage(0, 0, belowCache);
    if (collage.style != CollageStyle::Grid) item.DrawShadow(painter, collage.shadowColor, context);
    if (collage.style == CollageStyle::Free) item.DrawBorder(painter, collage.borderColor, context);
    item.DrawCached(painter, context);
    if (!aboveCache.isNull()) painter.drawImage(0, 0, aboveCache);
    return;
  }
  if (textDragCache) {
    if (collage.style == CollageStyle::Free) {
      if (!belowCache.isNull()) painter.drawImage(0, 0, belowCache);
      DrawTexts(painter);
    }
    return;
  }
  DrawScreenBackground(painter);
  if (collage.style == CollageStyle::None) return;
  DrawPhotos(painter);
  DrawTexts(painter);
}

// Stretching the last layers costs little next to drawing every photo again at each step of
// a resize; the exact paint follows once the size has settled.
void Canvas::PaintResizing(QPainter& painter) {
  SetQualityHints(painter);
  const QImage& layer = photoLayer_.Image();
  const bool tiledStretched = collage.backgroundTiled && !collage.transparentBackground &&
                              !collage.backgroundImagePath.isEmpty() &&
                              tiledBackgroundPath_ == collage.backgroundImagePath &&
                              !tiledBackground_.isNull();
  if (tiledStretched) {
    painter.drawImage(rect(), tiledBackground_);
  } else {
    DrawScreenBackground(painter);
  }
  if (collage.style == CollageStyle::None) return;
  if (!layer.isNull()) painter.drawImage(rect(), layer);
  DrawTexts(painter);
}

void Canvas::DrawScreenBackground(QPainter& painter) {
  if (collage.transparentBackground) {
    painter.fillRect(rect(), QColor::fromRgba(kTransparentPageColor));
  } else if (!collage.backgroundImagePath.isEmpty()) {
    if (collage.backgroundTiled) {
      DrawTiledBackground(painter);
    } else if (!backgroundBitmap.isNull()) {
      painter.drawImage(rect(), backgroundBitmap);
    }
  } else {
    painter.fillRect(rect(), QColor::fromRgba(collage.backgroundColor));
  }
}

// The pattern is tiled at page resolution and scaled down to the window, so the screen shows
// the same number of repetitions as the exported page. The result is kept while the file,
// the page size and the window size stay the same.
void Canvas::DrawTiledBackground(QPainter& painter) {
  const QSize page = GetPageSize();
  if (tiledBackground_.size() != size() || tiledBackgroundPath_ != collage.backgroundImagePath ||
      tiledBackgroundPage_ != page) {
    tiledBackground_ = QImage();
    tiledBackgroundPath_ = collage.backgroundImagePath;
    tiledBackgroundPage_ = page;
    const QImage pattern = LoadImage(collage.backgroundImagePath);
    if (!pattern.isNull() && !page.isEmpty() && !size().isEmpty()) {
      QImage pageImage(page, QImage::Format_ARGB32_Premultiplied);
      pageImage.fill(Qt::transparent);
      {
        QPainter pagePainter(&pageImage);
        pagePainter.fillRect(pageImage.rect(), QBrush(pattern));
      }
      tiledBackground_ =
          pageImage.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
  }
  if (!tiledBackground_.isNull()) painter.drawImage(0, 0, tiledBackground_);
}

PhotoLayerLook Canvas::ScreenPhotoLook() const {
  return {size(), collage.style, collage.shadowColor, collage.borderColor,
          PhotoDrawContext::ForScreen(collage)};
}

// The photos come from the photo layer, which redraws only what changed since the last paint.
void Canvas::DrawPhotos(QPainter& painter) {
  const PhotoLayerLook look = ScreenPhotoLook();
  const QImage& layer = photoLayer_.Update(
      CurrentPhotos(), look, [this, &look](QPainter& layerPainter, const CImgRect& item) {
        DrawItemLayers(layerPainter, item, look.context);
      });
  painter.drawImage(0, 0, layer);
}

// One photo as the screen shows it: its shadow, its border (Free only) and its cached content.
void Canvas::DrawItemLayers(QPainter& painter, const CImgRect& item,
                            const PhotoDrawContext& context) const {
  item.DrawShadow(painter, collage.shadowColor, context);
  if (collage.style == CollageStyle::Free) item.DrawBorder(painter, collage.borderColor, context);
  item.DrawCached(painter, context);
}

// The background of a layer cache: white under an image, as a missing file leaves the page.
void Canvas::DrawDragCacheBackground(QPainter& painter) {
  if (!collage.transparentBackground && !collage.backgroundImagePath.isEmpty())
    painter.fillRect(rect(), Qt::white);
  DrawScreenBackground(painter);
}

void Canvas::BuildPhotoDragCache() {
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  const PhotoList& items = CurrentPhotos();
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(items.size())) return;
  const auto selected = static_cast<size_t>(selectedIndex);

  belowCache = WindowSizedImage(size());
  aboveCache = WindowSizedImage(size());
  QPainter below(&belowCache);
  QPainter above(&aboveCache);
  SetQualityHints(below);
  SetQualityHints(above);
  DrawDragCacheBackground(below);

  for (size_t i = 0; i < items.size(); ++i) {
    const CImgRect& item = *items[i];
    if (collage.style == CollageStyle::Grid) {
      // Grid cells do not overlap: every shadow stays below, every other cell too.
      item.DrawShadow(below, collage.shadowColor, context);
      if (i != selected) item.DrawCached(below, context);
    } else if (i < selected) {
      DrawItemLayers(below, item, context);
    } else if (i > selected) {
      DrawItemLayers(above, item, context);
    }
  }
  DrawTexts(above);
  photoDragCache = 1;
}

void Canvas::BuildTextDragCache() {
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  belowCache = WindowSizedImage(size());
  QPainter below(&belowCache);
  SetQualityHints(below);
  DrawDragCacheBackground(below);
  if (collage.style == CollageStyle::Free) {
    for (const auto& item : collage.freePhotos) DrawItemLayers(below, *item, context);
  }
  textDragCache = 1;
}

void Canvas::OnRefitAll() {
  const PhotoDrawContext context = PhotoDrawContext::ForScreen(collage);
  for (const auto& item : CurrentPhotos()) item->Refit(context);
  refitPending = 0;
  Repaint();
}

}  // namespace pictavo
