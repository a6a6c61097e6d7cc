#include "render/autorename.h"

#include <QFileInfo>

namespace pictavo {

QString MakeAutoRenamePath(const QString& path) {
  // The extension is what follows the last dot of the file name, not of a folder.
  const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const bool hasExtension = dot > nameStart;
  const QString base = hasExtension ? path.left(dot) : path;
  const QString extension = hasExtension ? path.mid(dot) : QString();

  QString candidate = path;
  for (int n = 1; QFileInfo::exists(candidate); ++n) {
    candidate = base + QStringLiteral("(%1)").arg(n) + extension;
  }
  return candidate;
}

}  // namespace pictavo
