#pragma once

#include <QFrame>
#include <QPointer>

class QVBoxLayout;

namespace pictavo::ribbon {

// A fresh popup frame for `owner` with a vertical layout, replacing `current` (which is closed).
// The popup deletes itself when it closes.
QFrame* NewPopup(QWidget* owner, QPointer<QFrame>& current);
QVBoxLayout* PopupLayout(QFrame* popup);
// Sizes the popup to its contents and shows it under `owner`.
void ShowPopupBelow(QFrame* popup, QWidget* owner);

}  // namespace pictavo::ribbon
