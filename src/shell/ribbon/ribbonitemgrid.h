#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

namespace pictavo::ribbon {

// A grid of pickable cells in a popup: colour swatches or gallery images. Reports the cell
// under the pointer (-1 when the pointer leaves) and the cell clicked.
class RibbonItemGrid : public QWidget {
  Q_OBJECT

 public:
  struct Item {
    QColor color;  // drawn when image is null
    QImage image;
    QString toolTip;
  };

  RibbonItemGrid(QList<Item> items, QSize cellSize, int columns, QSize spacing,
                 QWidget* parent = nullptr);

  int Count() const { return int(items_.size()); }
  const Item& ItemAt(int index) const { return items_[index]; }
  // The cell of item `index` in this widget's coordinates.
  QRect CellRect(int index) const;
  int IndexAt(const QPoint& pos) const;
  // The item drawn as chosen (-1 for none).
  void SetSelected(int index);

  QSize sizeHint() const override;

 Q_SIGNALS:
  void Highlighted(int index);
  void Chosen(int index);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void SetHovered(int index);

  QList<Item> items_;
  QSize cellSize_;
  int columns_;
  QSize spacing_;
  int hovered_ = -1;
  int selected_ = -1;
};

}  // namespace pictavo::ribbon
