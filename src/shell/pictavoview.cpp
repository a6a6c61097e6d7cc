#include "shell/pictavoview.h"

#include "shell/canvasplacement.h"

#include <QResizeEvent>

namespace pictavo {

CPictavoView::CPictavoView(QWidget* parent) : QWidget(parent), canvas_(this) {
  setAutoFillBackground(true);
  canvas_.show();
}

void CPictavoView::FitCanvas() {
  canvas_.setGeometry(CanvasPlacement(size(), canvas_.GetPageSize()));
  canvas_.update();
}

// A click beside the page clears the selection.
void CPictavoView::mousePressEvent(QMouseEvent* event) {
  canvas_.selectedIndex = -1;
  QWidget::mousePressEvent(event);
}

void CPictavoView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (width() * height() > 0) FitCanvas();
}

}  // namespace pictavo
