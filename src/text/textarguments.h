#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace pictavo {

class Canvas;

// A text item asked for with --text, with the --text-at, --font and --font-size that follow it.
struct TextArgument {
  QString text;
  std::optional<QPoint> at;  // top-left corner of its box in window pixels
  QString font;
  std::optional<int> fontSize;
};

// Adds the texts to the current style of `canvas`.
void AddTextArguments(Canvas& canvas, const std::vector<TextArgument>& texts);

}  // namespace pictavo
