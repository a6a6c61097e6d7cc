#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

namespace pictavo {

// The outline of `text` set in `font` with the top of its first line at y = 0. Every '\n'
// starts a new line. With a layoutWidth above 0 the lines wrap at words to fit that width and
// lie left, centred or right in it for alignment 0, 1 or 2, keeping some room from the sides
// when there is room to keep; with a layoutWidth of 0 nothing wraps and every line is left.
QPainterPath TextOutline(const QString& text, const QFont& font, qreal layoutWidth,
                         int alignment);

}  // namespace pictavo
