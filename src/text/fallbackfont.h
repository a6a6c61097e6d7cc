#pragma once

#include <QFont>
#include <QString>

namespace pictavo {

// A font of the given family where it is installed, else of Liberation Sans (Arial's metrics,
// installed with the program), so text never falls back to whatever face the font matcher
// picks first, which on a machine with few fonts is often a monospace one.
QFont FontWithFallback(const QString& family);

}  // namespace pictavo
