#pragma once

#include <QSize>

namespace pictavo {

namespace ribbon {
class RibbonBar;
}

// Fills the ribbon with Pictavo's categories, panels and commands: Style, Page, Photo, View and
// Export. `screen` is the screen size shown in the Width and Height edits at the start.
void BuildPictavoRibbon(ribbon::RibbonBar& bar, QSize screen);

}  // namespace pictavo
