#include "interaction/overlaywidget.h"

#include "model/canvas.h"

#include <QEvent>
#include <QWindowStateChangeEvent>

namespace pictavo {
namespace {

// How long a restored main window shows the bare page before its overlays come back.
constexpr int kReshowDelayMs = 250;

}  // namespace

OverlayWidget::OverlayWidget(Canvas& canvas) : QWidget(&canvas), owner(canvas) {
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  // Hover moves must reach the overlay so that it can pass on those beside its handles.
  setMouseTracking(true);
  hide();
  reshowTimer_.setSingleShot(true);
  reshowTimer_.setInterval(kReshowDelayMs);
  connect(&reshowTimer_, &QTimer::timeout, this, &OverlayWidget::ShowIfAttached);
}

void OverlayWidget::Hide() {
  reshowTimer_.stop();
  hide();
  Detach();
}

void OverlayWidget::CoverOwner() { CoverOwnerArea(owner.rect()); }

void OverlayWidget::CoverOwnerArea(const QRect& area) {
  WatchOwnerWindow();
  if (geometry() != area) setGeometry(area);
  raise();
  show();
}

void OverlayWidget::SetLastPoint(QPoint point) {
  lastX = point.x();
  lastY = point.y();
}

void OverlayWidget::WatchOwnerWindow() { owner.window()->installEventFilter(this); }

void OverlayWidget::ShowIfAttached() {
  if (IsAttached()) show();
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner.window() && event->type() == QEvent::WindowStateChange) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool restored = change->oldState().testFlag(Qt::WindowMinimized) &&
                          !owner.window()->windowState().testFlag(Qt::WindowMinimized);
    if (restored && isVisible()) {
      hide();
      reshowTimer_.start();
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace pictavo
