#pragma once

#include "shell/ribbon/ribbonbutton.h"

class QAction;
class QActionGroup;
class QMenu;

namespace pictavo::ribbon {

// A button that opens a menu of actions. Each action carries its command id as its data
// (QAction::setData); triggering one fires that command.
class RibbonMenuButton : public RibbonButton {
  Q_OBJECT

 public:
  RibbonMenuButton(int commandId, const QString& text, Size size, QWidget* parent = nullptr);

  QMenu* Menu() const { return menu_; }
  // Appends an action with this command id; '&' in the text marks its access key.
  QAction* AddAction(int commandId, const QString& text);
  // Appends a radio item of the menu's single exclusive group.
  QAction* AddRadioAction(int commandId, const QString& text);

 protected:
  void Activate() override;
  bool HasDropArrow() const override { return true; }

 private:
  QMenu* menu_;                         // child
  QActionGroup* radioGroup_ = nullptr;  // child of the menu, made on the first radio item
};

}  // namespace pictavo::ribbon
