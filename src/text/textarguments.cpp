/*
 * Turns parsed --text arguments into captions on the canvas, one per argument, in order.
 */
#include "text/textarguments.h"

#include "model/canvas.h"

namespace pictavo {

void AddTextArguments(Canvas& canvas, const std::vector<TextArgument>& texts) {
  for (const TextArgument& argument : texts) {
    CTextPanel* text = canvas.AppendText(argument.text);
    // A null item ends the loop, so this argument and every later one are dropped.
    if (!text) return;
    if (!argument.font.isEmpty()) text->fontName = argument.font;
    if (argument.fontSize) text->fontSize = *argument.fontSize;
    // Measured after the font and size are set; UpdateSize leaves x and y alone, so --text-at
    // still places the box.
    text->UpdateSize(canvas.TextScale());
    if (argument.at) {
      text->box.x = static_cast<float>(argument.at->x());
      text->box.y = static_cast<float>(argument.at->y());
    }
  }
}

}  // namespace pictavo
