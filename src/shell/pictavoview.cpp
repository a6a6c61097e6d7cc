#include "shell/pictavoview.h"

#include "shell/canvasplacement.h"

#include <QMouseEvent>
#include <QPrinter>
#include <QResizeEvent>

namespace pictavo {

CPictavoView::CPictavoView(QWidget* parent) : QWidget(parent), canvas_(this) {
  setAutoFillBackground(true);
  canvas_.show();
}

CPictavoView::~CPictavoView() = default;

void CPictavoView::FitCanvas() {
  canvas_.setGeometry(CanvasPlacement(size(), canvas_.GetPageSize()));
  canvas_.update();
}

// A click beside the page clears the selection.
void CPictavoView::mousePressEvent(QMouseEvent* event) {
  canvas_.HideOverlays();
  canvas_.selectedIndex = -1;
  canvas_.selectedText = nullptr;
  QWidget::mousePressEvent(event);
}

// A double-click on the grey around the page opens the full-screen preview.
void CPictavoView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton &&
      !canvas_.geometry().contains(event->position().toPoint())) {
    OnButtonFull();
  }
  QWidget::mouseDoubleClickEvent(event);
}

void CPictavoView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (width() * height() > 0) FitCanvas();
}

}  // namespace pictavo
