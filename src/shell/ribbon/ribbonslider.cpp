/*
 * Wraps a horizontal QSlider as a labelled ribbon control. Changes made by the user reach Fire
 * through valueChanged, while SetPosition and SetRange block the slider's signals so changes made
 * in code do not fire the command. Disabling the control fades it with an opacity effect, and
 * enabling removes the effect.
 */
#include "shell/ribbon/ribbonslider.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QSignalBlocker>
#include <QSlider>

namespace pictavo::ribbon {

namespace {

// How much of a disabled slider shows through.
constexpr qreal kDisabledOpacity = 0.4;

}  // namespace

RibbonSlider::RibbonSlider(int commandId, const QString& label, int width, int min, int max,
                           int position, QWidget* parent)
    : RibbonLabelled(commandId, label, parent), slider_(new QSlider(Qt::Horizontal, this)) {
  slider_->setRange(min, max);
  slider_->setValue(position);
  // The page step is a tenth of the range but never below 1; for example, 0..100 gives 10, and
  // 0..5 gives 1.
  slider_->setPageStep(qMax(1, (max - min) / 10));
  SetControl(slider_, width);
  // valueChanged is emitted after the new value is stored, so the command sees it through
  // Position().
  connect(slider_, &QSlider::valueChanged, this, [this] { Fire(); });
}

void RibbonSlider::changeEvent(QEvent* event) {
  RibbonLabelled::changeEvent(event);
  // The base class handles every change; only enable and disable changes touch the fade.
  if (event->type() != QEvent::EnabledChange) return;
  if (isEnabled()) {
    // Setting a null effect makes Qt delete the effect installed before.
    slider_->setGraphicsEffect(nullptr);
  } else {
    auto* fade = new QGraphicsOpacityEffect;  // owned by the slider
    fade->setOpacity(kDisabledOpacity);
    slider_->setGraphicsEffect(fade);
  }
}

int RibbonSlider::Position() const { return slider_->value(); }

void RibbonSlider::SetPosition(int position) {
  // The blocker restores signals when it goes out of scope, after the value is set.
  const QSignalBlocker quiet(slider_);
  slider_->setValue(position);
}

int RibbonSlider::RangeMin() const { return slider_->minimum(); }

int RibbonSlider::RangeMax() const { return slider_->maximum(); }

void RibbonSlider::SetRange(int min, int max) {
  const QSignalBlocker quiet(slider_);
  // setRange may clamp the current value; blocking keeps that clamp from firing the command too.
  slider_->setRange(min, max);
}

}  // namespace pictavo::ribbon
