#pragma once

#include <QMouseEvent>

namespace pictavo {

// The buttons and keys held during a mouse event as one word, so that gestures can ask for
// an exact combination: the left button alone is not the left button with Shift.
inline constexpr int kLeftButtonKey = 1;
inline constexpr int kRightButtonKey = 2;
inline constexpr int kShiftKey = 4;
inline constexpr int kControlKey = 8;
inline constexpr int kMiddleButtonKey = 16;

inline int MouseKeyState(const QMouseEvent& event) {
  int keys = 0;
  if (event.buttons() & Qt::LeftButton) keys |= kLeftButtonKey;
  if (event.buttons() & Qt::RightButton) keys |= kRightButtonKey;
  if (event.buttons() & Qt::MiddleButton) keys |= kMiddleButtonKey;
  if (event.modifiers() & Qt::ShiftModifier) keys |= kShiftKey;
  if (event.modifiers() & Qt::ControlModifier) keys |= kControlKey;
  return keys;
}

}  // namespace pictavo
