#pragma once

#include <QDockWidget>

namespace pictavo {

class CShellFolder;
class CThumbList;

// The dockable "Photo List" pane at the left of the main window; it holds the folder browser,
// 260 pixels wide and as high as the pane (a pane squeezed below 150 pixels leaves it as it was).
class CPhotoPane : public QDockWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 260;
  static constexpr int kDefaultHeight = 800;
  static constexpr int kMinBrowserHeight = 150;

  explicit CPhotoPane(QWidget* parent = nullptr);

  CShellFolder& Browser() { return *browser_; }
  CThumbList& ThumbList();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* client_;  // owned by the pane, and the browser by it
  CShellFolder* browser_;
};

}  // namespace pictavo
