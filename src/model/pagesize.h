#pragma once

#include <QSize>
#include <QString>

#include <array>

namespace pictavo {

// The page-size presets of the size combo: 0 is the screen, 1 the custom size, 2..22 fixed sizes.
struct PageSizePreset {
  int width;   // 0 for the screen and custom presets, which take their size elsewhere
  int height;
  const char* label;
};

inline constexpr int kScreenPreset = 0;
inline constexpr int kCustomPreset = 1;
inline constexpr int kPageSizePresetCount = 23;
// The largest side of a custom page, in pixels.
inline constexpr int kMaxPageSide = 30000;
// The window the layout works in is drawn at its size on every paint; like the page it is
// capped, but well below it: an editor window on the largest screens has 8K pixels across.
inline constexpr qint64 kMaxWindowPixels = qint64(8192) * 8192;

const std::array<PageSizePreset, kPageSizePresetCount>& PageSizePresets();

// The page size of a preset; 0 x 0 for a preset outside the table.
QSize PageSizeOf(int preset, QSize screenSize, QSize customSize);

// The pixel size of the primary screen (the "Desktop Wallpaper" page).
QSize PrimaryScreenPixelSize();

}  // namespace pictavo
