#pragma once

#include "model/geometry.h"

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <vector>

class QPainter;

namespace pictavo {

// The colours of the overlays.
inline constexpr QRgb kSelectionColor = 0xC8FFFF00;
inline constexpr QRgb kFrameHandleColor = 0xFF00FF00;
inline constexpr QRgb kHighlightColor = 0xFF00B500;
inline constexpr QRgb kPlacementColor = 0xFFFF0000;
inline constexpr QRgb kSplitOutlineColor = 0x7F00FF00;
// The dark edge around handles and lines and under the dashes, so that they stand out on light
// and bright photos as their colour does on dark ones.
inline constexpr QRgb kContrastColor = 0xFF000000;

// The 1-pixel dashed line of an edited frame.
QPen DashedPen(QRgb color);
// The outline of `rect` drawn just inside it with a solid pen of `width`.
void DrawInsetRect(QPainter& painter, const QRectF& rect, QRgb color, double width);
// Fills the handles in `color`: squares, except handle number `discHandle` (1-based), a disc;
// each with a 1-pixel dark edge just outside it.
void FillHandles(QPainter& painter, const std::vector<QRect>& handles, QRgb color, int discHandle);
// The dashed outline of `frame` in `color` over a dark line, and its handles filled as
// FillHandles does.
void DrawHandleFrame(QPainter& painter, const EdgeRect& frame, const std::vector<QRect>& handles,
                     QRgb color, int discHandle);
// Fills `rect` in `color` with a 1-pixel dark edge just outside it.
void FillWithEdge(QPainter& painter, const QRect& rect, QRgb color);
// The guide of a turn, unturned: a dashed line from the press point `from` to the pointer `to`,
// which carries a small disc.
void DrawTurnGuide(QPainter& painter, QPoint from, QPoint to, QRgb color);

}  // namespace pictavo
