/*
 * Forwards the triggering of menu actions to a callback as command ids. ForwardMenuCommands hangs
 * a MenuWatcher on the menu. The watcher connects each action already present, and through its
 * event filter each action added later; for a submenu it hangs a further watcher instead. Two
 * dynamic properties, shared by all watchers, keep a menu from getting a second watcher and an
 * action from being connected twice.
 */
#include "shell/ribbon/ribboncommands.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>

namespace pictavo::ribbon {

namespace {

constexpr char kForwardedProperty[] = "ribbonForwarded";
constexpr char kWatchedProperty[] = "ribbonWatched";

// Lives as a child of one menu; connects the menu's actions as they arrive.
class MenuWatcher : public QObject {
 public:
  // The watcher is a child of the menu, so Qt deletes it with the menu and it needs no other
  // owner.
  MenuWatcher(QMenu* menu, std::function<void(int)> fire) : QObject(menu), fire_(std::move(fire)) {
    menu->setProperty(kWatchedProperty, true);
    for (QAction* action : menu->actions()) Connect(action);
    menu->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ActionAdded) Connect(static_cast<QActionEvent*>(event)->action());
    return QObject::eventFilter(watched, event);
  }

 private:
  void Connect(QAction* action) {
    if (QMenu* sub = action->menu()) {
      if (!sub->property(kWatchedProperty).toBool()) new MenuWatcher(sub, fire_);
      return;
    }
    // An action added to several watched menus still fires once.
    if (action->property(kForwardedProperty).toBool()) return;
    action->setProperty(kForwardedProperty, true);
    // The watcher is the connection's context, so the connection ends when the watcher is
    // destroyed. An action whose data gives id 0 fires nothing.
    connect(action, &QAction::triggered, this, [this, action] {
      if (const int id = ActionCommandId(action)) fire_(id);
    });
  }

  std::function<void(int)> fire_;
};

}  // namespace

// Data that does not convert to an int, such as an empty QVariant, gives 0, the same as an
// explicit id 0. So 0 is never forwarded as a command.
int ActionCommandId(const QAction* action) {
  bool ok = false;
  const int id = action->data().toInt(&ok);
  return ok ? id : 0;
}

void ForwardMenuCommands(QMenu* menu, std::function<void(int)> fire) {
  new MenuWatcher(menu, std::move(fire));
}

}  // namespace pictavo::ribbon
