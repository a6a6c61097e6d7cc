#pragma once

#include <QColor>
#include <QPalette>
#include <QRectF>

class QPainter;

// The colours and shapes every ribbon element paints with. All colours come from the widget's
// palette, so each application look (a palette set on the application) reads well.
namespace pictavo::ribbon::look {

inline constexpr int kTabRowHeight = 26;
inline constexpr int kPanelRowHeight = 96;
inline constexpr int kCaptionHeight = 17;
inline constexpr int kSmallRowHeight = 22;
inline constexpr int kLargeIcon = 32;
inline constexpr int kSmallIcon = 16;

// The panel row and the selected tab: the window colour lifted towards the base colour.
QColor PanelBackground(const QPalette& palette);
// Lines between panels, around the selected tab and around popups.
QColor Border(const QPalette& palette);
// Text a step quieter than the window text (panel captions).
QColor CaptionText(const QPalette& palette);

enum class ElementState { Normal, Hovered, Pressed, Checked, CheckedHovered };

// The rounded highlight behind a hovered, pressed or checked element; nothing when Normal.
void PaintElementFrame(QPainter& painter, const QRectF& rect, const QPalette& palette,
                       ElementState state);

// A small downward triangle centred in `rect` (drop-down marks).
void PaintDropArrow(QPainter& painter, const QRectF& rect, const QColor& color);

}  // namespace pictavo::ribbon::look
