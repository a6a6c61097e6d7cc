#pragma once

#include "model/geometry.h"

#include <QSize>

namespace pictavo {

// Where the full-screen preview draws a page of `page` pixels in a window of `client` pixels:
// the widest page of the page's shape whose truncated height fits, centred. Empty when the
// page has no width or height.
EdgeRect PreviewPageRect(QSize client, QSize page);

}  // namespace pictavo
