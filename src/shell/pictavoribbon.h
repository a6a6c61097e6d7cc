#pragma once

#include <QSize>

namespace pictavo {

namespace ribbon {
class RibbonBar;
class RibbonColorButton;
}  // namespace ribbon

// Fills the ribbon with Pictavo's categories, panels and commands: Style, Page, Photo, Text,
// View and Export. `screen` is the screen size shown in the Width and Height edits at the start.
void BuildPictavoRibbon(ribbon::RibbonBar& bar, QSize screen);

// The Text category (shell/pictavoribbon_text.cpp).
void BuildTextCategory(ribbon::RibbonBar& bar);

// Gives a colour button the three palettes: theme colours, their tints and standard colours.
void AddPalettes(ribbon::RibbonColorButton& button);

}  // namespace pictavo
