#pragma once

#include <QList>
#include <QPair>
#include <QRgb>
#include <QString>

namespace pictavo {

using NamedColors = QList<QPair<QRgb, QString>>;

// The palettes every ribbon colour button shows, with the names shown as tooltips.
NamedColors ThemeColors();      // group "Theme Colors", 10
NamedColors ThemeTintColors();  // the untitled group of 5 rows of 10 tints
NamedColors StandardColors();   // group "Standard Colors", 10

}  // namespace pictavo
