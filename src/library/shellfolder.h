#pragma once

#include "library/thumbimagelist.h"

#include <QWidget>

#include <array>
#include <memory>

class QTreeView;

namespace pictavo {

class CPngButton;
class CThumbList;
class FolderTreeModel;

// The folder browser of the photo pane: a folder tree at the top, the thumbnail list below it
// and four small buttons at the bottom ("Add File", "Add Folder", "Delete", "Clear"). Choosing a
// folder in the tree loads its images into the list; the folder is remembered, and the next
// start opens it again (or the Pictures folder once it is gone). While the list loads, the
// buttons that could disturb it are off (ThumbsLoadingEvent, message 1567).
class CShellFolder : public QWidget {
  Q_OBJECT

 public:
  // The buttons' control ids, in the order they stand from left to right.
  static constexpr int kAddFileId = 1001;
  static constexpr int kAddFolderId = 1002;
  static constexpr int kDeleteId = 1004;
  static constexpr int kClearId = 1003;

  explicit CShellFolder(QWidget* parent = nullptr);
  ~CShellFolder() override;

  // Selects `folder` in the tree, which loads it into the list.
  void SelectFolder(const QString& folder);
  // The folder selected in the tree; empty when none is.
  QString SelectedFolder() const;

  CThumbList& ThumbList() { return *thumbList_; }
  QTreeView& Tree() { return *tree_; }
  // The button of a control id; null for another id.
  CPngButton* Button(int controlId) const;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnButton(int controlId);
  void OnLoading(int stage, int enableAll);
  void AskForFolderToAdd();

  FolderTreeModel* folders_;  // this and the widgets below are owned as children
  QTreeView* tree_;
  CThumbImageList images_;
  // Destroyed before the images it shows.
  std::unique_ptr<CThumbList> thumbList_;
  std::array<CPngButton*, 4> buttons_{};
};

}  // namespace pictavo
