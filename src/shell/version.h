#pragma once

#include <QString>

namespace pictavo {

// The program's file version, "1.2.0.0", as set in CMake.
QString GetFileVersionString();

// The version as the About box shows it: the first three parts, "1.2.0".
QString DisplayVersionString();

}  // namespace pictavo
