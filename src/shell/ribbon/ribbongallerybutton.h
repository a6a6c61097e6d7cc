#pragma once

#include <QFrame>
#include <QPointer>

#include "shell/ribbon/ribbonbutton.h"

namespace pictavo::ribbon {

// A large button that opens a grid of images (e.g. background patterns). Choosing an item fires
// the command with SelectedItem() set; moving over an item reports it as highlighted. With no
// items it is a plain button.
class RibbonGalleryButton : public RibbonButton {
  Q_OBJECT

 public:
  RibbonGalleryButton(int commandId, const QString& text, int imageIndex, QSize itemSize,
                      const RibbonImageStrips* strips, QWidget* parent = nullptr);

  void AddItem(const QImage& icon, const QString& toolTip = {});
  int Count() const { return int(items_.size()); }
  void SetColumns(int columns) { columns_ = columns; }
  // The last chosen item, -1 before any.
  int SelectedItem() const { return selected_; }
  void SelectItem(int index) { selected_ = index; }

  void ShowPopup();
  QFrame* Popup() const { return popup_; }

 Q_SIGNALS:
  void ListItemHighlighted(int commandId, int index);

 protected:
  void Activate() override;
  bool HasDropArrow() const override { return !items_.isEmpty(); }

 private:
  struct Item {
    QImage icon;
    QString toolTip;
  };

  QList<Item> items_;
  QSize itemSize_;
  int columns_ = 6;
  int selected_ = -1;
  QPointer<QFrame> popup_;
};

}  // namespace pictavo::ribbon
