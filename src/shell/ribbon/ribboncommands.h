#pragma once

#include <functional>

class QAction;
class QMenu;

namespace pictavo::ribbon {

// The item index a list or palette reports as highlighted when it closes: its live preview
// ends. (-1 means only that the pointer is on no item.)
inline constexpr int kListClosed = -2;

// The command id a ribbon element or menu action carries.
inline constexpr char kCommandIdProperty[] = "ribbonCommandId";

// The command id of an action (its data), or 0 when it has none.
int ActionCommandId(const QAction* action);

// Calls `fire(id)` whenever an action of `menu` or of any of its submenus that carries a
// command id is triggered, including actions added later.
void ForwardMenuCommands(QMenu* menu, std::function<void(int)> fire);

}  // namespace pictavo::ribbon
