#include "shell/pictavoview.h"

#include "model/geometry.h"

#include <QResizeEvent>

namespace pictavo {

CPictavoView::CPictavoView(QWidget* parent) : QWidget(parent), canvas_(this) {
  setAutoFillBackground(true);
  canvas_.show();
}

void CPictavoView::FitCanvas() {
  const int w = width();
  const int h = height();
  const int boxWidth = Trunc(w * 0.96);
  const int boxHeight = Trunc(h * 0.96);
  const int left = (w - boxWidth) / 2;
  const int top = (h - boxHeight) / 2;
  const QSize page = canvas_.GetPageSize();
  const EdgeRect fitted = FitAspectRect(page.width(), page.height(), boxWidth, boxHeight);
  canvas_.setGeometry(left + (boxWidth - fitted.Width()) / 2, top + (boxHeight - fitted.Height()) / 2,
                      fitted.Width(), fitted.Height());
  canvas_.update();
}

void CPictavoView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (width() * height() > 0) FitCanvas();
}

}  // namespace pictavo
