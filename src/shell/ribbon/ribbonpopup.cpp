/*
 * Creates and shows drop-down popups for ribbon elements. NewPopup closes the popup that the
 * caller's QPointer tracks, then makes a self-deleting popup frame with a vertical layout, records
 * it in that pointer and refreshes the owner's hover when it is destroyed. Callers fill the frame
 * through PopupLayout and then call ShowPopupBelow.
 */
#include "shell/ribbon/ribbonpopup.h"

#include <QCursor>
#include <QFrame>
#include <QVBoxLayout>

namespace pictavo::ribbon {

QFrame* NewPopup(QWidget* owner, QPointer<QFrame>& current) {
  // A QPointer goes null when its popup is deleted, so only a popup that is still alive gets
  // closed; closing deletes it because of WA_DeleteOnClose.
  if (current) current->close();
  auto* popup = new QFrame(owner, Qt::Popup);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  popup->setFrameShape(QFrame::StyledPanel);
  popup->setAutoFillBackground(true);
  popup->setBackgroundRole(QPalette::Base);
  auto* layout = new QVBoxLayout(popup);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(3);
  current = popup;
  // With owner as the connection's context, the lambda is disconnected if the owner is destroyed
  // before the popup.
  QObject::connect(popup, &QObject::destroyed, owner, [owner] { RefreshHoverAfterPopup(owner); });
  return popup;
}

void RefreshHoverAfterPopup(QWidget* owner) {
  // Clears the hover flag only when the cursor really is outside the owner, then repaints so a
  // stale hover frame disappears.
  if (!owner->rect().contains(owner->mapFromGlobal(QCursor::pos())))
    owner->setAttribute(Qt::WA_UnderMouse, false);
  owner->update();
}

// The static_cast depends on the popup's layout being the QVBoxLayout that NewPopup installed.
QVBoxLayout* PopupLayout(QFrame* popup) { return static_cast<QVBoxLayout*>(popup->layout()); }

void ShowPopupBelow(QFrame* popup, QWidget* owner) {
  // Sizing comes first so the popup has its final size when it is moved under the owner.
  popup->adjustSize();
  popup->move(owner->mapToGlobal(QPoint(0, owner->height())));
  popup->show();
}

}  // namespace pictavo::ribbon
