#include "render/previewpagerect.h"

namespace pictavo {

EdgeRect PreviewPageRect(QSize client, QSize page) {
  if (page.width() <= 0 || page.height() <= 0 || client.width() <= 0 || client.height() <= 0) {
    return {};
  }
  const double ratio = static_cast<double>(page.height()) / page.width();
  // The height grows with the width, so the widest fitting width is the first one found
  // counting down from the window's width.
  int width = client.width();
  while (width > 0 && Trunc(width * ratio) > client.height()) --width;
  const int height = Trunc(width * ratio);
  const int left = (client.width() - width) / 2;
  const int top = (client.height() - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace pictavo
