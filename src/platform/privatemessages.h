#pragma once

#include <QEvent>

namespace pictavo {

// The program's private window messages, as event types that keep the message numbers.
// Sending one (QCoreApplication::sendEvent) runs it at once; posting it (postEvent) runs it
// after the events already queued, as a posted window message would.
inline constexpr QEvent::Type WM_CANVAS_REFIT = static_cast<QEvent::Type>(3038);

}  // namespace pictavo
