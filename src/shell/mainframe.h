#pragma once

#include "shell/pictavoview.h"

#include <QMainWindow>

namespace pictavo {

// The main window; its central area is the view with the collage.
class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(QWidget* parent = nullptr);

  CPictavoView& View() { return *view_; }

 private:
  CPictavoView* view_;  // owned by the window as its central widget
};

}  // namespace pictavo
