/*
 * Adds a bold label to a menu through a QWidgetAction, so the menu measures the label's full
 * width, and disables the action so it cannot be triggered.
 */
#include "shell/ribbon/ribbonmenuheading.h"

#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

namespace pictavo::ribbon {

QAction* AddMenuHeading(QMenu* menu, const QString& text) {
  auto* heading = new QLabel(text);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  heading->setContentsMargins(8, 4, 8, 4);
  heading->setForegroundRole(QPalette::WindowText);
  auto* action = new QWidgetAction(menu);
  // QWidgetAction takes ownership of its default widget, so the label needs no parent here.
  action->setDefaultWidget(heading);  // the action owns the label
  action->setEnabled(false);
  menu->addAction(action);
  return action;
}

}  // namespace pictavo::ribbon
