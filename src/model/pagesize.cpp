/*
 * Holds the fixed page-size table and the lookup from a preset number to a size. The screen and
 * custom presets carry 0 x 0 in the table, and PageSizeOf takes their sizes from its arguments
 * instead.
 */
#include "model/pagesize.h"

#include <QGuiApplication>
#include <QScreen>

namespace pictavo {

const std::array<PageSizePreset, kPageSizePresetCount>& PageSizePresets() {
  // Built once, on the first call. The position of an entry in the array is its preset number.
  static const std::array<PageSizePreset, kPageSizePresetCount> presets{{
      {0, 0, "Desktop Wallpaper"},
      {0, 0, "Customize"},
      {1600, 1600, "1600 x 1600 (1:1)"},
      {2400, 2400, "2400 x 2400 (1:1)"},
      {3600, 3600, "3600 x 3600 (1:1)"},
      {720, 480, "720 x 480 (3:2)"},
      {1080, 720, "1080 x 720 (3:2)"},
      {2400, 1600, "2400 x 1600 (3:2)"},
      {3600, 2400, "3600 x 2400 (3:2)"},
      {800, 600, "800 x 600 (4:3)"},
      {1024, 768, "1024 x 768 (4:3)"},
      {1600, 1200, "1600 x 1200 (4:3)"},
      {2400, 1800, "2400 x 1800 (4:3)"},
      {3200, 2400, "3200 x 2400 (4:3)"},
      {1000, 800, "1000 x 800 (5:4)"},
      {2000, 1600, "2000 x 1600 (5:4)"},
      {3000, 2400, "3000 x 2400 (5:4)"},
      {1600, 900, "1600 x 900 (16:9)"},
      {1920, 1080, "1920 x 1080 (16:9)"},
      {3200, 1800, "3200 x 1800 (16:9)"},
      {1280, 800, "1280 x 800 (16:10)"},
      {2048, 1280, "2048 x 1280 (16:10)"},
      {2480, 3508, "2480 x 3508 (A4 DPI:300)"},
  }};
  return presets;
}

// The screen and custom presets are checked before the range test, so their sizes come from the
// arguments and never from the table.
QSize PageSizeOf(int preset, QSize screenSize, QSize customSize) {
  if (preset == kScreenPreset) return screenSize;
  if (preset == kCustomPreset) return customSize;
  if (preset < 0 || preset >= kPageSizePresetCount) return {0, 0};
  const PageSizePreset& entry = PageSizePresets()[static_cast<size_t>(preset)];
  return {entry.width, entry.height};
}

QSize PrimaryScreenPixelSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0};
  // QScreen::size is in device-independent pixels, so it is multiplied by the pixel ratio: 1440 x
  // 900 at a ratio of 2 gives 2880 x 1800.
  return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

}  // namespace pictavo
