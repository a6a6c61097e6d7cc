#pragma once

#include "model/canvas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace testsupport {

// What runs between choosing a menu item and the menu's return: nothing, or the events the
// choice set going (as when another timer of the window is due at that moment).
enum class AfterChoice { Return, ProcessEvents };

// Right-clicks the canvas at `point` and answers the popup menu, if one comes: chooses the
// action carrying `command`, or closes the menu for 0. Returns whether a menu was shown.
inline bool RightClickAndChoose(pictavo::Canvas& canvas, QPoint point, int command,
                                AfterChoice after = AfterChoice::Return) {
  bool shown = false;
  QTimer::singleShot(0, [&shown, command, after] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    shown = true;
    for (QAction* action : menu->actions()) {
      if (action->data().toInt() == command) {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        if (after == AfterChoice::ProcessEvents) QCoreApplication::processEvents();
        return;
      }
    }
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, canvas.mapToGlobal(point));
  QApplication::sendEvent(&canvas, &event);
  // Without a menu the answer is still due: it runs here, while `shown` lives.
  QCoreApplication::processEvents();
  return shown;
}

}  // namespace testsupport
