#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QString>

#include <memory>
#include <vector>

namespace pictavo {

// The folders of the photo pane's tree. The top level lists places as file dialogs do: the home
// folder, the mounted disks, then the whole file system from "/" without the system's own
// folders (/proc, /sys, /dev, /run). A folder's sub-folders are read when it is first opened;
// hidden folders are left out.
class FolderTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit FolderTreeModel(QObject* parent = nullptr);
  ~FolderTreeModel() override;

  // The index of the folder `path`, reading the folders on the way to it; invalid when it does
  // not exist or lies in a folder the tree leaves out.
  QModelIndex IndexOf(const QString& path);
  // The full path of the folder at `index`; empty for an invalid index.
  QString FilePath(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  struct Node {
    QString path;
    QString name;
    QIcon icon;
    Node* parent = nullptr;
    int row = 0;
    bool listed = false;  // children read
    std::vector<std::unique_ptr<Node>> children;
  };

  Node* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOfNode(const Node* node) const;
  Node* AddChild(Node* parent, const QString& path, const QString& name, const QIcon& icon);
  void List(Node* node);

  Node root_;
  QIcon folderIcon_;
};

}  // namespace pictavo
