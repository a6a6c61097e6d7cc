#pragma once

#include "shell/ribbon/ribboncombobox.h"

class QFontComboBox;

namespace pictavo::ribbon {

// A ribbon combo over the system's font families.
class RibbonFontComboBox : public RibbonComboBox {
  Q_OBJECT

 public:
  RibbonFontComboBox(int commandId, int width, QWidget* parent = nullptr);

  // Selects `family` (or the font the system substitutes for it); false when neither is listed.
  bool SelectFont(const QString& family);
  QString Family() const { return Text(); }
};

}  // namespace pictavo::ribbon
