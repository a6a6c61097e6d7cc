/*
 * Holds a category's panels in a left-packed row and owns the image strips that every panel draws
 * from through a pointer; the category passes on the panels' command and highlight signals.
 */
#include "shell/ribbon/ribboncategory.h"

#include <QHBoxLayout>

#include "shell/ribbon/ribbonpanel.h"

namespace pictavo::ribbon {

RibbonCategory::RibbonCategory(const QString& name, QChar keyTip, QWidget* parent)
    : QWidget(parent), name_(name), keyTip_(keyTip), panels_(new QHBoxLayout(this)) {
  panels_->setContentsMargins(2, 0, 2, 0);
  panels_->setSpacing(0);
  panels_->addStretch();
}

RibbonPanel* RibbonCategory::AddPanel(const QString& caption) {
  auto* panel = new RibbonPanel(caption, &strips_, this);
  connect(panel, &RibbonPanel::CommandTriggered, this, &RibbonCategory::CommandTriggered);
  connect(panel, &RibbonPanel::ListItemHighlighted, this, &RibbonCategory::ListItemHighlighted);
  // Each panel goes in before the trailing stretch, so panels stay left-aligned in the order they
  // were added.
  panels_->insertWidget(panels_->count() - 1, panel);
  return panel;
}

void RibbonCategory::SetImageStrips(QImage large32, QImage small16) {
  strips_.SetStrips(std::move(large32), std::move(small16));
  for (QWidget* child : findChildren<QWidget*>()) child->updateGeometry();
  update();
}

}  // namespace pictavo::ribbon
