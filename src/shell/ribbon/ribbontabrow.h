#pragma once

#include <QWidget>

class QHBoxLayout;

namespace pictavo::ribbon {

class RibbonButton;
class RibbonMenuButton;

// Buttons at the right end of the tab row ("Style", "Help", "About").
class RibbonTabRow : public QWidget {
  Q_OBJECT

 public:
  explicit RibbonTabRow(QWidget* parent = nullptr);

  RibbonButton* AddButton(int commandId, const QString& text, QChar keyTip = {});
  // A button opening a menu; fill it through RibbonMenuButton::AddAction / AddRadioAction.
  RibbonMenuButton* AddMenuButton(const QString& text, QChar keyTip = {});

 Q_SIGNALS:
  void CommandTriggered(int commandId);

 private:
  QHBoxLayout* layout_;
};

}  // namespace pictavo::ribbon
