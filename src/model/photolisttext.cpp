#include "model/photolisttext.h"

namespace pictavo {

std::optional<PhotoExchange> ParseExchange(const QString& text) {
  const qsizetype star = text.indexOf(QLatin1Char('*'));
  if (star < 1) return std::nullopt;
  const QString number = text.left(star);
  // A file name may itself hold "*": only an all-digit prefix is an item index.
  for (const QChar c : number) {
    if (!c.isDigit() || c.unicode() > 0x7F) return std::nullopt;
  }
  bool ok = false;
  const int index = number.toInt(&ok);
  if (!ok) return std::nullopt;
  return PhotoExchange{index, text.mid(star + 1)};
}

bool IsPathList(const QString& text) { return text.contains(QLatin1Char('|')); }

QStringList ParsePathList(const QString& text) {
  QStringList paths;
  qsizetype start = 0;
  for (;;) {
    const qsizetype bar = text.indexOf(QLatin1Char('|'), start);
    if (bar <= start) break;  // no further "|", or an empty piece ends the list
    paths.append(text.mid(start, bar - start));
    start = bar + 1;
  }
  return paths;
}

}  // namespace pictavo
