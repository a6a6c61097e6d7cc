#include "text/fallbackfont.h"

#include <QStringList>

namespace pictavo {

QFont FontWithFallback(const QString& family) {
  QFont font;
  // Qt tries the families in turn and takes the first one that is installed.
  font.setFamilies({family, QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace pictavo
