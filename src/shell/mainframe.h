#pragma once

#include "shell/pictavoview.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>


namespace pictavo {

class CPhotoPane;

namespace ribbon {
class RibbonBar;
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

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void BuildMenus();
  void OnFrameCommand(int id);
  void UpdateFrameCommands();

  ribbon::RibbonBar* ribbon_;  // these four are owned by the window
  CPictavoView* view_;
  QLabel* status_;
  CPhotoPane* photoPane_;
  QTimer idleUpdate_;
  int look_;  // the application look shown, as stored
  bool exitFromMenu_ = false;
};

}  // namespace pictavo
