#pragma once

#include <QImage>
#include <QWidget>

class QHBoxLayout;

namespace pictavo::ribbon {

class RibbonButton;

// Small icon-only buttons beside the application button, each firing its command.
class RibbonQuickAccessBar : public QWidget {
  Q_OBJECT

 public:
  explicit RibbonQuickAccessBar(QWidget* parent = nullptr);

  // icon16 is drawn at 16 x 16; the tooltip names the command.
  RibbonButton* AddButton(int commandId, const QString& toolTip, const QImage& icon16);

 Q_SIGNALS:
  void CommandTriggered(int commandId);

 private:
  QHBoxLayout* layout_;
};

}  // namespace pictavo::ribbon
