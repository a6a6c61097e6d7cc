#include "document/solechange.h"
#include "shell/commandids.h"
#include "shell/mainframe.h"
#include "shell/ribbon/ribbonbar.h"
#include "shell/ribbon/ribbonbutton.h"
#include "shell/ribbon/ribbonquickaccessbar.h"
#include "shell/ribbonicons.h"

#include <QAction>

namespace pictavo {

void CMainFrame::BuildUndoCommands() {
  const QImage icons = UndoRedoStrip();
  undoButton_ = ribbon_->QuickAccess()->AddButton(ID_EDIT_UNDO, QString(), icons.copy(0, 0, 16, 16));
  redoButton_ = ribbon_->QuickAccess()->AddButton(ID_EDIT_REDO, QString(), icons.copy(16, 0, 16, 16));
  undoAction_ = new QAction(tr("Undo"), this);
  undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoAction_ = new QAction(tr("Redo"), this);
  redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(undoAction_, &QAction::triggered, this, [this] { OnUndoOrRedo(ID_EDIT_UNDO); });
  connect(redoAction_, &QAction::triggered, this, [this] { OnUndoOrRedo(ID_EDIT_REDO); });
  addAction(undoAction_);
  addAction(redoAction_);
}

void CMainFrame::OnUndoOrRedo(int id) {
  // Not in the middle of a gesture: the step it makes is not taken yet.
  if (view_->IsBusy()) return;
  // A typed number and any change not looked at yet become steps first, so Undo takes back
  // the latest edit the person made.
  view_->CommitPendingEdits();
  LookAtCollage();
  if (id == ID_EDIT_UNDO) {
    history_.Undo();
  } else {
    history_.Redo();
  }
}

void CMainFrame::ShowKeptCollage(const Collage& kept, const Collage& previous) {
  // The page, the ribbon and the status show the restored collage; the title and the autosave
  // follow it, and no new step is made.
  view_->ShowCollage(kept);
  view_->SelectItem(FindSoleChange(previous, kept));
  CheckForChanges();
}

void CMainFrame::UpdateUndoCommands() {
  const QUndoStack& stack = history_.Stack();
  const bool canUndo = stack.canUndo();
  const bool canRedo = stack.canRedo();
  const QString undo = canUndo ? tr("Undo %1").arg(stack.undoText()) : tr("Undo");
  const QString redo = canRedo ? tr("Redo %1").arg(stack.redoText()) : tr("Redo");
  ribbon_->SetCommandEnabled(ID_EDIT_UNDO, canUndo);
  ribbon_->SetCommandEnabled(ID_EDIT_REDO, canRedo);
  undoButton_->setToolTip(tr("%1 (Ctrl+Z)").arg(undo));
  redoButton_->setToolTip(tr("%1 (Ctrl+Y)").arg(redo));
  undoAction_->setEnabled(canUndo);
  undoAction_->setText(undo);
  redoAction_->setEnabled(canRedo);
  redoAction_->setText(redo);
}

}  // namespace pictavo
