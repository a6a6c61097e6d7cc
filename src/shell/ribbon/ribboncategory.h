#pragma once

#include <QWidget>

#include "shell/ribbon/ribbonimagestrips.h"

class QHBoxLayout;

namespace pictavo::ribbon {

class RibbonPanel;

// One tab of the ribbon: a row of panels sharing the category's image strips.
class RibbonCategory : public QWidget {
  Q_OBJECT

 public:
  RibbonCategory(const QString& name, QChar keyTip, QWidget* parent = nullptr);

  QString Name() const { return name_; }
  QChar KeyTip() const { return keyTip_; }

  RibbonPanel* AddPanel(const QString& caption);
  // Strips of images side by side: index i at x = i * 32 (large) or i * 16 (small).
  void SetImageStrips(QImage large32, QImage small16);
  const RibbonImageStrips& ImageStrips() const { return strips_; }

 Q_SIGNALS:
  void CommandTriggered(int commandId);
  void ListItemHighlighted(int commandId, int index);

 private:
  QString name_;
  QChar keyTip_;
  RibbonImageStrips strips_;
  QHBoxLayout* panels_;
};

}  // namespace pictavo::ribbon
