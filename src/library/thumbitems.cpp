/*
 * List model of the thumbnail items; each row pairs a file path with a picture number in the
 * shared CThumbImageList, which is only read here. Append, RemoveRows and Clear wrap their vector
 * changes in the model's begin/end notifications so attached views update. data serves the
 * picture, the file name or the full path, depending on the role.
 */
#include "library/thumbitems.h"

#include "library/thumbimagelist.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace pictavo {

CThumbItems::CThumbItems(const CThumbImageList& images, QObject* parent)
    : QAbstractListModel(parent), images_(images) {}

void CThumbItems::Append(const QString& path, int image) {
  // Rows are added at the end, so the first and last new row both equal the current count.
  beginInsertRows({}, Count(), Count());
  items_.push_back({path, image});
  endInsertRows();
}

void CThumbItems::RemoveRows(std::vector<int> rows) {
  // Sorted from highest to lowest, so in each run rows[first] is the bottom row and rows[last] the
  // top.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  // From the end, one run of neighbouring rows at a time, so earlier rows keep their numbers.
  for (size_t first = 0; first < rows.size();) {
    size_t last = first;
    while (last + 1 < rows.size() && rows[last + 1] == rows[last] - 1) ++last;
    const int top = rows[last];
    const int bottom = rows[first];
    beginRemoveRows({}, top, bottom);
    // The range is inclusive, hence bottom + 1 as the end.
    items_.erase(items_.begin() + top, items_.begin() + bottom + 1);
    endRemoveRows();
    first = last + 1;
  }
}

void CThumbItems::Clear() {
  // A reset instead of a removal, since every row goes.
  beginResetModel();
  items_.clear();
  endResetModel();
}

int CThumbItems::rowCount(const QModelIndex& parent) const {
  // A flat list: any valid parent has no children.
  return parent.isValid() ? 0 : Count();
}

QVariant CThumbItems::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const Item& item = At(index.row());
  switch (role) {
    // A picture number that is out of range gives a null decoration.
    case Qt::DecorationRole: return images_.Image(item.image);
    case Qt::ToolTipRole: return QFileInfo(item.path).fileName();
    case kPathRole: return item.path;
    default: return {};
  }
}

Qt::ItemFlags CThumbItems::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Items are not editable and accept no drops; drops are handled by the view.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

}  // namespace pictavo
