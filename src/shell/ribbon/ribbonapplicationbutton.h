#pragma once

#include "shell/ribbon/ribbonmenubutton.h"

namespace pictavo::ribbon {

// The first button of the tab row, in the highlight colour; opens the application menu.
class RibbonApplicationButton : public RibbonMenuButton {
  Q_OBJECT

 public:
  explicit RibbonApplicationButton(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool HasDropArrow() const override { return false; }
};

}  // namespace pictavo::ribbon
