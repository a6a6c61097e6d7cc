#pragma once

#include <QWidget>

class QHBoxLayout;

namespace pictavo::ribbon {

class RibbonButton;
class RibbonImageStrips;

// A row of small icon-only buttons (bold, italic, alignment, ...), each with its own command.
class RibbonButtonGroup : public QWidget {
  Q_OBJECT

 public:
  RibbonButtonGroup(const RibbonImageStrips* strips, QWidget* parent = nullptr);

  // imageIndex is in the category's small strip; the tooltip names the button.
  RibbonButton* AddButton(int commandId, int imageIndex, const QString& toolTip = {});

 Q_SIGNALS:
  void CommandTriggered(int commandId);

 private:
  const RibbonImageStrips* strips_;
  QHBoxLayout* layout_;
};

}  // namespace pictavo::ribbon
