#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace pictavo {

class CThumbImageList;

// The items of the thumbnail list: the file of each item and the number of its picture in the
// image list. Items have no text; the picture is their decoration, the file name their tooltip.
class CThumbItems : public QAbstractListModel {
  Q_OBJECT

 public:
  // The item's full path, as the list's drag reads it.
  static constexpr int kPathRole = Qt::UserRole;

  struct Item {
    QString path;
    int image = -1;
  };

  explicit CThumbItems(const CThumbImageList& images, QObject* parent = nullptr);

  void Append(const QString& path, int image);
  // Removes the items at `rows` (any order, no repeats).
  void RemoveRows(std::vector<int> rows);
  void Clear();
  const Item& At(int row) const { return items_[static_cast<size_t>(row)]; }
  int Count() const { return static_cast<int>(items_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const CThumbImageList& images_;
  std::vector<Item> items_;
};

}  // namespace pictavo
