#pragma once

#include "model/canvas.h"

#include <QDialog>
#include <QPointer>

namespace pictavo {

// The full-screen "Preview": a frameless window over the whole primary screen showing the
// page, fitted and centred, drawn from the live model (photos read from their files) at every
// repaint. A double-click or Escape closes it, and it deletes itself when closed.
class CFullDlg : public QDialog {
  Q_OBJECT

 public:
  // `owner` keeps the window from outliving the editor; the window stays a window of its own.
  explicit CFullDlg(QWidget* owner);

  // The canvas shown; without one the window paints as a plain dialog.
  QPointer<Canvas> canvas;

  // Covers the primary screen and shows the window.
  void ShowOverScreen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace pictavo
