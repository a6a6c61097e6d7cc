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

// The contrast ratio of two opaque colours as accessibility guidelines define it: 1 for equal
// colours up to 21 for black against white.
qreal ContrastRatio(const QColor& a, const QColor& b);
// The least contrast a mark (tick, chosen-cell ring, frame of a checked element) keeps against
// what it is drawn on.
inline constexpr qreal kMarkContrast = 4.5;
// The colour of marks drawn on `background`: the highlight colour where it stands out enough,
// else the highlight moved towards the text colour until it does (a pale highlight on white).
QColor MarkColor(const QPalette& palette, const QColor& background);

enum class ElementState { Normal, Hovered, Pressed, Checked, CheckedHovered };

// The rounded highlight behind a hovered, pressed or checked element; nothing when Normal.
void PaintElementFrame(QPainter& painter, const QRectF& rect, const QPalette& palette,
                       ElementState state);

// A small downward triangle centred in `rect` (drop-down marks).
void PaintDropArrow(QPainter& painter, const QRectF& rect, const QColor& color);

}  // namespace pictavo::ribbon::look
