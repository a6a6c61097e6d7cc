#pragma once

#include "document/edithistory.h"
#include "shell/autosave.h"
#include "shell/pictavoview.h"
#include "shell/projectstate.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

class QMenu;

namespace pictavo {

class CPhotoPane;

namespace ribbon {
class RibbonBar;
class RibbonButton;
}

// The main window: the ribbon, the view with the collage, the photo pane docked on the left and
// the status line describing the collage.
class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(QWidget* parent = nullptr);
  ~CMainFrame() override;

  CPictavoView& View() { return *view_; }
  ribbon::RibbonBar& Ribbon() { return *ribbon_; }
  CPhotoPane& PhotoPane() { return *photoPane_; }
  QString StatusText() const { return status_->text(); }

  // Writes the collage line of the status bar and logs it.
  void SetCollageStatus(int styleIndex, int width, int height, int photoNumber);
  // Applies and stores a look (215..219).
  void OnApplicationLook(int id);

  // The project file (shell/mainframe_document.cpp).
  const ProjectState& Project() const { return project_; }
  // The edits that Undo and Redo step through.
  const EditHistory& History() const { return history_; }
  // Opens the project at `path` once unsaved changes are saved or given up; false when it
  // was not opened.
  bool OpenProject(const QString& path);
  // At the start: offers the collage that autosave kept from a run that ended without saving.
  void OfferAutosaveRestore();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void BuildMenus();
  void OnFrameCommand(int id);
  void UpdateFrameCommands();

  void OnFileNew();
  void OnFileOpen();
  bool OnFileSave();
  bool OnFileSaveAs();
  bool SaveTo(const QString& path);
  // Asks "Save changes to NAME?" when the collage has unsaved changes; false when the person
  // cancels or the save does not happen.
  bool SettleUnsavedChanges();
  // Reads `path` into the window, telling why when it cannot.
  bool LoadProject(const QString& path);
  void OfferMissingPhotoSearch(const QStringList& missing);
  void FindMissingPhotos(const QStringList& missing);
  void OpenRecent(const QString& path);
  void RebuildRecentMenu();
  void UpdateTitle();
  // Compares the collage with the saved one now; the title and the autosave follow. Every
  // command, pointer gesture, key, drop and edit leads here by itself.
  void CheckForChanges();
  void ScheduleChangeCheck();
  // Undo and Redo (shell/mainframe_history.cpp).
  void BuildUndoCommands();
  void OnUndoOrRedo(int id);
  void ShowKeptCollage(const Collage& kept, const Collage& previous);
  void UpdateUndoCommands();
  void OnChangeCheckDue();
  // The look a change check takes once nothing is going on: a layout for a new window size is
  // taken as no change, anything else is compared.
  void LookAtCollage();
  void OnAutosaveDue();

  ribbon::RibbonBar* ribbon_;  // these four are owned by the window
  CPictavoView* view_;
  QLabel* status_;
  CPhotoPane* photoPane_;
  QTimer idleUpdate_;
  int look_;  // the application look shown, as stored
  bool exitFromMenu_ = false;
  QMenu* recentMenu_ = nullptr;  // owned by the application menu
  ProjectState project_;
  EditHistory history_;
  ribbon::RibbonButton* undoButton_ = nullptr;  // owned by the quick access bar
  ribbon::RibbonButton* redoButton_ = nullptr;
  QAction* undoAction_ = nullptr;  // owned by the window
  QAction* redoAction_ = nullptr;
  AutosaveTimer autosave_;
  // Runs once events settle after something that may have changed the collage.
  QTimer changeCheck_;
  // The canvas was laid out again for a new size since the last look.
  bool relaidPending_ = false;
};

}  // namespace pictavo
