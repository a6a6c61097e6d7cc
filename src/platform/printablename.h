#pragma once

#include <QString>

namespace pictavo {

// `name` (a file name or path) fit to be shown in a message: control characters, which could
// break the message into false lines or steer a terminal, and the marks that reverse the
// direction of text become visible escapes ("\n", "\t", "\x1b", "\u202e"); the rest is kept.
QString PrintableName(const QString& name);

}  // namespace pictavo
