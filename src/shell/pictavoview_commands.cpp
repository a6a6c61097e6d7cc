/*
 * Turns ribbon commands into changes of the collage canvas and keeps the ribbon in step with it.
 * SetRibbon connects the bar's CommandTriggered signal to OnCommand, which first commits typed but
 * unconfirmed edits, then dispatches through RunCommand to a handler per command group, and
 * afterwards refreshes the count edits, the status and the enabled and checked states. Handlers
 * read numbers from ribbon edits through ReadRibbonNumber, write them into canvas_.collage and ask
 * the canvas to lay out again. Hover previews from colour lists are applied live and undone when a
 * list closes without a choice.
 */
#include "library/thumblist.h"
#include "model/pagesize.h"
#include "platform/privatemessages.h"
#include "shell/commandids.h"
#include "shell/leadingint.h"
#include "shell/pictavoview.h"
#include "shell/programfiles.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribboncategory.h"
#include "shell/ribbon/ribboncheckbox.h"
#include "shell/ribbon/ribboncolorbutton.h"
#include "shell/ribbon/ribboncombobox.h"
#include "shell/ribbon/ribboncommands.h"
#include "shell/ribbon/ribbonedit.h"
#include "shell/ribbon/ribbongallerybutton.h"
#include "shell/ribbon/ribbonpanel.h"
#include "shell/ribbon/ribbonslider.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/stepnames.h"

#include <QFileDialog>
#include <QScopedValueRollback>

#include <utility>

namespace pictavo {
namespace {

using namespace ribbon;

// Style button images: normal and highlighted positions in the Style strip.
constexpr int kHighlightOffset = 7;

// Pairs a style command with its image in the Style strip; the highlighted image sits
// kHighlightOffset places further on.
struct StyleButton {
  // Command id of the style button, matched against the id passed to HighlightStyleButton.
  int id;
  // Normal image index; for example Heart uses 4 normally and 4 + 7 = 11 when highlighted.
  int image;
};
// One entry per style button; ResetStyleButtons and HighlightStyleButton walk the whole table, so
// a button left out of it is never reset or highlighted.
constexpr StyleButton kStyleButtons[] = {{ID_BUTTON_GRID, 0},
                                         {ID_BUTTON_CLASSIC, 1},
                                         {ID_BUTTON_FREE, 2},
                                         {ID_BUTTON_CIRCULAR, 3},
                                         {ID_BUTTON_HEART, 4}};

// A ribbon colour as the model keeps it: the chosen colour, or the automatic one, opaque.
QRgb RibbonColor(const RibbonColorButton& button) {
  // The alpha byte is forced to opaque and only the RGB bits of the button are kept: an effective
  // colour of 0x00336699 becomes 0xFF336699.
  return 0xFF000000u | (button.EffectiveColor() & 0x00FFFFFFu);
}

}  // namespace

// Typed lookup of a ribbon element by command id; callers treat a null result as "nothing to read
// or write" and skip the step.
template <class T>
T* CPictavoView::FindInRibbon(int id) const {
  // Before SetRibbon has given a bar, every lookup yields null, so all ribbon reads and writes in
  // this view are no-ops.
  return ribbon_ ? ribbon_->Find<T>(id) : nullptr;
}

// The elements the view's other files look up (shell/pictavoview_document.cpp).
template RibbonComboBox* CPictavoView::FindInRibbon<RibbonComboBox>(int) const;
// Instantiated here because the definition lives in this file and the document file uses these
// element types; the types used only in this file are instantiated by their use.
template RibbonSlider* CPictavoView::FindInRibbon<RibbonSlider>(int) const;
template RibbonColorButton* CPictavoView::FindInRibbon<RibbonColorButton>(int) const;

// The thumbnail list supplies the paths for the Fill command; while it is null, Fill gets an empty
// list.
void CPictavoView::SetThumbList(CThumbList* list) { thumbList_ = list; }

void CPictavoView::SetRibbon(RibbonBar* ribbon) {
  ribbon_ = ribbon;
  // Commands reach OnCommand only through this connection, so a view without a ribbon receives no
  // commands.
  if (ribbon_) connect(ribbon_, &RibbonBar::CommandTriggered, this, &CPictavoView::OnCommand);
}

// Reads a ribbon edit as a number inside the edit's range and writes the cleaned value back, so
// the edit always shows what the collage uses.
int CPictavoView::ReadRibbonNumber(int id) {
  RibbonEdit* edit = FindInRibbon<RibbonEdit>(id);
  // A missing edit reads as 0.
  if (!edit) return 0;
  int value = ParseLeadingInt(edit->Text());
  // An out-of-range value falls back to the minimum rather than being clamped: with range 1..10, a
  // typed 15 becomes 1, not 10.
  if (value < edit->RangeMin() || value > edit->RangeMax()) value = edit->RangeMin();
  edit->SetText(QString::number(value));
  return value;
}

void CPictavoView::WriteEdit(int id, int value) {
  if (RibbonEdit* edit = FindInRibbon<RibbonEdit>(id)) {
    edit->SetText(QString::number(value));
  }
}

// Returns every style button in the table to its normal image.
void CPictavoView::ResetStyleButtons() {
  for (const StyleButton& style : kStyleButtons) {
    if (RibbonButton* button = FindInRibbon<RibbonButton>(style.id)) button->SetImageIndex(style.image);
  }
}

// Exactly one button ends highlighted, since all are reset first; an id matching no entry (such as
// 0) leaves all of them normal.
void CPictavoView::HighlightStyleButton(int id) {
  ResetStyleButtons();
  for (const StyleButton& style : kStyleButtons) {
    if (style.id != id) continue;
    if (RibbonButton* button = FindInRibbon<RibbonButton>(id)) {
      button->SetImageIndex(style.image + kHighlightOffset);
    }
  }
}

// Shows the canvas's current page size in the width and height edits.
void CPictavoView::WriteSizeEdits() {
  const QSize page = canvas_.GetPageSize();
  WriteEdit(ID_EDIT_W, page.width());
  WriteEdit(ID_EDIT_H, page.height());
}

void CPictavoView::UpdateStatus() { UpdateStatusWithCount(canvas_.collage.photoCount); }

// Reports the style as 0 for none, 1 Grid, 2 Classic, 3 Free, 4 circular Free and 5 heart Free.
// Grid reports its cell count (3 rows by 4 columns gives 12); the other styles report the count
// passed in.
void CPictavoView::UpdateStatusWithCount(int photoCount) {
  const QSize page = canvas_.GetPageSize();
  int styleIndex = 0;
  int number = 0;
  switch (canvas_.collage.style) {
    case CollageStyle::Grid:
      styleIndex = 1;
      number = canvas_.collage.gridRows * canvas_.collage.gridCols;
      break;
    case CollageStyle::Classic:
      styleIndex = 2;
      number = photoCount;
      break;
    case CollageStyle::Free:
      // Heart is tested before circular, so if both flags were set the status would say heart.
      styleIndex = canvas_.collage.heartShape ? 5 : canvas_.collage.circularShape ? 4 : 3;
      number = photoCount;
      break;
    case CollageStyle::None:
      break;
  }
  Q_EMIT CollageStatusChanged(styleIndex, page.width(), page.height(), number);
}

// Serves the Grid button and both Grid spin edits. Rows and columns are read first, which also
// normalises those edits, whichever command arrived.
void CPictavoView::OnStyleGrid(int id) {
  const int rows = ReadRibbonNumber(ID_SPIN_GRID_ROW);
  const int cols = ReadRibbonNumber(ID_SPIN_GRID_COL);
  LayoutMode mode = LayoutMode::Build;
  if (id == ID_BUTTON_GRID) {
    HighlightStyleButton(ID_BUTTON_GRID);
    // Pressing Grid while Grid is already shown only re-highlights and refreshes the status; the
    // page is not rebuilt.
    if (canvas_.collage.style == CollageStyle::Grid) {
      UpdateStatus();
      return;
    }
    // Spacing is taken from the Grid spacing edit only when switching into Grid from the button.
    canvas_.collage.spacingX = canvas_.collage.spacingY = ReadRibbonNumber(ID_SPIN_SPACE);
  } else if (canvas_.collage.style == CollageStyle::Grid) {
    // A spin command that leaves rows and columns unchanged does nothing to the page.
    if (rows == canvas_.collage.gridRows && cols == canvas_.collage.gridCols) {
      UpdateStatus();
      return;
    }
    // Grid stays on; only the cell count changes, so the canvas can keep the photos it can.
    mode = LayoutMode::CountChanged;
  }
  // Reached from the button in another style, or from a spin edit while another style is shown:
  // the old style is left and Grid is built afresh.
  if (mode == LayoutMode::Build) {
    if (canvas_.collage.style != CollageStyle::None) canvas_.LeaveStyle(canvas_.collage.style);
    canvas_.collage.style = CollageStyle::Grid;
    // -1 marks the photo count as unset while Grid is built.
    canvas_.collage.photoCount = -1;
  }
  canvas_.collage.gridRows = rows;
  canvas_.collage.gridCols = cols;
  canvas_.LayoutGrid(mode);
  UpdateStatus();
}

// Serves the Classic button and the Classic count edit; the count edit is normalised on every
// call.
void CPictavoView::OnStyleClassic(int id) {
  const int count = ReadRibbonNumber(ID_SPIN_NUM_CLASIC);
  if (id == ID_BUTTON_CLASSIC) {
    HighlightStyleButton(ID_BUTTON_CLASSIC);
    if (canvas_.collage.style != CollageStyle::Classic) {
      // Spacing comes from the Classic spacing edit only when the button switches into Classic;
      // entering via the count edit keeps the current spacing and highlights no button.
      canvas_.collage.spacingX = canvas_.collage.spacingY = ReadRibbonNumber(ID_SPIN_SPACE_OFF);
      canvas_.EnterClassic(count);
    }
  } else if (canvas_.collage.style != CollageStyle::Classic) {
    canvas_.EnterClassic(count);
  } else if (count != canvas_.collage.photoCount) {
    canvas_.collage.photoCount = count;
    canvas_.LayoutClassic(LayoutMode::CountChanged);
  }
  UpdateStatus();
}

// Applies the Free count. It does not update the status itself; RunCommand and OnShape do that
// after it.
void CPictavoView::OnFreeCount() {
  const int count = ReadRibbonNumber(ID_SPIN_NUM_FREE);
  if (canvas_.collage.style != CollageStyle::Free) {
    // Entering Free from another style lets EnterFree take the count.
    canvas_.EnterFree(count);
  } else if (count != canvas_.collage.photoCount) {
    canvas_.collage.photoCount = count;
    canvas_.LayoutFree(LayoutMode::CountChanged);
  } else if (canvas_.collage.heartShape || canvas_.collage.circularShape) {
    // Same count with a heart or circle on: the frames are arranged into the shape again.
    canvas_.LayoutFree(LayoutMode::Reshape);
  }
}

// The Free button always ends with plain scattered frames: any heart or circle shape is switched
// off.
void CPictavoView::OnStyleFree() {
  HighlightStyleButton(ID_BUTTON_FREE);
  const int count = ReadRibbonNumber(ID_SPIN_NUM_FREE);
  const bool shaped = canvas_.collage.heartShape || canvas_.collage.circularShape;
  if (canvas_.collage.style != CollageStyle::Free) {
    // The count is stored before the frames are scattered, so ScatterFree and EnterFree see the
    // ribbon's count.
    canvas_.collage.photoCount = count;
    if (shaped) {
      canvas_.collage.heartShape = canvas_.collage.circularShape = 0;
      canvas_.ScatterFree();
    }
    canvas_.EnterFree(count);
  } else if (shaped) {
    canvas_.collage.heartShape = canvas_.collage.circularShape = 0;
    canvas_.ScatterFree();
  }
  UpdateStatus();
}

// Serves the Circular and Heart buttons; a shape already on only re-highlights its button.
void CPictavoView::OnShape(int id) {
  HighlightStyleButton(id);
  const bool heart = id == ID_BUTTON_HEART;
  if ((heart && !canvas_.collage.heartShape) || (!heart && !canvas_.collage.circularShape)) {
    // The two shape flags are kept exclusive here: turning one on turns the other off.
    canvas_.collage.heartShape = heart ? 1 : 0;
    canvas_.collage.circularShape = heart ? 0 : 1;
    // OnFreeCount then enters Free, changes the frame count, or reshapes the frames into the new
    // shape.
    OnFreeCount();
  }
  UpdateStatus();
}

// Both spacing edits set horizontal and vertical spacing to the same value.
void CPictavoView::OnSpacing(int id) {
  canvas_.collage.spacingX = canvas_.collage.spacingY = ReadRibbonNumber(id);
  // The refit flag is set before the relayout so the relayout sees it.
  canvas_.refitPending = 1;
  canvas_.HideOverlays();
  canvas_.RelayoutCurrentStyle();
}

void CPictavoView::OnPageSizePreset() {
  RibbonComboBox* combo = FindInRibbon<RibbonComboBox>(ID_COMBO_SIZE);
  // No selection (index below 0) leaves the page untouched.
  if (!combo || combo->SelectedIndex() < 0) return;
  // The old size is kept so that the captions can be scaled from it to the new size after the
  // canvas is refitted.
  const QSize oldPage = canvas_.GetPageSize();
  canvas_.collage.pageSizePreset = combo->SelectedIndex();
  canvas_.refitPending = 1;
  FitCanvas();
  FollowPageSize(oldPage);
  WriteSizeEdits();
  UpdateStatus();
}

// The captions scale with a new page size; the ribbon shows the selected one's new size.
void CPictavoView::FollowPageSize(QSize oldPage) {
  canvas_.ScaleTextsToPage(oldPage, canvas_.GetPageSize());
  ShowSelectedTextInRibbon();
}

// Serves both size edits: the edit that fired is read first, then the other one, and only positive
// values in both take effect.
void CPictavoView::OnCustomSize(int id) {
  RibbonEdit* first = FindInRibbon<RibbonEdit>(id);
  RibbonEdit* second =
      FindInRibbon<RibbonEdit>(id == ID_EDIT_W ? ID_EDIT_H : ID_EDIT_W);
  if (first && second) {
    const int a = ParseLeadingInt(first->Text());
    if (a > 0) {
      first->SetText(QString::number(a));
      const int b = ParseLeadingInt(second->Text());
      if (b > 0) {
        second->SetText(QString::number(b));
        const QSize oldPage = canvas_.GetPageSize();
        canvas_.collage.pageSizePreset = kCustomPreset;
        // The id decides which value is the width: with ID_EDIT_H firing, 600 typed there and 800
        // in the width edit give 800 wide by 600 high.
        canvas_.collage.customWidth = id == ID_EDIT_W ? a : b;
        canvas_.collage.customHeight = id == ID_EDIT_W ? b : a;
        canvas_.refitPending = 1;
        FitCanvas();
        FollowPageSize(oldPage);
        if (RibbonComboBox* combo = FindInRibbon<RibbonComboBox>(ID_COMBO_SIZE)) {
          // The size list is switched to the custom entry so it matches the typed size.
          combo->SelectItem(kCustomPreset);
        }
      }
    }
  }
  // The status is refreshed even when either value was rejected.
  UpdateStatus();
}

void CPictavoView::OnMargin(int id) {
  RibbonSlider* slider = FindInRibbon<RibbonSlider>(id);
  if (!slider) return;
  // Changing a margin drops the selection: overlays are hidden and neither a photo nor a caption
  // stays selected.
  canvas_.HideOverlays();
  canvas_.selectedIndex = -1;
  canvas_.selectedText = nullptr;
  const int value = slider->Position();
  switch (id) {
    case ID_SLIDER_LEFT:
      canvas_.collage.marginLeft = value;
      break;
    case ID_SLIDER_NEW_TOP:
      canvas_.collage.marginTop = value;
      break;
    case ID_SLIDER_RIGHT:
      canvas_.collage.marginRight = value;
      break;
    // Any id other than left, top or right sets the bottom margin; RunCommand sends only the four
    // margin sliders here.
    default:
      canvas_.collage.marginBottom = value;
      break;
  }
  canvas_.refitPending = 1;
  canvas_.RelayoutCurrentStyle();
}

void CPictavoView::OnBackgroundImage() {
  const QString path = QFileDialog::getOpenFileName(
      window(), tr("Background image"), QString(),
      QStringLiteral("All Files (*);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;PNG (*.png);;GIF (*.gif);;"
                     "TIFF (*.tif *.tiff);;ICO (*.ico)"));
  // A cancelled dialog returns an empty path and changes nothing.
  if (!path.isEmpty()) canvas_.SetBackgroundImage(path, false);
}

void CPictavoView::OnPattern() {
  RibbonGalleryButton* gallery = FindInRibbon<RibbonGalleryButton>(ID_BUTTON_STYLE);
  if (!gallery || gallery->SelectedItem() < 0) return;
  // Gallery items count from 0 while pattern numbers passed to PatternPath count from 1: item 0
  // gives pattern 1.
  canvas_.SetBackgroundImage(PatternPath(gallery->SelectedItem() + 1), true);
}

void CPictavoView::OnColor(int id) {
  if (RibbonColorButton* button = FindInRibbon<RibbonColorButton>(id)) {
    ApplyColor(id, RibbonColor(*button));
  }
}

// The page, border, shadow or text colour of a colour button's command.
void CPictavoView::ApplyColor(int id, QRgb color) {
  // Each colour command sets one colour; border and shadow keep their current width and offsets.
  if (id == ID_BYN_BK_COLOR) {
    canvas_.SetBackgroundColor(color);
  } else if (id == ID_BTN_BORDER_COLOR) {
    canvas_.SetBorder(canvas_.collage.borderWidth, color);
  } else if (id == ID_BTN_SHADOW_COLOR) {
    canvas_.SetShadow(canvas_.collage.shadowOffsetX, canvas_.collage.shadowOffsetY, color);
  } else if (id == ID_TEXT_COLOR) {
    canvas_.SetTextColor(color);
  } else if (id == ID_BUTTON_TEXT_BK_COLOR) {
    canvas_.SetTextBackColor(color);
  } else if (id == ID_TXT_SHADOW_COLOR) {
    canvas_.SetTextShadowColor(color);
  }
}

void CPictavoView::OnLivePreview(int id, int itemIndex) {
  // The preview stays while the pointer is off the items, and ends with the list: a list
  // closed without a choice puts back the value from before the preview.
  if (itemIndex == kListClosed) {
    // The undo action is taken out before it is called, so it runs at most once and a later close
    // finds nothing to restore.
    if (id == previewId_ && undoPreview_) std::exchange(undoPreview_, nullptr)();
    previewId_ = 0;
    return;
  }
  // Negative indexes other than the close marker mean the pointer is off the items: the last
  // preview stays shown.
  if (itemIndex < 0) return;
  if (id != previewId_) {
    previewId_ = id;
    // The undo for a list is captured at its first hover only, so it restores the value from
    // before the whole preview, not from before the last item.
    undoPreview_ = PreviewUndo(id);
  }
  // Caption lists handle their own preview; only colour buttons fall through to ApplyColor.
  if (OnTextLivePreview(id, itemIndex)) return;
  if (RibbonColorButton* button = FindInRibbon<RibbonColorButton>(id)) {
    // The hovered colour is applied opaque, as RibbonColor does for a chosen colour.
    ApplyColor(id, 0xFF000000u | (button->HighlightedColor() & 0x00FFFFFFu));
  }
}

void CPictavoView::OnBorderWidth() {
  RibbonEdit* edit = FindInRibbon<RibbonEdit>(ID_SPIN_BORDER_W);
  if (!edit) return;
  const int width = ParseLeadingInt(edit->Text());
  // Widths outside 0..20 are ignored and the edit keeps its text.
  if (width >= 0 && width <= 20) canvas_.SetBorder(width, canvas_.collage.borderColor);
}

void CPictavoView::OnShadowOffset(int id) {
  RibbonSlider* slider = FindInRibbon<RibbonSlider>(id);
  if (!slider) return;
  // Only the moved axis takes the slider's value; the other offset and the shadow colour stay.
  if (id == ID_SLIDER_SHADOW_X) {
    canvas_.SetShadow(slider->Position(), canvas_.collage.shadowOffsetY,
                      canvas_.collage.shadowColor);
  } else {
    canvas_.SetShadow(canvas_.collage.shadowOffsetX, slider->Position(),
                      canvas_.collage.shadowColor);
  }
}

void CPictavoView::OnCommand(int id) {
  // A command that would start while another runs (an edit losing the focus when the running
  // command disables it) is dropped: the running command has already taken the edits' values.
  if (commandRunning_) return;
  // The flag is set back to false on every return from this method.
  const QScopedValueRollback running(commandRunning_, true);
  // A chosen command ends any hover preview: closing its list later restores nothing.
  previewId_ = 0;
  // Clearing the undo action means a later close of the list restores nothing.
  undoPreview_ = nullptr;
  // Pending edits run before the command's own step name is set, so each committed edit gets its
  // own step and the command then starts a new one.
  CommitPendingEdits();
  canvas_.stepName = StepNameOf(id);
  canvas_.stepContinues = false;
  // Commands RunCommand does not know return false from the text handler, and then the counts and
  // states are not refreshed.
  if (RunCommand(id)) {
    ShowCountsInRibbon();
    UpdateCommandStates();
  }
  // Emitted for every command that runs, recognised or not.
  Q_EMIT CommandFinished();
}

// A number typed without Enter takes effect before the command that follows, as Enter would
// have made it.
void CPictavoView::CommitPendingEdits() {
  if (!ribbon_) return;
  // Each edit with unconfirmed text either runs its own command or drops the text; RunCommand is
  // called directly because OnCommand would return at once while commandRunning_ is set.
  for (RibbonEdit* edit : ribbon_->findChildren<RibbonEdit*>()) {
    if (!edit->HasPendingText()) continue;
    if (edit->isEnabled()) {
      edit->AcceptPendingText();
      canvas_.stepName = StepNameOf(edit->CommandId());
      canvas_.stepContinues = false;
      RunCommand(edit->CommandId());
      Q_EMIT PendingEditCommitted();
    } else {
      // A disabled edit's text is thrown away so it cannot take effect later.
      edit->DropPendingText();
    }
  }
}

// The count edits of the current style show the count the page holds.
void CPictavoView::ShowCountsInRibbon() {
  switch (canvas_.collage.style) {
    case CollageStyle::Grid:
      WriteEdit(ID_SPIN_GRID_ROW, canvas_.collage.gridRows);
      WriteEdit(ID_SPIN_GRID_COL, canvas_.collage.gridCols);
      break;
    case CollageStyle::Classic:
      WriteEdit(ID_SPIN_NUM_CLASIC, canvas_.collage.photoCount);
      break;
    case CollageStyle::Free:
      WriteEdit(ID_SPIN_NUM_FREE, canvas_.collage.photoCount);
      break;
    case CollageStyle::None:
      break;
  }
  // The status follows, so ShowCollage and OnCommand need no separate status update.
  UpdateStatus();
}

// Dispatches one command id to its handler; returns false only when neither this switch nor
// OnTextCommand handles the id.
bool CPictavoView::RunCommand(int id) {
  switch (id) {
    case ID_BUTTON_GRID:
    case ID_SPIN_GRID_ROW:
    case ID_SPIN_GRID_COL:
      OnStyleGrid(id);
      break;
    case ID_SPIN_SPACE:
    case ID_SPIN_SPACE_OFF:
      OnSpacing(id);
      break;
    case ID_BUTTON_CLASSIC:
    case ID_SPIN_NUM_CLASIC:
      OnStyleClassic(id);
      break;
    case ID_BUTTON_FREE:
      OnStyleFree();
      break;
    case ID_SPIN_NUM_FREE:
      OnFreeCount();
      UpdateStatus();
      break;
    case ID_BUTTON_CIRCULAR:
    case ID_BUTTON_HEART:
      OnShape(id);
      break;
    case ID_BUTTON_SHUFFLE:
      OnButtonShuffle();
      break;
    case ID_BUTTON_SENDPHOTO:
      OnButtonSendphoto(thumbList_ ? thumbList_->paths : QStringList());
      break;
    case ID_COMBO_SIZE:
      OnPageSizePreset();
      break;
    case ID_EDIT_W:
    case ID_EDIT_H:
      OnCustomSize(id);
      break;
    case ID_CHECK_TRANS:
      // The view's flag is toggled and copied into the collage, so the two stay equal;
      // UpdateCommandStates reads the view's flag.
      transparentChecked = transparentChecked ? 0 : 1;
      canvas_.collage.transparentBackground = transparentChecked;
      canvas_.update();
      break;
    case ID_BYN_BK_COLOR:
    case ID_BTN_BORDER_COLOR:
    case ID_BTN_SHADOW_COLOR:
    case ID_TEXT_COLOR:
    case ID_BUTTON_TEXT_BK_COLOR:
    case ID_TXT_SHADOW_COLOR:
      OnColor(id);
      break;
    case ID_BTN_BK_IMG:
      OnBackgroundImage();
      break;
    case ID_BUTTON_STYLE:
      OnPattern();
      break;
    case ID_SLIDER_LEFT:
    case ID_SLIDER_NEW_TOP:
    case ID_SLIDER_RIGHT:
    case ID_SLIDER_BOTTOM:
      OnMargin(id);
      break;
    case IDC_ADD:
      OnButtonAdd();
      UpdateStatus();
      break;
    case IDC_DEL: {
      // The count is taken before the delete, so the Free edit shows one less: 6 frames give 5.
      const int count = canvas_.collage.photoCount - 1;
      canvas_.DeleteSelectedPhoto();
      if (canvas_.collage.style == CollageStyle::Free) WriteEdit(ID_SPIN_NUM_FREE, count);
      UpdateStatus();
      break;
    }
    case ID_CHECK_BORDER:
      // Toggles the collage's border switch; ApplyBorderOn acts on the new value.
      canvas_.collage.borderOn = canvas_.collage.borderOn ? 0 : 1;
      canvas_.ApplyBorderOn();
      break;
    case ID_SPIN_BORDER_W:
      OnBorderWidth();
      break;
    case ID_CHECK_SHADOW:
      // Toggles the collage's shadow switch; ApplyShadowOn acts on the new value.
      canvas_.collage.shadowOn = canvas_.collage.shadowOn ? 0 : 1;
      canvas_.ApplyShadowOn();
      break;
    case ID_SLIDER_SHADOW_X:
    case ID_SLIDER_SHADOW_Y:
      OnShadowOffset(id);
      break;
    case ID_BUTTON_UP:
      canvas_.ChangeStackOrder(StackOperation::OneUp);
      break;
    case ID_BUTTON_TOP:
      canvas_.ChangeStackOrder(StackOperation::ToTop);
      break;
    case ID_BUTTON_BOTTOM:
      canvas_.ChangeStackOrder(StackOperation::ToBottom);
      break;
    case ID_BUTTON_DOWN:
      canvas_.ChangeStackOrder(StackOperation::OneDown);
      break;
    case ID_BUTTON_SAVE:
      OnButtonSave();
      break;
    case ID_BUTTON_DESKWALL:
      OnButtonDeskwall();
      break;
    case ID_BUTTON_FULL:
      OnButtonFull();
      break;
    case ID_FILE_PRINT:
      OnFilePrint();
      break;
    case ID_FILE_PRINT_DIRECT:
      OnFilePrintDirect();
      break;
    case ID_FILE_PRINT_PREVIEW:
      OnFilePrintPreview();
      break;
    case ID_FILE_PRINT_SETUP:
      OnFilePrintSetup();
      break;
    default:
      return OnTextCommand(id);
  }
  return true;
}

bool CPictavoView::event(QEvent* event) {
  // Every event other than the Classic cell change goes to the base widget.
  if (event->type() != WM_CLASSIC_CELLS_CHANGED) return QWidget::event(event);
  // The canvas tells before it counts the change; the edit shows the count after it.
  const auto* changed = static_cast<ClassicCellsChangedEvent*>(event);
  int count = canvas_.collage.photoCount;
  // Counted from the stored count: with 6 photos, an addition shows 7; with both flags set the
  // edit shows 7 and then 6.
  if (changed->added) WriteEdit(ID_SPIN_NUM_CLASIC, ++count);
  if (changed->removed) WriteEdit(ID_SPIN_NUM_CLASIC, --count);
  UpdateStatusWithCount(count);
  // The cell menu splits or merges after its own event loop has ended, so the release that
  // chose the item came too early to see the change.
  Q_EMIT CommandFinished();
  // The event is consumed here and not passed to the base widget.
  return true;
}

// Enables and checks ribbon commands from the collage's style, selection and switches.
void CPictavoView::UpdateCommandStates() {
  if (!ribbon_) return;
  const CollageStyle style = canvas_.collage.style;
  const bool free = style == CollageStyle::Free;
  const bool anyStyle = style != CollageStyle::None;
  const int selected = canvas_.selectedIndex;
  // The stacking buttons compare the selection against the number of Free photos.
  const int count = static_cast<int>(canvas_.collage.freePhotos.size());
  const auto enable = [this](std::initializer_list<int> ids, bool enabled) {
    for (const int id : ids) ribbon_->SetCommandEnabled(id, enabled);
  };
  enable({ID_SPIN_GRID_ROW, ID_SPIN_GRID_COL, ID_SPIN_SPACE}, style == CollageStyle::Grid);
  enable({ID_SPIN_NUM_CLASIC, ID_SPIN_SPACE_OFF}, style == CollageStyle::Classic);
  enable({ID_SPIN_NUM_FREE}, free);
  // The shape buttons depend on kept Free photos, not on Free being the current style.
  enable({ID_BUTTON_CIRCULAR, ID_BUTTON_HEART}, !canvas_.collage.freePhotos.empty());
  enable({ID_BUTTON_SAVE, ID_BUTTON_FULL, ID_BUTTON_DESKWALL, ID_BUTTON_SHUFFLE,
          ID_BUTTON_SENDPHOTO, ID_BTN_ADD_TEXT},
         anyStyle);
  enable({ID_BYN_BK_COLOR, ID_BTN_BK_IMG, ID_BUTTON_STYLE}, transparentChecked == 0);
  // Add is offered in Free only while the count is below kMaxPhotoCount, matching the check in
  // OnButtonAdd.
  enable({IDC_ADD}, free && canvas_.collage.photoCount < kMaxPhotoCount);
  enable({IDC_DEL}, free && selected != -1);
  enable({ID_CHECK_BORDER}, free);
  enable({ID_SPIN_BORDER_W, ID_BTN_BORDER_COLOR}, free && canvas_.collage.borderOn);
  enable({ID_SLIDER_SHADOW_X, ID_SLIDER_SHADOW_Y, ID_BTN_SHADOW_COLOR},
         canvas_.collage.shadowOn != 0);
  // Raising is off for the topmost frame: with 5 photos, index 4 cannot go up.
  enable({ID_BUTTON_UP, ID_BUTTON_TOP}, free && selected != -1 && selected + 1 != count);
  // Lowering is off for index 0, the bottom frame.
  enable({ID_BUTTON_BOTTOM, ID_BUTTON_DOWN}, free && selected != -1 && selected != 0);
  ribbon_->SetCommandChecked(ID_CHECK_TRANS, transparentChecked != 0);
  ribbon_->SetCommandChecked(ID_CHECK_BORDER, canvas_.collage.borderOn != 0);
  ribbon_->SetCommandChecked(ID_CHECK_SHADOW, canvas_.collage.shadowOn != 0);
  UpdateTextCommandStates();
}

}  // namespace pictavo
