#include "model/canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pictavo {

TextList& Canvas::TextsOf(CollageStyle of) { return collage.TextsOf(of); }

// The texts of the current style over everything else, at window scale.
void Canvas::DrawTexts(QPainter& painter) {
  if (collage.style == CollageStyle::None) return;
  const TextDrawContext context = TextDrawContext::ForScreen(collage, size());
  const PageScale scale = TextScale();
  for (const auto& text : CurrentTexts()) text->Draw(painter, context, 0, 0, 1.0, 1.0, scale);
}

PageScale Canvas::TextScale() const {
  const QSize page = GetPageSize();
  if (page.isEmpty() || width() <= 0 || height() <= 0) return {};
  return {static_cast<double>(page.width()) / width(),
          static_cast<double>(page.height()) / height()};
}

void Canvas::HitTestText(int x, int y) {
  selectedText = nullptr;
  if (collage.style == CollageStyle::None) return;
  const TextList& texts = CurrentTexts();
  for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
    if ((*it)->Contains(x, y)) {
      selectedText = it->get();
      return;
    }
  }
}

void Canvas::ScaleTextsToPage(QSize oldPage, QSize newPage) {
  if (oldPage.isEmpty() || newPage.isEmpty() || oldPage == newPage) return;
  // The boxes follow the page's width and height apart; the smaller change keeps every line
  // inside its box when the page's shape changes too.
  const double factor =
      std::min(static_cast<double>(newPage.width()) / oldPage.width(),
               static_cast<double>(newPage.height()) / oldPage.height());
  for (TextList* texts : {&collage.gridTexts, &collage.classicTexts, &collage.freeTexts}) {
    for (const auto& text : *texts) {
      text->fontSize = static_cast<int>(std::clamp<long>(std::lround(text->fontSize * factor),
                                                         kSmallestFontSize, kLargestFontSize));
    }
  }
  Repaint();
}

void Canvas::RescaleTexts(const EdgeRect& oldArea, const EdgeRect& newArea) {
  if (collage.style == CollageStyle::None) return;
  // From or to an area without room the scale is undefined or would flatten the boxes for good.
  if (oldArea.Width() <= 0 || oldArea.Height() <= 0 || newArea.Width() <= 0 ||
      newArea.Height() <= 0) {
    return;
  }
  const double sx = static_cast<double>(newArea.Width()) / oldArea.Width();
  const double sy = static_cast<double>(newArea.Height()) / oldArea.Height();
  for (const auto& text : CurrentTexts()) {
    FloatRect& box = text->box;
    box.x = static_cast<float>(sx * (box.x - oldArea.left) + newArea.left);
    box.width = static_cast<float>(sx * box.width);
    box.y = static_cast<float>(sy * (box.y - oldArea.top) + newArea.top);
    box.height = static_cast<float>(sy * box.height);
  }
}

}  // namespace pictavo
