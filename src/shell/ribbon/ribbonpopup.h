#pragma once

#include <QFrame>
#include <QPointer>

class QVBoxLayout;

namespace pictavo::ribbon {

// A fresh popup frame for `owner` with a vertical layout, replacing `current` (which is closed).
// The popup deletes itself when it closes.
QFrame* NewPopup(QWidget* owner, QPointer<QFrame>& current);
QVBoxLayout* PopupLayout(QFrame* popup);
// A popup holds the pointer, so its owner misses the pointer leaving it: once the popup is gone
// the owner counts as hovered only if the pointer is really over it. NewPopup's popups do this.
void RefreshHoverAfterPopup(QWidget* owner);
// Sizes the popup to its contents and shows it under `owner`.
void ShowPopupBelow(QFrame* popup, QWidget* owner);

}  // namespace pictavo::ribbon
