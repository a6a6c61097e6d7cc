#pragma once

namespace pictavo {

class CMainFrame;
struct CollageCommand;

// Gives the page of the main window what the command line asks for (page size, style and its
// counts, spacing, margins, background, border, shadow, texts and the photos, put into the empty
// items in order) through the ribbon's commands, so that the ribbon and the status line show it.
void ApplyCollageOptions(CMainFrame& frame, const CollageCommand& command);

}  // namespace pictavo
