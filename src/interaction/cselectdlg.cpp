/*
 * Draws a 3-pixel outline around the attached cell's frame. It passes every mouse event through
 * and paints nothing once the Canvas no longer holds the cell.
 */
#include "interaction/cselectdlg.h"

#include "interaction/overlaypaint.h"
#include "model/canvas.h"
#include "render/quality.h"

#include <QPainter>

namespace pictavo {

CSelectDlg::CSelectDlg(Canvas& canvas) : OverlayWidget(canvas) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CSelectDlg::Attach(CImgRect* cell) {
  item = cell;
  CoverOwner();
  update();
}

// A cell the Canvas no longer holds counts as detached, so paintEvent returns before reading it.
bool CSelectDlg::IsAttached() const { return item && owner.HoldsPhoto(item); }

void CSelectDlg::Detach() { item = nullptr; }

void CSelectDlg::paintEvent(QPaintEvent*) {
  if (!IsAttached()) return;
  QPainter painter(this);
  SetQualityHints(painter);
  painter.setPen(QPen(QColor::fromRgba(kSelectionColor), 3.0));
  painter.setBrush(Qt::NoBrush);
  const FloatRect& f = item->frame;
  painter.drawRect(QRectF(f.x, f.y, f.width, f.height));
}

}  // namespace pictavo
