/*
 * Makes a ribbon button that, when activated, pops up a menu it owns, placed under the button.
 * Each menu action stores its command id in its data. ForwardMenuCommands turns a triggered action
 * back into this button's CommandTriggered signal. All radio items share one exclusive action
 * group, created the first time one is added.
 */
#include "shell/ribbon/ribbonmenubutton.h"

#include <QActionGroup>
#include <QMenu>

#include "shell/ribbon/ribboncommands.h"
#include "shell/ribbon/ribbonpopup.h"

namespace pictavo::ribbon {

RibbonMenuButton::RibbonMenuButton(int commandId, const QString& text, Size size, QWidget* parent)
    : RibbonButton(commandId, text, -1, size, nullptr, parent), menu_(new QMenu(this)) {
  ForwardMenuCommands(menu_, [this](int id) { Q_EMIT CommandTriggered(id); });
  // The open menu holds the pointer, so the button's hover state is rechecked once the menu hides.
  connect(menu_, &QMenu::aboutToHide, this, [this] { RefreshHoverAfterPopup(this); });
}

QAction* RibbonMenuButton::AddAction(int commandId, const QString& text) {
  QAction* action = menu_->addAction(text);
  action->setData(commandId);
  return action;
}

QAction* RibbonMenuButton::AddRadioAction(int commandId, const QString& text) {
  // The group is parented to the menu, so it is deleted with it; QActionGroup is exclusive by
  // default.
  if (!radioGroup_) radioGroup_ = new QActionGroup(menu_);
  QAction* action = AddAction(commandId, text);
  action->setCheckable(true);
  radioGroup_->addAction(action);
  return action;
}

// Opens the menu at the button's bottom-left corner in screen coordinates; popup() returns at once
// instead of blocking.
void RibbonMenuButton::Activate() { menu_->popup(mapToGlobal(QPoint(0, height()))); }

}  // namespace pictavo::ribbon
