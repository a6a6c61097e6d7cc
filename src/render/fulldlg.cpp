/*
 * A full-screen preview window that redraws the canvas's page on every paint, fitted into its own
 * size by PreviewPageRect and drawn by DrawPageInto.
 */
#include "render/fulldlg.h"

#include "render/pageoutput.h"
#include "render/previewpagerect.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace pictavo {

CFullDlg::CFullDlg(QWidget* owner) : QDialog(owner, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("fullPreview"));
  // The window frees itself when closed.
  setAttribute(Qt::WA_DeleteOnClose);
}

void CFullDlg::ShowOverScreen() {
  // Without a primary screen, the window is shown full screen without a geometry set first.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  showFullScreen();
}

void CFullDlg::paintEvent(QPaintEvent* event) {
  // The QPointer becomes null once the canvas is destroyed, and the window then paints as a plain
  // dialog.
  if (!canvas) {
    QDialog::paintEvent(event);
    return;
  }
  const EdgeRect fitted = PreviewPageRect(size(), canvas->GetPageSize());
  const QRect page(fitted.left, fitted.top, fitted.Width(), fitted.Height());
  QPainter painter(this);
  DrawPageInto(*canvas, painter, rect(), page, ShadowOrder::EachBeforeItsPhoto);
}

// A double-click rejects the dialog, which closes it.
void CFullDlg::mouseDoubleClickEvent(QMouseEvent*) { reject(); }

}  // namespace pictavo
