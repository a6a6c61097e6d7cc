#include "render/photolayer.h"

#include "render/quality.h"

#include <QPainter>

#include <cstdlib>

namespace pictavo {
namespace {

// Past this share of changed items, redrawing the whole layer costs no more than the parts.
constexpr size_t kPartialRedrawDivisor = 4;
// Room around an item's drawing for antialiased edges and the shadow's blurred rim.
constexpr double kEdgeRoom = 3;

PhotoLayer::ItemState StateOf(const CImgRect& item) {
  return {&item, item.frame, item.isCell, item.frameAngle + item.frameAngleDelta,
          item.cache.cacheKey()};
}

// The window pixels an item's shadow, border and content can touch: the frame with its border
// and shadow, turned about the frame centre (border and shadow) and unturned (a cell's content).
QRect PaintedBounds(const PhotoLayer::ItemState& state, const PhotoLayerLook& look) {
  const FloatRect& f = state.frame;
  const PhotoDrawContext& context = look.context;
  const double border = std::abs(context.borderWidth);
  QRectF area = QRectF(f.x, f.y, f.width, f.height).normalized();
  area.adjust(-border, -border, border, border);
  if (context.shadowOn)
    area = area.united(area.translated(context.shadowOffsetX, context.shadowOffsetY));
  area.adjust(-kEdgeRoom, -kEdgeRoom, kEdgeRoom, kEdgeRoom);
  const QRectF turned =
      RotationAbout(state.angle, f.x + f.width * 0.5, f.y + f.height * 0.5).mapRect(area);
  return turned.united(area).toAlignedRect();
}

QImage TransparentImage(const QSize& size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

const QImage& PhotoLayer::Update(const std::vector<std::unique_ptr<CImgRect>>& items,
                                 const PhotoLayerLook& look, const DrawItem& draw) {
  std::vector<PhotoLayer::ItemState> states;
  states.reserve(items.size());
  for (const auto& item : items) states.push_back(StateOf(*item));

  const bool sameLayout = !image_.isNull() && look == look_ && states.size() == states_.size();
  QRegion changed;
  size_t changedCount = 0;
  if (sameLayout) {
    for (size_t i = 0; i < states.size(); ++i) {
      if (states[i] == states_[i]) continue;
      ++changedCount;
      changed += PaintedBounds(states_[i], look);
      changed += PaintedBounds(states[i], look);
    }
  }
  if (!sameLayout || changedCount * kPartialRedrawDivisor > states.size()) {
    image_ = TransparentImage(look.size);
    look_ = look;
    states_ = std::move(states);
    Redraw(items, QRegion(image_.rect()), draw);
  } else if (changedCount > 0) {
    states_ = std::move(states);
    Redraw(items, changed & image_.rect(), draw);
  }
  return image_;
}

// Clears `area` and draws into it, in stacking order, every item that reaches into it.
void PhotoLayer::Redraw(const std::vector<std::unique_ptr<CImgRect>>& items,
                        const QRegion& area, const DrawItem& draw) {
  if (image_.isNull() || area.isEmpty()) return;
  const bool whole = area == QRegion(image_.rect());
  QPainter painter(&image_);
  SetQualityHints(painter);
  if (!whole) {
    painter.setClipRegion(area);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area.boundingRect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (whole || area.intersects(PaintedBounds(states_[i], look_))) draw(painter, *items[i]);
  }
}

}  // namespace pictavo
