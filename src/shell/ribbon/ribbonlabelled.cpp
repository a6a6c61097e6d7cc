/*
 * Builds a caption-plus-control row for the ribbon. The constructor lays out an optional QLabel,
 * and a subclass adds its control with SetControl. SetControl makes the control the focus proxy
 * and the label's buddy, so focus given to the element reaches the control.
 */
#include "shell/ribbon/ribbonlabelled.h"

#include <QHBoxLayout>
#include <QLabel>

#include "shell/ribbon/ribboncommands.h"
#include "shell/ribbon/ribbonlook.h"

namespace pictavo::ribbon {

RibbonLabelled::RibbonLabelled(int commandId, const QString& label, QWidget* parent)
    : QWidget(parent), commandId_(commandId), layout_(new QHBoxLayout(this)) {
  // The command id is also stored as a dynamic property, so code holding only a QWidget can read
  // it.
  setProperty(kCommandIdProperty, commandId);
  layout_->setContentsMargins(2, 0, 2, 0);
  layout_->setSpacing(4);
  if (!label.isEmpty()) {
    label_ = new QLabel(label, this);
    layout_->addWidget(label_);
  }
  setFixedHeight(look::kSmallRowHeight);
}

int RibbonLabelled::LabelWidthHint() const { return label_ ? label_->sizeHint().width() : 0; }

QString RibbonLabelled::Caption() const { return label_ ? label_->text() : QString(); }

void RibbonLabelled::SetLabelWidth(int width) {
  if (label_) label_->setFixedWidth(width);
}

void RibbonLabelled::SetControl(QWidget* control, int width) {
  control->setFixedWidth(width);
  // The control is 2 pixels shorter than the element's fixed row height.
  control->setFixedHeight(look::kSmallRowHeight - 2);
  layout_->addWidget(control);
  setFocusProxy(control);
  if (label_) label_->setBuddy(control);
}

}  // namespace pictavo::ribbon
