/*
 * Implements the Canvas commands that add, edit, delete and restyle texts. Each works on the
 * current style's text list or on selectedText, and does nothing when there is no collage style or
 * no selection. Changes that alter a text's extent recompute its size at the current page scale
 * and show the overlay again. Typed text passes through CleanText before it is stored.
 */
#include "interaction/cselectdlg.h"
#include "model/canvas.h"
#include "text/textedit.h"

#include <algorithm>

namespace pictavo {
namespace {

// The typed text without white space at its ends, its lines split by '\n' alone.
QString CleanText(QString typed) {
  // CRLF has to be replaced first; replacing lone CRs first would turn each "\r\n" into two line
  // breaks.
  typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  typed.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  typed.replace(QChar::LineSeparator, QLatin1Char('\n'));
  typed.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  // trimmed also drops leading and trailing line breaks, so " Hi\n" becomes "Hi".
  return typed.trimmed();
}

}  // namespace

void Canvas::AddText() {
  if (collage.style == CollageStyle::None) return;
  TextEdit dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  AppendText(dialog.text);
}

CTextPanel* Canvas::AppendText(const QString& typed) {
  if (collage.style == CollageStyle::None) return nullptr;
  auto text = std::make_unique<CTextPanel>();
  text->text = CleanText(typed);
  text->UpdateSize(TextScale());
  CTextPanel* added = text.get();
  // The new text is appended, so it is drawn on top and is the first one hit where texts overlap.
  CurrentTexts().push_back(std::move(text));
  Repaint();
  return added;
}

bool Canvas::EditSelectedText() {
  if (!selectedText) return false;
  TextEdit dialog(this);
  dialog.text = selectedText->text;
  // selectedText is checked again after the modal dialog, whose event loop can change the
  // selection.
  if (dialog.exec() != QDialog::Accepted || !selectedText) return false;
  selectedText->text = CleanText(dialog.text);
  selectedText->UpdateSize(TextScale());
  ShowTextOverlay();
  Repaint();
  return true;
}

void Canvas::DeleteSelectedText() {
  if (!selectedText) return;
  // The overlay, the select dialog and the pointer are cleared before erasing, because erase_if
  // destroys the text they refer to.
  selectedText->deleteMark = 1;
  HideTextOverlay();
  if (selectDlg) selectDlg->Hide();
  selectedText = nullptr;
  // The mark finds the text in whichever style's list holds it.
  for (TextList* texts : {&collage.gridTexts, &collage.classicTexts, &collage.freeTexts}) {
    std::erase_if(*texts, [](const auto& text) { return text->deleteMark != 0; });
  }
  Repaint();
}

void Canvas::SetTextFont(const QString& name) {
  if (!selectedText || name.isEmpty()) return;
  selectedText->fontName = name;
  ApplyTextLayoutChange();
}

void Canvas::SetTextSize(int size) {
  // Sizes outside kSmallestFontSize..kLargestFontSize are ignored rather than clamped.
  if (!selectedText || size < kSmallestFontSize || size > kLargestFontSize) return;
  selectedText->fontSize = size;
  ApplyTextLayoutChange();
}

void Canvas::SetTextColor(QRgb color) {
  if (!selectedText) return;
  selectedText->textColor = color;
  Repaint();
}

void Canvas::SetTextBackColor(QRgb color) {
  if (!selectedText) return;
  selectedText->backColor = color;
  Repaint();
}

void Canvas::SetTextShadowColor(QRgb color) {
  if (!selectedText) return;
  selectedText->textShadowColor = color;
  Repaint();
}

void Canvas::RestoreTextLook(const CTextPanel* text, const CTextPanel::Look& look) {
  // Applies only while the given text is still the selected one; otherwise the call does nothing.
  if (!selectedText || selectedText != text) return;
  selectedText->SetLook(look);
  Repaint();
  ShowTextOverlay();
}

void Canvas::ApplyTextLayoutChange() {
  if (!selectedText) return;
  selectedText->UpdateSize(TextScale());
  Repaint();
  ShowTextOverlay();
}

// Turning the text background or shadow on needs only a repaint; the text's size is not
// recomputed.
void Canvas::ApplyTextBackgroundOn() { Repaint(); }

void Canvas::ApplyTextShadowOn() { Repaint(); }

}  // namespace pictavo
