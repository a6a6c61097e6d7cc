/*
 * Reads a leading signed decimal integer and saturates at the int range.
 */
#include "shell/leadingint.h"

#include <algorithm>
#include <limits>

namespace pictavo {

int ParseLeadingInt(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  qint64 value = 0;
  for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
    // Capping at INT_MAX + 1 keeps value * 10 far from qint64 overflow and lets "-2147483648"
    // negate to exactly INT_MIN, while "99999999999" stops at the cap and clamps to INT_MAX.
    value = std::min<qint64>(value * 10 + (text[i].unicode() - '0'),
                             qint64(std::numeric_limits<int>::max()) + 1);
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
}

}  // namespace pictavo
