#include "model/pagesize.h"
#include "shell/canvasplacement.h"
#include "shell/commandids.h"
#include "shell/pictavoview.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribbonslider.h"

#include <utility>

namespace pictavo {
namespace {

// The count a style's "Num:" shows while another style is on the page: the photos it keeps,
// or the ribbon's first count.
int KeptCount(const PhotoList& photos) {
  return photos.empty() ? 20 : static_cast<int>(photos.size());
}

int StyleButtonOf(const Collage& collage) {
  switch (collage.style) {
    case CollageStyle::Grid:
      return ID_BUTTON_GRID;
    case CollageStyle::Classic:
      return ID_BUTTON_CLASSIC;
    case CollageStyle::Free:
      return collage.heartShape      ? ID_BUTTON_HEART
             : collage.circularShape ? ID_BUTTON_CIRCULAR
                                     : ID_BUTTON_FREE;
    case CollageStyle::None:
      break;
  }
  return 0;
}

}  // namespace

void CPictavoView::ShowCollage(Collage collage) {
  // The canvas takes the new page's shape first, so the collage is laid out once, at the size
  // it is shown at.
  const QSize page = PageSizeOf(collage.pageSizePreset, PrimaryScreenPixelSize(),
                                QSize(collage.customWidth, collage.customHeight));
  if (width() > 0 && height() > 0) canvas_.setGeometry(CanvasPlacement(size(), page));
  canvas_.SetCollage(std::move(collage));
  canvas_.update();
  ShowCollageInRibbon();
  ShowCountsInRibbon();
  UpdateCommandStates();
}

void CPictavoView::SelectItem(const SoleChange& changed) {
  switch (changed.item) {
    case SoleChange::Item::FreePhoto: {
      canvas_.selectedIndex = changed.index;
      canvas_.ShowPhotoOverlay(canvas_.collage.freePhotos[static_cast<size_t>(changed.index)].get(),
                               HighlightMode::Off);
      break;
    }
    case SoleChange::Item::Caption: {
      canvas_.selectedText = canvas_.CurrentTexts()[static_cast<size_t>(changed.index)].get();
      canvas_.ShowTextOverlay();
      ShowSelectedTextInRibbon();
      break;
    }
    case SoleChange::Item::None:
      break;
  }
  UpdateCommandStates();
}

void CPictavoView::StartNewCollage() {
  ShowCollage(Collage());
  ResetStyleButtons();
  // As at the start: the Grid button builds the page from the ribbon's defaults just shown.
  OnCommand(ID_BUTTON_GRID);
}

void CPictavoView::ShowCollageInRibbon() {
  const Collage& collage = canvas_.collage;
  transparentChecked = collage.transparentBackground ? 1 : 0;
  // Classic and Free keep no rows and columns (-1): the Grid edits keep what they show.
  if (collage.gridRows > 0 && collage.gridCols > 0) {
    WriteEdit(ID_SPIN_GRID_ROW, collage.gridRows);
    WriteEdit(ID_SPIN_GRID_COL, collage.gridCols);
  }
  WriteEdit(ID_SPIN_SPACE, collage.spacingX);
  WriteEdit(ID_SPIN_SPACE_OFF, collage.spacingX);
  WriteEdit(ID_SPIN_NUM_CLASIC, KeptCount(collage.classicPhotos));
  WriteEdit(ID_SPIN_NUM_FREE, KeptCount(collage.freePhotos));
  WriteEdit(ID_SPIN_BORDER_W, collage.borderWidth);
  if (auto* combo = FindInRibbon<ribbon::RibbonComboBox>(ID_COMBO_SIZE)) {
    combo->SelectItem(collage.pageSizePreset);
  }
  WriteSizeEdits();
  for (const auto& [id, value] :
       {std::pair{ID_SLIDER_LEFT, collage.marginLeft}, std::pair{ID_SLIDER_NEW_TOP, collage.marginTop},
        std::pair{ID_SLIDER_RIGHT, collage.marginRight},
        std::pair{ID_SLIDER_BOTTOM, collage.marginBottom},
        std::pair{ID_SLIDER_SHADOW_X, collage.shadowOffsetX},
        std::pair{ID_SLIDER_SHADOW_Y, collage.shadowOffsetY}}) {
    if (auto* slider = FindInRibbon<ribbon::RibbonSlider>(id)) slider->SetPosition(value);
  }
  for (const auto& [id, color] : {std::pair{ID_BYN_BK_COLOR, collage.backgroundColor},
                                  std::pair{ID_BTN_BORDER_COLOR, collage.borderColor},
                                  std::pair{ID_BTN_SHADOW_COLOR, collage.shadowColor}}) {
    if (auto* button = FindInRibbon<ribbon::RibbonColorButton>(id)) button->SetColor(color);
  }
  HighlightStyleButton(StyleButtonOf(collage));
}

}  // namespace pictavo
