/*
 * Keeps the ribbon's Text controls and the canvas's selected text panel in step. OnTextCommand
 * applies a ribbon command to the selected panel or to the collage's text switches.
 * ShowSelectedTextInRibbon and ShowTextStyleButtons write a panel's settings back into the
 * controls, and UpdateTextCommandStates enables controls by selection and by the two switches.
 * OnTextLivePreview applies a list item while it is only highlighted. Style and alignment buttons
 * show their state only through which image of the strip they display, taken from the SwitchButton
 * table.
 */
#include "shell/commandids.h"
#include "shell/leadingint.h"
#include "shell/pictavoview.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribbonfontcombobox.h"
#include "shell/ribbon/ribbonslider.h"

#include <QComboBox>
#include <QPointer>

#include <utility>

namespace pictavo {
namespace {

using namespace ribbon;

// The ribbon's element of a command; null without a ribbon.
template <class T>
T* Element(const QPointer<RibbonBar>& bar, int id) {
  // The QPointer is null once the ribbon is gone, so every lookup through here may give null and
  // callers check the result.
  return bar ? bar->Find<T>(id) : nullptr;
}

// A style or alignment button and its images in the Text category's small strip.
struct SwitchButton {
  // The command id, and the image indexes shown while the switch is off and on.
  int id;
  int offImage;
  int onImage;
};
constexpr SwitchButton kBoldButton{ID_TEXT_BOLD, 2, 9};
constexpr SwitchButton kItalicButton{ID_TEXT_ITALIC, 3, 10};
constexpr SwitchButton kUnderlineButton{ID_TEXT_UNDERLINE, 4, 11};
constexpr SwitchButton kStrikeoutButton{ID_TEXT_STRIKEOUT, 5, 12};
// ShowTextStyleButtons treats position a in this array as alignment value a, so the order must
// stay left, centre, right.
constexpr SwitchButton kAlignButtons[] = {
    {ID_TEXT_ALIGN_LEFT, 6, 13}, {ID_TEXT_ALIGN_CENTER, 7, 14}, {ID_TEXT_ALIGN_RIGHT, 8, 15}};

// The style flag of `text` that a style button switches; null for another button.
int* StyleFlag(CTextPanel& text, int id) {
  switch (id) {
    case ID_TEXT_BOLD:
      return &text.bold;
    case ID_TEXT_ITALIC:
      return &text.italic;
    case ID_TEXT_UNDERLINE:
      return &text.underline;
    case ID_TEXT_STRIKEOUT:
      return &text.strikeout;
    default:
      return nullptr;
  }
}

void ShowSwitch(const QPointer<RibbonBar>& bar, const SwitchButton& button, bool on) {
  if (RibbonButton* shown = Element<RibbonButton>(bar, button.id)) {
    shown->SetImageIndex(on ? button.onImage : button.offImage);
  }
}

const SwitchButton* SwitchOf(int id) {
  // A linear search over the seven switches; any other id gives null, which the case labels in
  // OnTextCommand rule out before the result is dereferenced.
  for (const SwitchButton* button : {&kBoldButton, &kItalicButton, &kUnderlineButton,
                                     &kStrikeoutButton, &kAlignButtons[0], &kAlignButtons[1],
                                     &kAlignButtons[2]}) {
    if (button->id == id) return button;
  }
  return nullptr;
}

}  // namespace

void CPictavoView::ShowTextSettings(const QString& fontName, int fontSize, int opacity,
                                    int shadowX, int shadowY) {
  if (auto* fonts = Element<RibbonFontComboBox>(ribbon_, ID_COMBO_FONT)) fonts->SelectFont(fontName);
  if (auto* sizes = Element<RibbonComboBox>(ribbon_, ID_TEXT_SIZE)) {
    // A size typed by the user is not in the list; the edit box shows it all the same.
    const QString size = QString::number(fontSize);
    if (!sizes->SelectByText(size)) sizes->Control()->setEditText(size);
  }
  // Opacity and the two shadow offsets go to their sliders in one loop; a slider missing from the
  // ribbon is skipped.
  for (const auto& [id, position] : {std::pair{ID_SLIDER_TXT_OPAQUE, opacity},
                                     std::pair{ID_SLIDER_TX, shadowX},
                                     std::pair{ID_SLIDER_TY, shadowY}}) {
    if (auto* slider = Element<RibbonSlider>(ribbon_, id)) slider->SetPosition(position);
  }
}

void CPictavoView::ShowSelectedTextInRibbon() {
  const CTextPanel* text = canvas_.selectedText;
  // With no selection the controls keep what they last showed.
  if (!text) return;
  ShowTextSettings(text->fontName, text->fontSize, text->backAlpha, text->shadowDx, text->shadowDy);
  ShowTextStyleButtons(text->bold, text->italic, text->underline, text->strikeout, text->alignment);
}

void CPictavoView::ShowTextStyleButtons(int bold, int italic, int underline, int strikeout,
                                        int alignment) {
  ShowSwitch(ribbon_, kBoldButton, bold != 0);
  ShowSwitch(ribbon_, kItalicButton, italic != 0);
  ShowSwitch(ribbon_, kUnderlineButton, underline != 0);
  ShowSwitch(ribbon_, kStrikeoutButton, strikeout != 0);
  // One alignment button shows on for an alignment of 0, 1 or 2; any other value shows all three
  // off.
  for (int a = 0; a < 3; ++a) ShowSwitch(ribbon_, kAlignButtons[a], alignment == a);
}

bool CPictavoView::OnTextCommand(int id) {
  // May be null: the panel-specific cases check it, while add, delete, font, size and the two
  // switches call the canvas regardless.
  CTextPanel* text = canvas_.selectedText;
  switch (id) {
    case ID_BTN_ADD_TEXT:
      canvas_.AddText();
      return true;
    case ID_BTN_DEL_TEXT:
      canvas_.DeleteSelectedText();
      return true;
    case ID_COMBO_FONT:
      if (auto* fonts = Element<RibbonFontComboBox>(ribbon_, id)) canvas_.SetTextFont(fonts->Family());
      return true;
    case ID_TEXT_SIZE:
      if (auto* sizes = Element<RibbonComboBox>(ribbon_, id)) {
        // The size is read from the edit text, so a typed size that is not in the list is applied
        // too.
        canvas_.SetTextSize(ParseLeadingInt(sizes->Text()));
      }
      return true;
    case ID_TEXT_BOLD:
    case ID_TEXT_ITALIC:
    case ID_TEXT_UNDERLINE:
    case ID_TEXT_STRIKEOUT:
      if (text) {
        // StyleFlag cannot give null here, since these four cases are exactly the ids it maps.
        int& flag = *StyleFlag(*text, id);
        // The flag is stored as 0 or 1; any nonzero value counts as on and becomes 0.
        flag = flag ? 0 : 1;
        ShowSwitch(ribbon_, *SwitchOf(id), flag != 0);
        canvas_.ApplyTextLayoutChange();
      }
      return true;
    case ID_TEXT_ALIGN_LEFT:
    case ID_TEXT_ALIGN_CENTER:
    case ID_TEXT_ALIGN_RIGHT:
      if (text) {
        text->alignment = id - ID_TEXT_ALIGN_LEFT;
        // The pressed button flips between its images; the other two show theirs off.
        RibbonButton* pressed = Element<RibbonButton>(ribbon_, id);
        const SwitchButton& pressedSwitch = *SwitchOf(id);
        // The image shown decides, not the panel's alignment: pressing left while it shows on sets
        // alignment 0 yet turns all three images off. With no ribbon button, wasOn is false and
        // the pressed one shows on.
        const bool wasOn = pressed && pressed->ImageIndex() == pressedSwitch.onImage;
        for (const SwitchButton& button : kAlignButtons) {
          ShowSwitch(ribbon_, button, button.id == id && !wasOn);
        }
        canvas_.update();
      }
      return true;
    case ID_SLIDER_TXT_OPAQUE:
      if (auto* slider = Element<RibbonSlider>(ribbon_, id); slider && text) {
        text->backAlpha = slider->Position();
        canvas_.update();
      }
      return true;
    case ID_SLIDER_TX:
    case ID_SLIDER_TY:
      if (auto* slider = Element<RibbonSlider>(ribbon_, id); slider && text) {
        (id == ID_SLIDER_TX ? text->shadowDx : text->shadowDy) = slider->Position();
        canvas_.ApplyTextLayoutChange();
      }
      return true;
    case ID_CHECK_TXT_BK:
      // These switches belong to the collage, not to a panel, so they toggle even with no text
      // selected.
      canvas_.collage.textBackgroundOn = canvas_.collage.textBackgroundOn ? 0 : 1;
      canvas_.ApplyTextBackgroundOn();
      return true;
    case ID_CHECK_TXT_SHADOW:
      canvas_.collage.textShadowOn = canvas_.collage.textShadowOn ? 0 : 1;
      canvas_.ApplyTextShadowOn();
      return true;
    default:
      // false tells the caller the id is not a text command; every text case returns true, even
      // when it changed nothing.
      return false;
  }
}

void CPictavoView::UpdateTextCommandStates() {
  if (!ribbon_) return;
  const bool selected = canvas_.selectedText != nullptr;
  for (const int id : {ID_BTN_DEL_TEXT, ID_COMBO_FONT, ID_TEXT_SIZE, ID_TEXT_BOLD, ID_TEXT_ITALIC,
                       ID_TEXT_UNDERLINE, ID_TEXT_STRIKEOUT, ID_TEXT_ALIGN_LEFT,
                       ID_TEXT_ALIGN_CENTER, ID_TEXT_ALIGN_RIGHT, ID_TEXT_COLOR, ID_CHECK_TXT_BK,
                       ID_CHECK_TXT_SHADOW}) {
    ribbon_->SetCommandEnabled(id, selected);
  }
  for (const int id : {ID_SLIDER_TXT_OPAQUE, ID_BUTTON_TEXT_BK_COLOR}) {
    // The opacity slider and background colour need a selection and the background switch on; the
    // shadow controls below follow the shadow switch in the same way.
    ribbon_->SetCommandEnabled(id, selected && canvas_.collage.textBackgroundOn);
  }
  for (const int id : {ID_SLIDER_TX, ID_SLIDER_TY, ID_TXT_SHADOW_COLOR}) {
    ribbon_->SetCommandEnabled(id, selected && canvas_.collage.textShadowOn);
  }
  // The check marks show the collage switches whether or not text is selected.
  ribbon_->SetCommandChecked(ID_CHECK_TXT_BK, canvas_.collage.textBackgroundOn != 0);
  ribbon_->SetCommandChecked(ID_CHECK_TXT_SHADOW, canvas_.collage.textShadowOn != 0);
}

bool CPictavoView::OnTextLivePreview(int id, int itemIndex) {
  // Only the font and size lists preview; false leaves any other id to the caller.
  if (id != ID_COMBO_FONT && id != ID_TEXT_SIZE) return false;
  auto* list = Element<RibbonComboBox>(ribbon_, id);
  // A missing list or an index outside the list is still reported as handled but changes nothing.
  if (!list || itemIndex < 0 || itemIndex >= list->Count()) return true;
  const QString item = list->ItemText(itemIndex);
  if (id == ID_COMBO_FONT) {
    canvas_.SetTextFont(item);
  } else {
    canvas_.SetTextSize(ParseLeadingInt(item));
  }
  return true;
}

}  // namespace pictavo
