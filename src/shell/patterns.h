#pragma once

#include <QImage>

namespace pictavo {

// The background patterns of the Pattern gallery, numbered 1 to kPatternCount; each is one
// tile, repeated at its own pixel size over the page.
inline constexpr int kPatternCount = 34;

QImage DrawPattern(int number);

}  // namespace pictavo
