/*
 * A large ribbon button that, once it has items, opens a popup grid of images instead of firing.
 * ShowPopup builds a fresh RibbonItemGrid each time, marks selected_ in it and forwards hovering
 * as ListItemHighlighted. A choice closes the popup, records the index and fires the button's
 * command.
 */
#include "shell/ribbon/ribbongallerybutton.h"

#include <QFrame>
#include <QVBoxLayout>

#include "shell/ribbon/ribbonitemgrid.h"
#include "shell/ribbon/ribbonpopup.h"

namespace pictavo::ribbon {

RibbonGalleryButton::RibbonGalleryButton(int commandId, const QString& text, int imageIndex,
                                         QSize itemSize, const RibbonImageStrips* strips,
                                         QWidget* parent)
    : RibbonButton(commandId, text, imageIndex, Size::Large, strips, parent), itemSize_(itemSize) {}

void RibbonGalleryButton::AddItem(const QImage& icon, const QString& toolTip) {
  items_.append({icon, toolTip});
  updateGeometry();
  update();
}

void RibbonGalleryButton::Activate() {
  if (items_.isEmpty())
    RibbonButton::Activate();
  else
    ShowPopup();
}

void RibbonGalleryButton::ShowPopup() {
  QFrame* popup = NewPopup(this, popup_);

  QList<RibbonItemGrid::Item> cells;
  for (const Item& item : items_) cells.append({QColor(), item.icon, item.toolTip});
  auto* grid = new RibbonItemGrid(cells, itemSize_, columns_, QSize(4, 4), popup);
  grid->SetSelected(selected_);
  connect(grid, &RibbonItemGrid::Highlighted, this,
          [this](int index) { Q_EMIT ListItemHighlighted(CommandId(), index); });
  connect(grid, &RibbonItemGrid::Chosen, this, [this](int index) {
    // popup_ is a QPointer, so it is null if the popup has already been destroyed.
    if (popup_) popup_->close();
    selected_ = index;
    Q_EMIT CommandTriggered(CommandId());
  });
  PopupLayout(popup)->addWidget(grid);
  ShowPopupBelow(popup, this);
}

}  // namespace pictavo::ribbon
