#include "shell/mainframe.h"

#include "shell/commandids.h"

#include <QAction>

namespace pictavo {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), view_(new CPictavoView(this)) {
  setWindowTitle(tr("Pictavo"));
  setCentralWidget(view_);
  resize(1200, 800);

  auto* save = new QAction(tr("Save as image"), this);
  save->setData(ID_BUTTON_SAVE);
  save->setShortcut(QKeySequence::Save);
  connect(save, &QAction::triggered, view_, &CPictavoView::OnButtonSave);
  addAction(save);
}

}  // namespace pictavo
