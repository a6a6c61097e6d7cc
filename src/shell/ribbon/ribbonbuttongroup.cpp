/*
 * Lays out a tight horizontal row of icon-only buttons that share one set of image strips, and
 * passes each button's command on through the group's own CommandTriggered signal.
 */
#include "shell/ribbon/ribbonbuttongroup.h"

#include <QHBoxLayout>

#include "shell/ribbon/ribbonbutton.h"

namespace pictavo::ribbon {

RibbonButtonGroup::RibbonButtonGroup(const RibbonImageStrips* strips, QWidget* parent)
    : QWidget(parent), strips_(strips), layout_(new QHBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  // With no margins and one pixel between buttons, the row packs tightly.
  layout_->setSpacing(1);
}

RibbonButton* RibbonButtonGroup::AddButton(int commandId, int imageIndex, const QString& toolTip) {
  auto* button = new RibbonButton(commandId, QString(), imageIndex, RibbonButton::Size::IconOnly,
                                  strips_, this);
  button->setToolTip(toolTip);
  connect(button, &RibbonButton::CommandTriggered, this, &RibbonButtonGroup::CommandTriggered);
  layout_->addWidget(button);
  return button;
}

}  // namespace pictavo::ribbon
