/*
 * Derives every ribbon colour from the widget palette by blending palette roles, and checks
 * legibility with a luminance-based contrast ratio. MarkColor and PaintElementFrame both walk
 * along a blend, moving towards a stronger colour until a contrast threshold is met, so a palette
 * with a pale highlight still gives visible marks and tints. PanelBackground is both the base of a
 * frame's tint and the colour its contrast is measured against, so frames are tuned to the panel
 * they sit on. The painting helpers save and restore the painter, so the caller's pen, brush and
 * render hints are left as they were.
 */
#include "shell/ribbon/ribbonlook.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pictavo::ribbon::look {

namespace {

// Blends each channel linearly: towardsB 0 gives a, 1 gives b, 0.5 the midpoint. Alpha is not
// blended, and fromRgbF's default alpha makes the result opaque.
QColor Mix(const QColor& a, const QColor& b, qreal towardsB) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * towardsB),
                          float(a.greenF() + (b.greenF() - a.greenF()) * towardsB),
                          float(a.blueF() + (b.blueF() - a.blueF()) * towardsB));
}

// Converts each sRGB channel to linear light and weights green most; white gives 1 and black 0.
qreal RelativeLuminance(const QColor& color) {
  const auto linear = [](qreal c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
         0.0722 * linear(color.blueF());
}

// How strongly a checked element's tint must stand out from the panel behind it.
constexpr qreal kTintContrast = 1.15;

}  // namespace

// Taking max over min makes the ratio independent of argument order; white against black gives (1
// + 0.05) / (0 + 0.05) = 21.
qreal ContrastRatio(const QColor& a, const QColor& b) {
  const qreal la = RelativeLuminance(a);
  const qreal lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MarkColor(const QPalette& palette, const QColor& background) {
  const QColor highlight = palette.color(QPalette::Highlight);
  const QColor text = palette.color(QPalette::Text);
  const QColor windowText = palette.color(QPalette::WindowText);
  // The blend target is whichever text role already contrasts more with the background; on a tie,
  // Text wins.
  const QColor towards =
      ContrastRatio(text, background) >= ContrastRatio(windowText, background) ? text : windowText;
  // Tries 21 blends 5% apart, from pure highlight at step 0 to pure target at step 20, and returns
  // the first that reaches kMarkContrast. If none does, the target colour is returned even if it
  // still falls short.
  for (int step = 0; step <= 20; ++step) {
    const QColor mark = Mix(highlight, towards, step / 20.0);
    if (ContrastRatio(mark, background) >= kMarkContrast) return mark;
  }
  return towards;
}

QColor PanelBackground(const QPalette& palette) {
  // 55% of the way from the window colour to the base colour.
  return Mix(palette.color(QPalette::Window), palette.color(QPalette::Base), 0.55);
}

QColor Border(const QPalette& palette) {
  return Mix(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.25);
}

QColor CaptionText(const QPalette& palette) {
  return Mix(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.3);
}

void PaintElementFrame(QPainter& painter, const QRectF& rect, const QPalette& palette,
                       ElementState state) {
  // Normal state paints nothing, not even the border.
  if (state == ElementState::Normal) return;
  const QColor panel = PanelBackground(palette);
  const QColor highlight = palette.color(QPalette::Highlight);
  // Hovering is a light touch; pressed and checked elements have a tint that shows on the panel
  // and an edge in the mark colour, so a pale highlight still reads as "on".
  qreal tint = 0.15;
  // The hover edge is the highlight at 45% opacity; the other states replace it with an opaque
  // mark colour.
  QColor edge = highlight;
  edge.setAlphaF(0.45f);
  switch (state) {
    case ElementState::Hovered:
      break;
    case ElementState::Pressed:
      tint = 0.40;
      edge = MarkColor(palette, panel);
      break;
    case ElementState::Checked:
      tint = 0.28;
      edge = MarkColor(palette, panel);
      break;
    case ElementState::CheckedHovered:
      tint = 0.36;
      edge = MarkColor(palette, panel);
      break;
    case ElementState::Normal:
      break;
  }
  QColor fill = Mix(panel, highlight, tint);
  // Strengthens the tint in 5% steps until the fill stands out from the panel by kTintContrast;
  // hover is left light on purpose. For example, Checked starts at 0.28 and tries 0.33, 0.38 and
  // so on, stopping at 1.0 even if the ratio is still short.
  while (state != ElementState::Hovered && tint < 1.0 && ContrastRatio(fill, panel) < kTintContrast) {
    tint = std::min(1.0, tint + 0.05);
    fill = Mix(panel, highlight, tint);
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(edge, 1.0));
  painter.setBrush(fill);
  // The half-pixel inset puts the 1-pixel pen on pixel centres, so the antialiased edge stays
  // crisp and inside rect.
  painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  painter.restore();
}

void PaintDropArrow(QPainter& painter, const QRectF& rect, const QColor& color) {
  const QPointF c = rect.center();
  QPainterPath arrow;
  // The triangle is 6 pixels wide and 3 tall, centred on rect's centre.
  arrow.moveTo(c.x() - 3, c.y() - 1.5);
  arrow.lineTo(c.x() + 3, c.y() - 1.5);
  arrow.lineTo(c.x(), c.y() + 1.5);
  arrow.closeSubpath();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(arrow, color);
  painter.restore();
}

}  // namespace pictavo::ribbon::look
