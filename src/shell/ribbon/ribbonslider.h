#pragma once

#include "shell/ribbon/ribbonlabelled.h"

class QSlider;

namespace pictavo::ribbon {

// A horizontal ribbon slider. Every move by the user (dragging, clicking the groove, keys,
// wheel) fires the command with Position() already at the new value; SetPosition does not.
// Disabled, it is drawn faded into the panel, handle and all.
class RibbonSlider : public RibbonLabelled {
  Q_OBJECT

 public:
  RibbonSlider(int commandId, const QString& label, int width, int min, int max, int position,
               QWidget* parent = nullptr);

  int Position() const;
  void SetPosition(int position);
  int RangeMin() const;
  int RangeMax() const;
  void SetRange(int min, int max);

  QSlider* Control() const { return slider_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QSlider* slider_;  // child
};

}  // namespace pictavo::ribbon
