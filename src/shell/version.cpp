/*
 * Hands out the build-time version string, either whole or cut to three parts.
 */
#include "shell/version.h"

namespace pictavo {

QString GetFileVersionString() { return QStringLiteral(PICTAVO_VERSION); }

QString DisplayVersionString() {
  return GetFileVersionString().section(QLatin1Char('.'), 0, 2);
}

}  // namespace pictavo
