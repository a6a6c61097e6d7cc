#include "shell/pngbutton.h"

#include "platform/privatemessages.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace pictavo {
namespace {

constexpr int kFrameCount = 4;
constexpr QRgb kUnderTransparent = 0xFF640000;

}  // namespace

CPngButton::CPngButton(int controlId, QWidget* parent) : QWidget(parent), controlId_(controlId) {}

void CPngButton::SetImagePath(const QString& path) {
  strip_ = QImage(path);
  updateGeometry();
  update();
}

void CPngButton::SetTipText(const QString& text) { setToolTip(text); }

void CPngButton::SetButtonEnabled(bool enabled) {
  enabled_ = enabled;
  update();
}

int CPngButton::FrameIndex() const {
  if (!enabled_) return 3;
  if (hovered_) return 1;
  if (pressed_) return 2;
  return 0;
}

QSize CPngButton::sizeHint() const { return {strip_.width() / kFrameCount, strip_.height()}; }

void CPngButton::paintEvent(QPaintEvent*) {
  const int frameWidth = strip_.width() / kFrameCount;
  if (frameWidth == 0) return;
  const QRect frame(0, 0, frameWidth, strip_.height());
  QPainter painter(this);
  painter.fillRect(frame, QColor::fromRgba(kUnderTransparent));
  painter.drawImage(frame.topLeft(), strip_, frame.translated(FrameIndex() * frameWidth, 0));
}

void CPngButton::SetHovered(bool hovered) {
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  update();
}

void CPngButton::enterEvent(QEnterEvent*) { SetHovered(true); }

void CPngButton::leaveEvent(QEvent*) { SetHovered(false); }

// While the button is held the pointer stays with it; dragging off shows the pressed look.
void CPngButton::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_) SetHovered(rect().contains(event->position().toPoint()));
}

// A disabled button is never marked pressed, so it cannot come back pressed once enabled.
void CPngButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !enabled_) return;
  pressed_ = true;
  update();
}

// A release over the enabled button is a click, as with any push button; one dragged off the
// button is not. The parent runs its action before the button redraws.
void CPngButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (enabled_ && rect().contains(event->position().toPoint()) && parentWidget()) {
    const QPointer<CPngButton> self(this);
    ButtonClickedEvent clicked(controlId_);
    QCoreApplication::sendEvent(parentWidget(), &clicked);
    if (!self) return;  // the parent's action removed the button
  }
  pressed_ = false;
  update();
}

}  // namespace pictavo
