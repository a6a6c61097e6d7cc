/*
 * Fills the ribbon bar with its six categories in the order they are added. Each is built by its
 * own function, which adds the category with its access letter and image strip, then its panels
 * and their buttons, edits, sliders, check boxes and colour buttons. Every control carries a
 * command ID, by which the view finds it and runs its command. AddPalettes is shared with the Text
 * category, so every colour button offers the same three colour groups.
 */
#include "shell/pictavoribbon.h"

#include "model/pagesize.h"
#include "shell/colorpalettes.h"
#include "shell/commandids.h"
#include "shell/patterns.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribboncategory.h"
#include "shell/ribbon/ribboncheckbox.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbongallerybutton.h"
#include "shell/ribbon/ribbonpanel.h"
#include "shell/ribbon/ribbonslider.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbonicons.h"

namespace pictavo {

// The tint group has no title and is the only group given the two extra arguments.
void AddPalettes(ribbon::RibbonColorButton& button) {
  button.AddColorGroup(QStringLiteral("Theme Colors"), ThemeColors());
  button.AddColorGroup(QString(), ThemeTintColors(), 10, true);
  button.AddColorGroup(QStringLiteral("Standard Colors"), StandardColors());
}

namespace {

using namespace ribbon;

void BuildStyle(RibbonBar& bar) {
  RibbonCategory* style = bar.AddCategory(QStringLiteral("Style"), QLatin1Char('S'));
  style->SetImageStrips(StyleStrip(), QImage());
  RibbonPanel* grid = style->AddPanel(QStringLiteral("Grid"));
  grid->AddLargeButton(ID_BUTTON_GRID, QStringLiteral("Grid"), 7, QLatin1Char('G'));
  // After the label, each edit takes a width, a flag, the lowest and highest accepted numbers and
  // the starting text. Row and Col accept 1 to 100 and start at 4 and 5, the Grid 4 × 5 that a new
  // collage begins with, while the spacing accepts 0.
  grid->AddEdit(ID_SPIN_GRID_ROW, QStringLiteral("Row:"), 45, true, 1, 100, QStringLiteral("4"));
  grid->AddEdit(ID_SPIN_GRID_COL, QStringLiteral("Col:"), 45, true, 1, 100, QStringLiteral("5"));
  grid->AddEdit(ID_SPIN_SPACE, QStringLiteral("space:"), 45, true, 0, 100, QStringLiteral("5"));
  RibbonPanel* classic = style->AddPanel(QStringLiteral("Classic"));
  classic->AddLargeButton(ID_BUTTON_CLASSIC, QStringLiteral("Classic"), 1, QLatin1Char('C'));
  // Classic and Free both start at a count of 20, but each style has its own Num: edit.
  classic->AddEdit(ID_SPIN_NUM_CLASIC, QStringLiteral("Num:"), 45, true, 0, 100, QStringLiteral("20"));
  classic->AddEdit(ID_SPIN_SPACE_OFF, QStringLiteral("space:"), 45, true, 0, 100, QStringLiteral("5"));
  RibbonPanel* free = style->AddPanel(QStringLiteral("Free"));
  free->AddLargeButton(ID_BUTTON_FREE, QStringLiteral("Free"), 2, QLatin1Char('F'));
  free->AddEdit(ID_SPIN_NUM_FREE, QStringLiteral("Num:"), 45, true, 0, 100, QStringLiteral("20"));
  free->AddLargeButton(ID_BUTTON_CIRCULAR, QStringLiteral("Circular"), 3, QLatin1Char('R'));
  free->AddLargeButton(ID_BUTTON_HEART, QStringLiteral("Heart"), 4, QLatin1Char('H'));
  RibbonPanel* random = style->AddPanel(QStringLiteral("Random"));
  random->AddLargeButton(ID_BUTTON_SENDPHOTO, QStringLiteral("Fill"), 5, QLatin1Char('I'));
  random->AddLargeButton(ID_BUTTON_SHUFFLE, QStringLiteral("Shuffle"), 6, QLatin1Char('U'));
}

void BuildPage(RibbonBar& bar, QSize screen) {
  RibbonCategory* page = bar.AddCategory(QStringLiteral("Page"), QLatin1Char('P'));
  page->SetImageStrips(PageStrip(), QImage());
  RibbonPanel* size = page->AddPanel(QStringLiteral("Size"));
  // The presets are added in the order PageSizePresets gives them, so a preset's index in that
  // list is its item index here. kScreenPreset is selected at the start, while Width and Height,
  // which accept 1 to 100000, show the `screen` size passed in.
  RibbonComboBox* presets = size->AddComboBox(ID_COMBO_SIZE, QStringLiteral("Predefine:"), 108, true);
  for (const PageSizePreset& preset : PageSizePresets()) presets->AddItem(QString::fromLatin1(preset.label));
  presets->SelectItem(kScreenPreset);
  presets->SetDropDownHeight(600);
  size->AddEdit(ID_EDIT_W, QStringLiteral("Width:"), 123, false, 1, 100000, QString::number(screen.width()));
  size->AddEdit(ID_EDIT_H, QStringLiteral("Height:"), 123, false, 1, 100000, QString::number(screen.height()));

  RibbonPanel* background = page->AddPanel(QStringLiteral("Background"));
  background->AddCheckBox(ID_CHECK_TRANS, QStringLiteral("Transparent"));
  // Page Color is given both an automatic and a current colour of one value; the border and shadow
  // buttons set only an automatic colour.
  RibbonColorButton* color = background->AddColorButton(ID_BYN_BK_COLOR, QStringLiteral("Page Color"), -1);
  color->SetAutomaticColor(0xFFFFFFFF);
  color->SetColor(0xFFFFFFFF);
  AddPalettes(*color);
  background->AddLargeButton(ID_BTN_BK_IMG, QStringLiteral("Image"), 0, QLatin1Char('I'));
  // Gallery item n − 1 holds pattern n. Each tile, 32 to 56 pixels on a side depending on its
  // number, is scaled to the 48 × 48 item size, so the 32 and 40 tiles are enlarged and the 56
  // tiles shrunk.
  RibbonGalleryButton* patterns =
      background->AddGalleryButton(ID_BUTTON_STYLE, QStringLiteral("Pattern"), 1, QSize(48, 48));
  for (int n = 1; n <= kPatternCount; ++n) {
    patterns->AddItem(DrawPattern(n).scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                      QStringLiteral("Pattern %1").arg(n));
  }

  RibbonPanel* margin = page->AddPanel(QStringLiteral("Margin"));
  // All four margin sliders run from 0 to 100 and start at 0.
  margin->AddSlider(ID_SLIDER_LEFT, QStringLiteral("Left:"), 100, 0, 100, 0);
  margin->AddSlider(ID_SLIDER_NEW_TOP, QStringLiteral("Top:"), 100, 0, 100, 0);
  margin->AddSlider(ID_SLIDER_RIGHT, QStringLiteral("Right:"), 100, 0, 100, 0);
  margin->AddSlider(ID_SLIDER_BOTTOM, QStringLiteral("Bottom:"), 100, 0, 100, 0);
}

void BuildPhoto(RibbonBar& bar) {
  RibbonCategory* photo = bar.AddCategory(QStringLiteral("Photo"), QLatin1Char('H'));
  photo->SetImageStrips(PhotoStrip(), QImage());
  RibbonPanel* edit = photo->AddPanel(QStringLiteral("Edit"));
  edit->AddLargeButton(IDC_ADD, QStringLiteral("Add"), 0, QLatin1Char('A'));
  edit->AddLargeButton(IDC_DEL, QStringLiteral("Delete"), 1, QLatin1Char('D'));

  RibbonPanel* border = photo->AddPanel(QStringLiteral("Border"));
  border->AddCheckBox(ID_CHECK_BORDER, QStringLiteral("Border"));
  // Border width runs from 0 to 20 and starts at 2.
  border->AddEdit(ID_SPIN_BORDER_W, QStringLiteral("Width:"), 40, true, 0, 20, QStringLiteral("2"));
  RibbonColorButton* borderColor = border->AddColorButton(ID_BTN_BORDER_COLOR, QStringLiteral("Border Color"), -1);
  borderColor->SetAutomaticColor(0xFFFFFFFF);
  AddPalettes(*borderColor);

  RibbonPanel* shadow = photo->AddPanel(QStringLiteral("Shadow"));
  shadow->AddCheckBox(ID_CHECK_SHADOW, QStringLiteral("Shadow"));
  // Shadow offsets run from −30 to 30 and start at 5, so the shadow can fall to either side of the
  // photo; the text shadow's sliders stop at 0.
  shadow->AddSlider(ID_SLIDER_SHADOW_X, QStringLiteral("Offset X:"), 100, -30, 30, 5);
  shadow->AddSlider(ID_SLIDER_SHADOW_Y, QStringLiteral("Offset Y:"), 100, -30, 30, 5);
  RibbonColorButton* shadowColor = shadow->AddColorButton(ID_BTN_SHADOW_COLOR, QStringLiteral("Shadow Color"), -1);
  // This is the same value as the Text category's kTextShadowColor.
  shadowColor->SetAutomaticColor(0xFF787878);
  AddPalettes(*shadowColor);

  // Each button says what it does (the labels of the original program crossed over); they
  // stand from the top of the stack to its bottom.
  RibbonPanel* arrange = photo->AddPanel(QStringLiteral("Arrange"));
  arrange->AddLargeButton(ID_BUTTON_TOP, QStringLiteral("Move to Front"), 3, QLatin1Char('T'));
  arrange->AddLargeButton(ID_BUTTON_UP, QStringLiteral("Move Forward"), 2, QLatin1Char('F'));
  arrange->AddLargeButton(ID_BUTTON_DOWN, QStringLiteral("Move Backward"), 5, QLatin1Char('W'));
  arrange->AddLargeButton(ID_BUTTON_BOTTOM, QStringLiteral("Move to Back"), 4, QLatin1Char('B'));
}

void BuildView(RibbonBar& bar) {
  RibbonCategory* view = bar.AddCategory(QStringLiteral("View"), QLatin1Char('V'));
  view->SetImageStrips(ViewStrip(), QImage());
  RibbonPanel* panel = view->AddPanel(QStringLiteral("View"));
  panel->AddCheckBox(ID_VIEW_PHOTO_LIST, QStringLiteral("Photo list"));
  panel->AddCheckBox(ID_VIEW_STATUS_BAR, QStringLiteral("Status Bar"));
  panel->AddLargeButton(ID_BUTTON_FULL, QStringLiteral("Preview"), 0, QLatin1Char('P'));
}

void BuildExport(RibbonBar& bar) {
  RibbonCategory* exporting = bar.AddCategory(QStringLiteral("Export"), QLatin1Char('E'));
  exporting->SetImageStrips(ExportStrip(), QImage());
  // Each AddPanel result is used only to add that panel's single large button, so Save and
  // Wallpaper hold one command each.
  exporting->AddPanel(QStringLiteral("Save"))
      ->AddLargeButton(ID_BUTTON_SAVE, QStringLiteral("Save as image"), 0, QLatin1Char('S'));
  exporting->AddPanel(QStringLiteral("Wallpaper"))
      ->AddLargeButton(ID_BUTTON_DESKWALL, QStringLiteral("Wallpaper"), 1, QLatin1Char('W'));
}

}  // namespace

// The access letters of the six categories (S, P, H, T, V and E) are all different.
void BuildPictavoRibbon(RibbonBar& bar, QSize screen) {
  BuildStyle(bar);
  BuildPage(bar, screen);
  BuildPhoto(bar);
  BuildTextCategory(bar);
  BuildView(bar);
  BuildExport(bar);
}

}  // namespace pictavo
