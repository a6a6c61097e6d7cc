#pragma once

#include <QStringList>
#include <QWidget>

namespace pictavo::ribbon {

// The category names as tabs; the current one is drawn joined to the panel row below it.
class RibbonTabStrip : public QWidget {
  Q_OBJECT

 public:
  explicit RibbonTabStrip(QWidget* parent = nullptr);

  void AddTab(const QString& name);
  int Count() const { return int(names_.size()); }
  int Current() const { return current_; }
  void SetCurrent(int index);
  QRect TabRect(int index) const;

  QSize sizeHint() const override;

 Q_SIGNALS:
  void CurrentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int IndexAt(const QPoint& pos) const;

  QStringList names_;
  int current_ = -1;
  int hovered_ = -1;
};

}  // namespace pictavo::ribbon
