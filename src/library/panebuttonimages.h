#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace pictavo {

// The image strips of the photo pane's four buttons, drawn here: each holds the button's four
// looks side by side (normal, hover, pressed, disabled), 20 x 20 pixels each, on the pane's white.
struct PaneButtonImage {
  QString fileName;  // relative to the Skins folder
  QImage strip;
};

std::vector<PaneButtonImage> DrawPaneButtonImages();

}  // namespace pictavo
