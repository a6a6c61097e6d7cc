/*
 * Gives each command of the ribbon, the application menu and the tab row a fixed integer. The
 * ribbon reports a pressed command by this number, CMainFrame::OnFrameCommand picks a handler by
 * comparing with it, and the view's OnCommand takes the same numbers. No two values here are
 * equal, and none equals one of the look ids 215 to 219, so a new id must avoid all of them.
 */
#pragma once

// Command identifiers of the ribbon, with their numbers.
namespace pictavo {

// Application menu and tab row.
inline constexpr int IDC_BTN_MAIN = 32970;
// OnFrameCommand marks an Exit as coming from the menu before closing, so closeEvent writes no end
// line for it.
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_HELP_FINDER = 57605;
// The four print commands are attached to their menu actions as QAction data rather than created
// through AddAction.
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
// Undo and Redo share one handler, OnUndoOrRedo, which tells them apart by this value.
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
// The five looks (215..219) are in shell/looks.h.

// Style.
inline constexpr int ID_BUTTON_GRID = 32830;
inline constexpr int ID_SPIN_GRID_ROW = 32840;
inline constexpr int ID_SPIN_GRID_COL = 32841;
inline constexpr int ID_SPIN_SPACE = 32847;
inline constexpr int ID_BUTTON_CLASSIC = 32834;
inline constexpr int ID_SPIN_NUM_CLASIC = 32873;
inline constexpr int ID_SPIN_SPACE_OFF = 32879;
inline constexpr int ID_BUTTON_FREE = 32835;
inline constexpr int ID_SPIN_NUM_FREE = 32872;
inline constexpr int ID_BUTTON_CIRCULAR = 32836;
inline constexpr int ID_BUTTON_HEART = 32839;
inline constexpr int ID_BUTTON_SENDPHOTO = 32904;
inline constexpr int ID_BUTTON_SHUFFLE = 32903;

// Page.
inline constexpr int ID_COMBO_SIZE = 32783;
inline constexpr int ID_EDIT_W = 32798;
inline constexpr int ID_EDIT_H = 32799;
inline constexpr int ID_CHECK_TRANS = 32858;
inline constexpr int ID_BYN_BK_COLOR = 32800;
inline constexpr int ID_BTN_BK_IMG = 32801;
inline constexpr int ID_BUTTON_STYLE = 34001;
inline constexpr int ID_SLIDER_LEFT = 32853;
inline constexpr int ID_SLIDER_NEW_TOP = 32855;
inline constexpr int ID_SLIDER_RIGHT = 32856;
inline constexpr int ID_SLIDER_BOTTOM = 32857;

// Photo.
inline constexpr int IDC_ADD = 32875;
// The frame's Delete shortcut sends this only when the collage style is Free and a photo is
// selected.
inline constexpr int IDC_DEL = 32876;
inline constexpr int ID_CHECK_BORDER = 32968;
inline constexpr int ID_SPIN_BORDER_W = 32810;
inline constexpr int ID_BTN_BORDER_COLOR = 32812;
inline constexpr int ID_CHECK_SHADOW = 32969;
inline constexpr int ID_SLIDER_SHADOW_X = 32861;
inline constexpr int ID_SLIDER_SHADOW_Y = 32863;
inline constexpr int ID_BTN_SHADOW_COLOR = 32864;
inline constexpr int ID_BUTTON_UP = 32818;
inline constexpr int ID_BUTTON_TOP = 32819;
inline constexpr int ID_BUTTON_BOTTOM = 32874;
inline constexpr int ID_BUTTON_DOWN = 32820;

// Text.
inline constexpr int ID_BTN_ADD_TEXT = 32823;
// The Delete shortcut sends this before anything else whenever a text is selected.
inline constexpr int ID_BTN_DEL_TEXT = 32824;
inline constexpr int ID_COMBO_FONT = 32829;
inline constexpr int ID_TEXT_SIZE = 32945;
inline constexpr int ID_TEXT_COLOR = 32902;
inline constexpr int ID_CHECK_TXT_BK = 32971;
inline constexpr int ID_SLIDER_TXT_OPAQUE = 32965;
inline constexpr int ID_BUTTON_TEXT_BK_COLOR = 32906;
inline constexpr int ID_CHECK_TXT_SHADOW = 32972;
inline constexpr int ID_TXT_SHADOW_COLOR = 32911;
inline constexpr int ID_SLIDER_TX = 32966;
inline constexpr int ID_SLIDER_TY = 32967;
// The style and alignment buttons of the Font panel.
inline constexpr int ID_TEXT_BOLD = 2222;
inline constexpr int ID_TEXT_ITALIC = 2223;
inline constexpr int ID_TEXT_UNDERLINE = 2224;
inline constexpr int ID_TEXT_STRIKEOUT = 2225;
inline constexpr int ID_TEXT_ALIGN_LEFT = 3333;
inline constexpr int ID_TEXT_ALIGN_CENTER = 3334;
inline constexpr int ID_TEXT_ALIGN_RIGHT = 3335;

// View and export.
inline constexpr int ID_VIEW_PHOTO_LIST = 32865;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_BUTTON_FULL = 32827;
inline constexpr int ID_BUTTON_SAVE = 32859;
inline constexpr int ID_BUTTON_DESKWALL = 32886;

// The Classic cell menu.
inline constexpr int ID_SPLIT_LEFT_RIGHT = 32961;
inline constexpr int ID_SPLIT_TOP_BOTTOM = 32960;
inline constexpr int ID_MERGE_CELL = 32959;

}  // namespace pictavo
