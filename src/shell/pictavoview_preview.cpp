/*
 * Builds, for a command whose choice is previewed live, a function that puts the previewed value
 * back. The current colour or text look is read now and captured by value, and the returned lambda
 * reapplies it through the canvas setters. Unknown ids, and text commands with no selected text,
 * give an empty function.
 */
#include "shell/commandids.h"
#include "shell/pictavoview.h"

namespace pictavo {

std::function<void()> CPictavoView::PreviewUndo(int id) {
  switch (id) {
    case ID_BYN_BK_COLOR: {
      // A colour replaces a background image, so the image comes back too.
      const QRgb color = canvas_.collage.backgroundColor;
      const QString image = canvas_.collage.backgroundImagePath;
      const bool tiled = canvas_.collage.backgroundTiled != 0;
      return [this, color, image, tiled] {
        if (image.isEmpty()) {
          canvas_.SetBackgroundColor(color);
        } else {
          canvas_.collage.backgroundColor = color;
          canvas_.SetBackgroundImage(image, tiled);
        }
      };
    }
    case ID_BTN_BORDER_COLOR: {
      const QRgb color = canvas_.collage.borderColor;
      // The border width is read when the undo runs, so only the colour is the one captured here.
      return [this, color] { canvas_.SetBorder(canvas_.collage.borderWidth, color); };
    }
    case ID_BTN_SHADOW_COLOR: {
      const QRgb color = canvas_.collage.shadowColor;
      return [this, color] {
        canvas_.SetShadow(canvas_.collage.shadowOffsetX, canvas_.collage.shadowOffsetY, color);
      };
    }
    case ID_COMBO_FONT:
    case ID_TEXT_SIZE:
    case ID_TEXT_COLOR:
    case ID_BUTTON_TEXT_BK_COLOR:
    case ID_TXT_SHADOW_COLOR: {
      const CTextPanel* text = canvas_.selectedText;
      if (!text) return {};
      // The panel pointer is captured, so the undo acts on the panel that was selected at capture
      // time.
      return [this, text, look = text->GetLook()] { canvas_.RestoreTextLook(text, look); };
    }
    default:
      return {};
  }
}

}  // namespace pictavo
