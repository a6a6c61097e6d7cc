/*
 * Lays out text buttons and menu buttons in a horizontal row. Every button's CommandTriggered is
 * relayed through the row's signal, so a triggered menu action reports its own command id through
 * the same connection.
 */
#include "shell/ribbon/ribbontabrow.h"

#include <QHBoxLayout>

#include "shell/ribbon/ribbonmenubutton.h"

namespace pictavo::ribbon {

RibbonTabRow::RibbonTabRow(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
  layout_->setContentsMargins(2, 1, 4, 1);
  layout_->setSpacing(2);
}

RibbonButton* RibbonTabRow::AddButton(int commandId, const QString& text, QChar keyTip) {
  auto* button = new RibbonButton(commandId, text, -1, RibbonButton::Size::Small, nullptr, this);
  button->SetKeyTip(keyTip);
  connect(button, &RibbonButton::CommandTriggered, this, &RibbonTabRow::CommandTriggered);
  layout_->addWidget(button);
  return button;
}

RibbonMenuButton* RibbonTabRow::AddMenuButton(const QString& text, QChar keyTip) {
  // The menu button itself gets command id 0; the commands that matter come from the ids in its
  // menu's actions.
  auto* button = new RibbonMenuButton(0, text, RibbonButton::Size::Small, this);
  button->SetKeyTip(keyTip);
  connect(button, &RibbonButton::CommandTriggered, this, &RibbonTabRow::CommandTriggered);
  layout_->addWidget(button);
  return button;
}

}  // namespace pictavo::ribbon
