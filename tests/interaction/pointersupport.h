#pragma once

#include "model/canvas.h"
#include "support/canvasfixture.h"

#include <QApplication>
#include <QMouseEvent>

#include <vector>

// Mouse events delivered to a widget as the window system delivers them there (an event the
// widget ignores goes on to its parents), and small pages to try gestures on.
namespace pointertest {

inline void Mouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
                  Qt::MouseButtons buttons, Qt::KeyboardModifiers keys = {}) {
  QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), button, buttons,
                    keys);
  QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, QPoint point, Qt::KeyboardModifiers keys = {}) {
  Mouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, keys);
}

inline void Move(QWidget* widget, QPoint point, Qt::MouseButtons buttons = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = {}) {
  Mouse(widget, QEvent::MouseMove, point, Qt::NoButton, buttons, keys);
}

inline void Release(QWidget* widget, QPoint point) {
  Mouse(widget, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

inline void DoubleClick(QWidget* widget, QPoint point) {
  Mouse(widget, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
}

inline QPoint Centre(const pictavo::FloatRect& r) {
  return QPoint(int(r.x + r.width / 2), int(r.y + r.height / 2));
}

inline QPoint Centre(const QRect& r) {
  return QPoint(r.x() + r.width() / 2, r.y() + r.height() / 2);
}

// A Free page of untilted items with the given frames, each showing a photo of the frame's
// own size when `withPhotos` is set (so fitting the photo keeps the frame).
inline void PlaceFree(testsupport::CanvasFixture& f, const std::vector<pictavo::FloatRect>& frames,
                      bool withPhotos = true) {
  testsupport::EnterFree(*f.canvas, int(frames.size()));
  for (size_t i = 0; i < frames.size(); ++i) {
    pictavo::CImgRect& item = *f.canvas->collage.freePhotos.at(i);
    item.frame = frames[i];
    item.frameAngle = 0;
    if (withPhotos) {
      item.SetImage(
          f.Photo(QStringLiteral("free%1.png").arg(i), int(frames[i].width), int(frames[i].height)),
          pictavo::PhotoDrawContext::ForScreen(f.canvas->collage));
    } else {
      item.SetImage(QString(), pictavo::PhotoDrawContext::ForScreen(f.canvas->collage));
    }
  }
  testsupport::CanvasFixture::ProcessEvents();
}

}  // namespace pointertest
