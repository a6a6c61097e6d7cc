#include "shell/ribbon/ribbonfontcombobox.h"

#include "text/fallbackfont.h"

#include <QFontComboBox>
#include <QFontInfo>

namespace pictavo::ribbon {

namespace {

QFontComboBox* NewFontCombo() {
  auto* combo = new QFontComboBox;
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

}  // namespace

RibbonFontComboBox::RibbonFontComboBox(int commandId, int width, QWidget* parent)
    : RibbonComboBox(commandId, QString(), width, NewFontCombo(), parent) {}

bool RibbonFontComboBox::SelectFont(const QString& family) {
  if (SelectByText(family)) return true;
  // "Arial" is often only an alias (for Liberation Sans), and a family that is not installed
  // is drawn in the fallback font: select what the family resolves to.
  return SelectByText(QFontInfo(FontWithFallback(family)).family());
}

}  // namespace pictavo::ribbon
