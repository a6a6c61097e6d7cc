#pragma once

#include <QStringList>

namespace pictavo {

// The file extensions (lower case, without the dot) of the photos the canvas and the photo
// pane take.
QStringList PhotoFileExtensions();

}  // namespace pictavo
