/*
 * Lays out icon-only buttons side by side with tight spacing. Each button's CommandTriggered is
 * relayed through the bar's own signal, so one connection to the bar covers every button.
 */
#include "shell/ribbon/ribbonquickaccessbar.h"

#include <QHBoxLayout>

#include "shell/ribbon/ribbonbutton.h"

namespace pictavo::ribbon {

RibbonQuickAccessBar::RibbonQuickAccessBar(QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)) {
  layout_->setContentsMargins(2, 0, 2, 0);
  layout_->setSpacing(1);
}

RibbonButton* RibbonQuickAccessBar::AddButton(int commandId, const QString& toolTip,
                                              const QImage& icon16) {
  auto* button =
      new RibbonButton(commandId, QString(), -1, RibbonButton::Size::IconOnly, nullptr, this);
  button->SetImage(icon16);
  button->setToolTip(toolTip);
  connect(button, &RibbonButton::CommandTriggered, this, &RibbonQuickAccessBar::CommandTriggered);
  layout_->addWidget(button);
  return button;
}

}  // namespace pictavo::ribbon
