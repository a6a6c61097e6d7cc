/*
 * Maps a command id to the name its edit carries in the Undo and Redo tooltips by searching a
 * fixed table in order. The table holds only untranslated English strings, marked with
 * QT_TRANSLATE_NOOP so translation tools collect them under the "StepNames" context. StepNameOf
 * translates the string it finds at call time, so a translator installed later is still used. An
 * id that is not in the table yields an empty string.
 */
#include "shell/stepnames.h"

#include "shell/commandids.h"

#include <QCoreApplication>

namespace pictavo {
namespace {

// One table row: a command id and the untranslated name of the step it makes.
struct NamedCommand {
  // Several ids may share one name: both spacing spins are "Spacing", both shadow sliders "Shadow
  // Offset" and both text shadow sliders "Text Shadow Offset".
  int id;
  // Points at a string literal, so the whole table can stay constexpr with no storage built at run
  // time.
  const char* name;
};

// The names are translated where they are shown.
constexpr NamedCommand kNamedCommands[] = {
    {ID_BUTTON_GRID, QT_TRANSLATE_NOOP("StepNames", "Grid")},
    {ID_SPIN_GRID_ROW, QT_TRANSLATE_NOOP("StepNames", "Rows")},
    {ID_SPIN_GRID_COL, QT_TRANSLATE_NOOP("StepNames", "Columns")},
    {ID_SPIN_SPACE, QT_TRANSLATE_NOOP("StepNames", "Spacing")},
    {ID_SPIN_SPACE_OFF, QT_TRANSLATE_NOOP("StepNames", "Spacing")},
    {ID_BUTTON_CLASSIC, QT_TRANSLATE_NOOP("StepNames", "Classic")},
    {ID_SPIN_NUM_CLASIC, QT_TRANSLATE_NOOP("StepNames", "Photo Count")},
    {ID_BUTTON_FREE, QT_TRANSLATE_NOOP("StepNames", "Free")},
    {ID_SPIN_NUM_FREE, QT_TRANSLATE_NOOP("StepNames", "Photo Count")},
    {ID_BUTTON_CIRCULAR, QT_TRANSLATE_NOOP("StepNames", "Circular")},
    {ID_BUTTON_HEART, QT_TRANSLATE_NOOP("StepNames", "Heart")},
    {ID_BUTTON_SENDPHOTO, QT_TRANSLATE_NOOP("StepNames", "Fill")},
    {ID_BUTTON_SHUFFLE, QT_TRANSLATE_NOOP("StepNames", "Shuffle")},
    {ID_COMBO_SIZE, QT_TRANSLATE_NOOP("StepNames", "Page Size")},
    {ID_EDIT_W, QT_TRANSLATE_NOOP("StepNames", "Page Width")},
    {ID_EDIT_H, QT_TRANSLATE_NOOP("StepNames", "Page Height")},
    {ID_CHECK_TRANS, QT_TRANSLATE_NOOP("StepNames", "Transparent")},
    {ID_BYN_BK_COLOR, QT_TRANSLATE_NOOP("StepNames", "Background Color")},
    {ID_BTN_BK_IMG, QT_TRANSLATE_NOOP("StepNames", "Background Image")},
    {ID_BUTTON_STYLE, QT_TRANSLATE_NOOP("StepNames", "Pattern")},
    {ID_SLIDER_LEFT, QT_TRANSLATE_NOOP("StepNames", "Left Margin")},
    {ID_SLIDER_NEW_TOP, QT_TRANSLATE_NOOP("StepNames", "Top Margin")},
    {ID_SLIDER_RIGHT, QT_TRANSLATE_NOOP("StepNames", "Right Margin")},
    {ID_SLIDER_BOTTOM, QT_TRANSLATE_NOOP("StepNames", "Bottom Margin")},
    {IDC_ADD, QT_TRANSLATE_NOOP("StepNames", "Add")},
    {IDC_DEL, QT_TRANSLATE_NOOP("StepNames", "Delete")},
    {ID_CHECK_BORDER, QT_TRANSLATE_NOOP("StepNames", "Border")},
    {ID_SPIN_BORDER_W, QT_TRANSLATE_NOOP("StepNames", "Border Width")},
    {ID_BTN_BORDER_COLOR, QT_TRANSLATE_NOOP("StepNames", "Border Color")},
    {ID_CHECK_SHADOW, QT_TRANSLATE_NOOP("StepNames", "Shadow")},
    {ID_SLIDER_SHADOW_X, QT_TRANSLATE_NOOP("StepNames", "Shadow Offset")},
    {ID_SLIDER_SHADOW_Y, QT_TRANSLATE_NOOP("StepNames", "Shadow Offset")},
    {ID_BTN_SHADOW_COLOR, QT_TRANSLATE_NOOP("StepNames", "Shadow Color")},
    {ID_BUTTON_UP, QT_TRANSLATE_NOOP("StepNames", "Bring Forward")},
    {ID_BUTTON_TOP, QT_TRANSLATE_NOOP("StepNames", "Bring to Front")},
    {ID_BUTTON_BOTTOM, QT_TRANSLATE_NOOP("StepNames", "Send to Back")},
    {ID_BUTTON_DOWN, QT_TRANSLATE_NOOP("StepNames", "Send Backward")},
    {ID_BTN_ADD_TEXT, QT_TRANSLATE_NOOP("StepNames", "Add Text")},
    {ID_BTN_DEL_TEXT, QT_TRANSLATE_NOOP("StepNames", "Delete Text")},
    {ID_COMBO_FONT, QT_TRANSLATE_NOOP("StepNames", "Font")},
    {ID_TEXT_SIZE, QT_TRANSLATE_NOOP("StepNames", "Font Size")},
    {ID_TEXT_COLOR, QT_TRANSLATE_NOOP("StepNames", "Text Color")},
    {ID_CHECK_TXT_BK, QT_TRANSLATE_NOOP("StepNames", "Text Background")},
    {ID_SLIDER_TXT_OPAQUE, QT_TRANSLATE_NOOP("StepNames", "Text Background Opacity")},
    {ID_BUTTON_TEXT_BK_COLOR, QT_TRANSLATE_NOOP("StepNames", "Text Background Color")},
    {ID_CHECK_TXT_SHADOW, QT_TRANSLATE_NOOP("StepNames", "Text Shadow")},
    {ID_TXT_SHADOW_COLOR, QT_TRANSLATE_NOOP("StepNames", "Text Shadow Color")},
    {ID_SLIDER_TX, QT_TRANSLATE_NOOP("StepNames", "Text Shadow Offset")},
    {ID_SLIDER_TY, QT_TRANSLATE_NOOP("StepNames", "Text Shadow Offset")},
    {ID_TEXT_BOLD, QT_TRANSLATE_NOOP("StepNames", "Bold")},
    {ID_TEXT_ITALIC, QT_TRANSLATE_NOOP("StepNames", "Italic")},
    {ID_TEXT_UNDERLINE, QT_TRANSLATE_NOOP("StepNames", "Underline")},
    {ID_TEXT_STRIKEOUT, QT_TRANSLATE_NOOP("StepNames", "Strikeout")},
    {ID_TEXT_ALIGN_LEFT, QT_TRANSLATE_NOOP("StepNames", "Align Left")},
    {ID_TEXT_ALIGN_CENTER, QT_TRANSLATE_NOOP("StepNames", "Center")},
    {ID_TEXT_ALIGN_RIGHT, QT_TRANSLATE_NOOP("StepNames", "Align Right")},
};

}  // namespace

// A linear scan of the small table; if an id were listed twice, the first row would win.
QString StepNameOf(int commandId) {
  // Rows are compared in the table's order and the first matching id ends the search.
  for (const NamedCommand& command : kNamedCommands) {
    // The context here must match the one given to QT_TRANSLATE_NOOP; otherwise no translation is
    // found and the English name comes back unchanged.
    if (command.id == commandId) return QCoreApplication::translate("StepNames", command.name);
  }
  // An id that is not in the table, such as a command that does not edit the collage, falls
  // through to an empty string.
  return QString();
}

}  // namespace pictavo
