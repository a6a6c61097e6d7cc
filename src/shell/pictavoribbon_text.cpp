/*
 * Builds the Text category: an Edit panel with add and delete, a Font panel, and then Background
 * and Shadow panels. AddTextColorButton gives every colour button here the same start: its
 * automatic colour doubles as its current colour, it gets its own label for the entry that offers
 * more colours, and it receives the shared palettes.
 */
#include "shell/commandids.h"
#include "shell/pictavoribbon.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbon/ribbonbuttongroup.h"
#include "shell/ribbon/ribboncategory.h"
#include "shell/ribbon/ribboncheckbox.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribbonfontcombobox.h"
#include "shell/ribbon/ribbonpanel.h"
#include "shell/ribbon/ribbonslider.h"
#include "shell/ribbonicons.h"

namespace pictavo {
namespace {

using namespace ribbon;

// The 25 sizes the size list offers, in order; the starting 32, selected by its text, is one of
// them.
constexpr int kTextSizes[] = {8,  9,  10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28,
                              32, 36, 40, 44, 48, 54, 60, 66, 72, 80, 88, 96};
// This is the same value as the photo shadow's automatic colour in BuildPhoto.
constexpr QRgb kTextShadowColor = 0xFF787878;

// Returns the button so a caller can go on setting it up, as the Font panel does with its tooltip.
RibbonColorButton* AddTextColorButton(RibbonPanel& panel, int id, const QString& text,
                                      QRgb automatic, const QString& otherLabel) {
  RibbonColorButton* button = panel.AddColorButton(id, text, -1);
  button->SetAutomaticColor(automatic, QStringLiteral("&Automatic"));
  button->SetColor(automatic);
  button->SetOtherColorsLabel(otherLabel);
  AddPalettes(*button);
  return button;
}

void BuildFontPanel(RibbonCategory& text) {
  RibbonPanel* font = text.AddPanel(QStringLiteral("Font"));
  // The font list starts on Arial, and the size list starts on 32, selected by matching the
  // entry's text.
  RibbonFontComboBox* fonts = font->AddFontComboBox(ID_COMBO_FONT, 120);
  fonts->SetDropDownHeight(500);
  fonts->SelectFont(QStringLiteral("Arial"));
  RibbonComboBox* sizes = font->AddComboBox(ID_TEXT_SIZE, QString(), 45, true);
  for (const int size : kTextSizes) sizes->AddItem(QString::number(size));
  sizes->SelectByText(QStringLiteral("32"));
  sizes->SetDropDownHeight(300);

  // Seven toggles share one group: four font styles and three alignments, with picture numbers 2
  // to 8 following the 0 and 1 of the Edit panel's buttons.
  RibbonButtonGroup* switches = font->AddButtonGroup();
  switches->AddButton(ID_TEXT_BOLD, 2, QStringLiteral("Bold"));
  switches->AddButton(ID_TEXT_ITALIC, 3, QStringLiteral("Italic"));
  switches->AddButton(ID_TEXT_UNDERLINE, 4, QStringLiteral("Underline"));
  switches->AddButton(ID_TEXT_STRIKEOUT, 5, QStringLiteral("Strikeout"));
  switches->AddButton(ID_TEXT_ALIGN_LEFT, 6, QStringLiteral("Align Left"));
  switches->AddButton(ID_TEXT_ALIGN_CENTER, 7, QStringLiteral("Center"));
  switches->AddButton(ID_TEXT_ALIGN_RIGHT, 8, QStringLiteral("Align Right"));

  RibbonColorButton* color = AddTextColorButton(*font, ID_TEXT_COLOR, QStringLiteral("Color"),
                                                0xFF000000, QStringLiteral("&More Colors..."));
  color->setToolTip(QStringLiteral("More Colors"));
}

}  // namespace

void BuildTextCategory(RibbonBar& bar) {
  RibbonCategory* text = bar.AddCategory(QStringLiteral("Text"), QLatin1Char('T'));
  text->SetImageStrips(TextStrip(), TextSmallStrip());
  RibbonPanel* edit = text->AddPanel(QStringLiteral("Edit"));
  edit->AddLargeButton(ID_BTN_ADD_TEXT, QStringLiteral("Add Text"), 0, QLatin1Char('A'));
  edit->AddLargeButton(ID_BTN_DEL_TEXT, QStringLiteral("Delete Text"), 1, QLatin1Char('D'));

  BuildFontPanel(*text);

  RibbonPanel* background = text->AddPanel(QStringLiteral("Background"));
  background->AddCheckBox(ID_CHECK_TXT_BK, QStringLiteral("Background"));
  // Opacity runs from 0 to 255 and starts at 80; the background colour starts at the same value as
  // the text colour.
  background->AddSlider(ID_SLIDER_TXT_OPAQUE, QStringLiteral("Opaque:"), 120, 0, 255, 80);
  AddTextColorButton(*background, ID_BUTTON_TEXT_BK_COLOR, QStringLiteral("Color"), 0xFF000000,
                     QStringLiteral("&Other"));

  RibbonPanel* shadow = text->AddPanel(QStringLiteral("Shadow"));
  shadow->AddCheckBox(ID_CHECK_TXT_SHADOW, QStringLiteral("Shadow"));
  AddTextColorButton(*shadow, ID_TXT_SHADOW_COLOR, QStringLiteral("Color:"), kTextShadowColor,
                     QStringLiteral("&Other"));
  // Text shadow offsets run only from 0 to 10 and start at 1, unlike the photo shadow's −30 to 30.
  shadow->AddSlider(ID_SLIDER_TX, QStringLiteral("OffsetX:"), 80, 0, 10, 1);
  shadow->AddSlider(ID_SLIDER_TY, QStringLiteral("OffsetY:"), 80, 0, 10, 1);
}

}  // namespace pictavo
