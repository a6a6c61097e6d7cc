/*
 * Serves a lazily filled folder tree to Qt views. Each Node owns its children, knows its parent
 * and row, and is the internal pointer of its index; the invisible root_ stands for the invalid
 * index. The constructor fills the top places at once. List reads a folder's sub-folders once,
 * either when a view calls fetchMore or along the way in IndexOf, and announces them with
 * beginInsertRows and endInsertRows. hasChildren and canFetchMore go by the `listed` flag, so
 * views offer to expand folders not read yet.
 */
#include "library/foldertreemodel.h"

#include <QApplication>
#include <QDir>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace pictavo {
namespace {

// Folders of "/" that hold the system's own state, never photos.
const QStringList kSystemFolders = {QStringLiteral("/proc"), QStringLiteral("/sys"),
                                    QStringLiteral("/dev"), QStringLiteral("/run"),
                                    QStringLiteral("/lost+found")};

// Where removable and other disks are mounted for a user to see.
bool IsUserDisk(const QStorageInfo& volume) {
  // Only volumes that are valid, ready and mounted under /media/, /run/media/ or /mnt/ count.
  const QString root = volume.rootPath();
  return volume.isValid() && volume.isReady() &&
         (root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/run/media/")) ||
          root.startsWith(QStringLiteral("/mnt/")));
}

bool IsUnder(const QString& path, const QString& folder) {
  // The root holds every path; the added slash keeps "/home/ab" from counting as inside "/home/a".
  return path == folder || folder == QDir::rootPath() ||
         path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

FolderTreeModel::FolderTreeModel(QObject* parent)
    : QAbstractItemModel(parent), folderIcon_(qApp->style()->standardIcon(QStyle::SP_DirIcon)) {
  QStyle* style = qApp->style();
  root_.listed = true;
  // The order of the AddChild calls fixes the rows: Home first, the disks sorted by mount path,
  // File System last.
  AddChild(&root_, QDir::homePath(), tr("Home"), style->standardIcon(QStyle::SP_DirHomeIcon));
  QList<QStorageInfo> disks = QStorageInfo::mountedVolumes();
  disks.removeIf([](const QStorageInfo& volume) { return !IsUserDisk(volume); });
  std::sort(disks.begin(), disks.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
    return a.rootPath() < b.rootPath();
  });
  for (const QStorageInfo& disk : disks) {
    // Its label, else the name of the folder it is mounted on; the tooltip gives the path.
    const QString name = disk.name().isEmpty() ? QDir(disk.rootPath()).dirName() : disk.name();
    AddChild(&root_, disk.rootPath(), name, style->standardIcon(QStyle::SP_DriveHDIcon));
  }
  AddChild(&root_, QDir::rootPath(), tr("File System"), style->standardIcon(QStyle::SP_ComputerIcon));
}

FolderTreeModel::~FolderTreeModel() = default;

FolderTreeModel::Node* FolderTreeModel::AddChild(Node* parent, const QString& path,
                                                 const QString& name, const QIcon& icon) {
  auto child = std::make_unique<Node>();
  child->path = path;
  child->name = name;
  child->icon = icon;
  child->parent = parent;
  // Children are only ever appended, so the count before the push is the new child's row and stays
  // right.
  child->row = static_cast<int>(parent->children.size());
  parent->children.push_back(std::move(child));
  return parent->children.back().get();
}

void FolderTreeModel::List(Node* node) {
  // Marked first, so an empty or unreadable folder is never read again; it then has no children
  // and hasChildren turns false for it.
  if (node->listed) return;
  node->listed = true;
  const QDir folder(node->path);
  // Without QDir::Hidden the hidden folders are left out; names are sorted case-insensitively and
  // by locale.
  QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                       QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
  names.removeIf([&folder](const QString& name) {
    // Compared by full path, so only those folders directly in "/" are dropped, not a "proc"
    // folder elsewhere.
    return kSystemFolders.contains(folder.absoluteFilePath(name));
  });
  if (names.isEmpty()) return;
  // The node had no children before, so all rows go in at once from 0.
  beginInsertRows(IndexOfNode(node), 0, static_cast<int>(names.size()) - 1);
  for (const QString& name : names) AddChild(node, folder.absoluteFilePath(name), name, folderIcon_);
  endInsertRows();
}

QModelIndex FolderTreeModel::IndexOf(const QString& path) {
  const QString wanted = QDir::cleanPath(QDir(path).absolutePath());
  if (path.isEmpty() || !QDir(wanted).exists()) return {};
  // The place holding the path most closely: the home folder rather than "/" for a path in it.
  Node* place = nullptr;
  for (const auto& candidate : root_.children) {
    if (IsUnder(wanted, candidate->path) &&
        (!place || candidate->path.size() > place->path.size())) {
      place = candidate.get();
    }
  }
  if (!place) return {};
  Node* node = place;
  // With place "/home/me", "/home/me/pics/2020" leaves "/pics/2020", split into "pics" and "2020";
  // with place "/", "/usr/share" leaves "usr/share".
  const QString rest = wanted.mid(place->path.size());
  for (const QString& name : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    // Every folder on the route is read, so a deep path fills the tree down to it; a name the
    // listing left out, such as a hidden folder, makes the result invalid.
    List(node);
    const auto found = std::find_if(node->children.begin(), node->children.end(),
                                    [&name](const auto& child) { return child->name == name; });
    if (found == node->children.end()) return {};
    node = found->get();
  }
  return IndexOfNode(node);
}

QString FolderTreeModel::FilePath(const QModelIndex& index) const {
  const Node* node = NodeOf(index);
  return node == &root_ ? QString() : node->path;
}

FolderTreeModel::Node* FolderTreeModel::NodeOf(const QModelIndex& index) const {
  // An invalid index means the invisible root, as Qt models use it for the top level.
  return index.isValid() ? static_cast<Node*>(index.internalPointer()) : const_cast<Node*>(&root_);
}

QModelIndex FolderTreeModel::IndexOfNode(const Node* node) const {
  // The root has no index of its own; its children are the top-level rows.
  if (node == &root_) return {};
  return createIndex(node->row, 0, const_cast<Node*>(node));
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  const Node* node = NodeOf(parent);
  // The tree has one column; any other column or a row out of range gives an invalid index.
  if (column != 0 || row < 0 || row >= static_cast<int>(node->children.size())) return {};
  return IndexOfNode(node->children[static_cast<size_t>(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  return IndexOfNode(NodeOf(child)->parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
  // By Qt convention only column 0 has children.
  if (parent.column() > 0) return 0;
  return static_cast<int>(NodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const Node* node = NodeOf(index);
  switch (role) {
    case Qt::DisplayRole: return node->name;
    case Qt::DecorationRole: return node->icon;
    case Qt::ToolTipRole: return QDir::toNativeSeparators(node->path);
    default: return {};
  }
}

// A folder not read yet may have sub-folders; reading it settles that.
bool FolderTreeModel::hasChildren(const QModelIndex& parent) const {
  const Node* node = NodeOf(parent);
  // An unread folder reports children so that the view draws an expand arrow before it is read.
  return !node->listed || !node->children.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const {
  return !NodeOf(parent)->listed;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent) { List(NodeOf(parent)); }

}  // namespace pictavo
