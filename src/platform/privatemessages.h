#pragma once

#include <QEvent>
#include <QRect>
#include <QString>

#include <utility>

namespace pictavo {

// The program's private window messages, as event types that keep the message numbers.
// Sending one (QCoreApplication::sendEvent) runs it at once; posting it (postEvent) runs it
// after the events already queued, as a posted window message would.
inline constexpr QEvent::Type WM_BUTTON_CLICKED = static_cast<QEvent::Type>(3028);
inline constexpr QEvent::Type WM_CLASSIC_CELLS_CHANGED = static_cast<QEvent::Type>(3036);
inline constexpr QEvent::Type WM_PHOTOS_DROPPED = static_cast<QEvent::Type>(3037);
inline constexpr QEvent::Type WM_CANVAS_REFIT = static_cast<QEvent::Type>(3038);
inline constexpr QEvent::Type WM_CANVAS_REPAINT = static_cast<QEvent::Type>(3104);

// A part of the canvas to repaint, with the room its photos' shadows take, sent by the
// split-line overlay while the line moves and posted when it is let go.
class CanvasRepaintEvent : public QEvent {
 public:
  explicit CanvasRepaintEvent(const QRect& repaintArea)
      : QEvent(WM_CANVAS_REPAINT), area(repaintArea) {}

  const QRect area;
};

// Photos arriving on the canvas in one of the path-list text forms, posted by a drop.
class PhotosDroppedEvent : public QEvent {
 public:
  explicit PhotosDroppedEvent(QString droppedText)
      : QEvent(WM_PHOTOS_DROPPED), text(std::move(droppedText)) {}

  const QString text;
};

// A skinned button was clicked; sent to the button's parent with the button's control id.
class ButtonClickedEvent : public QEvent {
 public:
  explicit ButtonClickedEvent(int buttonId) : QEvent(WM_BUTTON_CLICKED), controlId(buttonId) {}

  const int controlId;
};

// A Classic cell was added by a split or removed by a merge, sent by the canvas to its view
// before it changes its count.
class ClassicCellsChangedEvent : public QEvent {
 public:
  ClassicCellsChangedEvent(bool cellAdded, bool cellRemoved)
      : QEvent(WM_CLASSIC_CELLS_CHANGED), added(cellAdded), removed(cellRemoved) {}

  const bool added;
  const bool removed;
};

}  // namespace pictavo
