#pragma once

#include <QString>

namespace pictavo {

// What the edit a command makes is called in Undo's and Redo's tooltips ("Undo Shuffle");
// empty for a command that does not edit the collage.
QString StepNameOf(int commandId);

}  // namespace pictavo
