#pragma once

#include "shell/ribbon/ribbonbutton.h"

namespace pictavo::ribbon {

// A ribbon check box. Clicking fires the command and leaves the box as it is: the program's
// update rule sets the state afterwards (RibbonBar::SetCommandChecked).
class RibbonCheckBox : public RibbonButton {
  Q_OBJECT

 public:
  RibbonCheckBox(int commandId, const QString& text, QWidget* parent = nullptr);

  bool IsChecked() const { return isChecked(); }

 protected:
  bool HasIcon() const override { return true; }
  void PaintIcon(QPainter& painter, const QRect& rect) override;
  // The tick shows the state; the frame only follows the pointer.
  look::ElementState FrameState() const override;
};

}  // namespace pictavo::ribbon
