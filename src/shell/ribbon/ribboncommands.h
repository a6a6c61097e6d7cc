#pragma once

#include <functional>

class QAction;
class QMenu;

namespace pictavo::ribbon {

// The command id a ribbon element or menu action carries.
inline constexpr char kCommandIdProperty[] = "ribbonCommandId";

// The command id of an action (its data), or 0 when it has none.
int ActionCommandId(const QAction* action);

// Calls `fire(id)` whenever an action of `menu` or of any of its submenus that carries a
// command id is triggered, including actions added later.
void ForwardMenuCommands(QMenu* menu, std::function<void(int)> fire);

}  // namespace pictavo::ribbon
