#pragma once

#include <QString>

namespace pictavo {

// The leading decimal integer of `text` as the C library reads one: blanks, a sign, digits;
// 0 when there are no digits. Values beyond int saturate.
int ParseLeadingInt(const QString& text);

}  // namespace pictavo
