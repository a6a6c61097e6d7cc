/*
 * Fills the main window's page from a parsed CollageCommand by writing each value into its ribbon
 * control and then sending the view the matching command, so the view takes the value from the
 * ribbon as if it had been typed there. ApplyCollageOptions runs the steps in a fixed order: the
 * optional seed, page size, margins, style and counts, then transparency, decoration, border,
 * shadow, photos and texts, and last a refresh of the ribbon's command states. Type and Slide do
 * nothing when the ribbon has no control of that kind with the given id.
 */
#include "app/windowoptions.h"

#include "app/collagecommand.h"
#include "app/photoarguments.h"
#include "model/collagerandom.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/pictavoview.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbonslider.h"

#include <array>
#include <utility>

namespace pictavo {
namespace {

using namespace ribbon;

// Writes the number as decimal text; the view reads it only when a later OnCommand names this or a
// related control.
void Type(RibbonBar& ribbon, int id, int value) {
  if (RibbonEdit* edit = ribbon.Find<RibbonEdit>(id)) edit->SetText(QString::number(value));
}

void Slide(RibbonBar& ribbon, int id, int value) {
  if (RibbonSlider* slider = ribbon.Find<RibbonSlider>(id)) slider->SetPosition(value);
}

// A valid custom size wins over the preset. Both edits are filled before the single ID_EDIT_W
// command is sent. Preset 0 with no custom size leaves the page size as it is.
void ApplyPageSize(CPictavoView& view, RibbonBar& ribbon, const CollageCommand& command) {
  if (command.customSize.isValid()) {
    Type(ribbon, ID_EDIT_W, command.customSize.width());
    Type(ribbon, ID_EDIT_H, command.customSize.height());
    view.OnCommand(ID_EDIT_W);
  } else if (command.preset != 0) {
    if (RibbonComboBox* combo = ribbon.Find<RibbonComboBox>(ID_COMBO_SIZE)) {
      combo->SelectItem(command.preset);
      view.OnCommand(ID_COMBO_SIZE);
    }
  }
}

void ApplyMargins(CPictavoView& view, RibbonBar& ribbon, const CollageCommand& command) {
  // Same order as command.margins: left, top, right, bottom. An entry of 0 leaves that slider
  // untouched and sends no command.
  constexpr std::array kSliders = {ID_SLIDER_LEFT, ID_SLIDER_NEW_TOP, ID_SLIDER_RIGHT,
                                   ID_SLIDER_BOTTOM};
  for (size_t i = 0; i < kSliders.size(); ++i) {
    if (command.margins[i] == 0) continue;
    Slide(ribbon, kSliders[i], command.margins[i]);
    view.OnCommand(kSliders[i]);
  }
}

// Grid sends only the row command after both counts are typed, then spacing on its own. Classic
// types its count and spacing before its button. Any other name, "circular" and "heart" included,
// first goes through Free with its count, then presses the shape button on top of it.
void ApplyStyle(CPictavoView& view, RibbonBar& ribbon, const CollageCommand& command) {
  if (command.style == QLatin1String("grid")) {
    Type(ribbon, ID_SPIN_GRID_ROW, command.rows);
    Type(ribbon, ID_SPIN_GRID_COL, command.cols);
    view.OnCommand(ID_SPIN_GRID_ROW);
    Type(ribbon, ID_SPIN_SPACE, command.spacing);
    view.OnCommand(ID_SPIN_SPACE);
  } else if (command.style == QLatin1String("classic")) {
    Type(ribbon, ID_SPIN_NUM_CLASIC, command.count);
    Type(ribbon, ID_SPIN_SPACE_OFF, command.spacing);
    view.OnCommand(ID_BUTTON_CLASSIC);
  } else {
    Type(ribbon, ID_SPIN_NUM_FREE, command.count);
    view.OnCommand(ID_BUTTON_FREE);
    if (command.style == QLatin1String("circular")) view.OnCommand(ID_BUTTON_CIRCULAR);
    if (command.style == QLatin1String("heart")) view.OnCommand(ID_BUTTON_HEART);
  }
}

}  // namespace

void ApplyCollageOptions(CMainFrame& frame, const CollageCommand& command) {
  CPictavoView& view = frame.View();
  Canvas& canvas = view.GetCanvas();
  RibbonBar& ribbon = frame.Ribbon();
  // The seed is fixed before any style command below runs.
  if (command.seed) FixCollageSeed(*command.seed);
  ApplyPageSize(view, ribbon, command);
  ApplyMargins(view, ribbon, command);
  ApplyStyle(view, ribbon, command);

  if (command.transparent) view.OnCommand(ID_CHECK_TRANS);
  ApplyDecoration(canvas, command);
  // Border width and shadow offset are only written into their controls; no command is sent for
  // them here.
  if (command.borderWidth) Type(ribbon, ID_SPIN_BORDER_W, *command.borderWidth);
  if (command.shadowOffset) {
    Slide(ribbon, ID_SLIDER_SHADOW_X, command.shadowOffset->x());
    Slide(ribbon, ID_SLIDER_SHADOW_Y, command.shadowOffset->y());
  }
  // Photos come after the style has been applied, so they go into the items that style made.
  canvas.DropPhotoList(CollectPhotoArguments(canvas, command.inputs), 0);
  AddTextArguments(canvas, command.texts);
  // One refresh after every command has run, so the ribbon's states match the final page.
  view.UpdateCommandStates();
}

}  // namespace pictavo
