#pragma once

#include <QString>

class QAction;
class QMenu;

namespace pictavo::ribbon {

// Appends a heading to `menu`: bold text that is not a command. The menu is made wide enough for
// the whole heading (a plain menu section is sized as a separator, which cuts a long heading).
QAction* AddMenuHeading(QMenu* menu, const QString& text);

}  // namespace pictavo::ribbon
