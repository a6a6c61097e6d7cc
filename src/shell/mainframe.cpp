#include "shell/mainframe.h"

namespace pictavo {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), view_(new CPictavoView(this)) {
  setWindowTitle(tr("Pictavo"));
  setCentralWidget(view_);
  resize(1200, 800);
}

}  // namespace pictavo
