/*
 * Builds a display copy of a name one UTF-16 unit at a time. Newline, tab and carriage return
 * become backslash letters, other control characters become a two-digit hex escape, and direction
 * marks become a four-digit escape. Everything else is copied.
 */
#include "platform/printablename.h"

namespace pictavo {
namespace {

bool ReversesDirection(char16_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

QString PrintableName(const QString& name) {
  QString printable;
  printable.reserve(name.size());
  for (const QChar c : name) {
    const char16_t code = c.unicode();
    if (code == u'\n') {
      printable += QLatin1String("\\n");
    } else if (code == u'\t') {
      printable += QLatin1String("\\t");
    } else if (code == u'\r') {
      printable += QLatin1String("\\r");
    } else if (c.category() == QChar::Other_Control) {
      // For example, code 0x1b becomes "\x1b", and the field width pads 0x07 to "\x07".
      printable += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
    } else if (ReversesDirection(code)) {
      printable += QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0'));
    } else {
      printable += c;
    }
  }
  return printable;
}

}  // namespace pictavo
