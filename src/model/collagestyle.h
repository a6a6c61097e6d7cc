#pragma once

namespace pictavo {

// The most photos the Classic and Free styles hold.
inline constexpr int kMaxPhotoCount = 100;

// The layout style of the page; codes 3 and 4 are not styles.
enum class CollageStyle : int { Grid = 0, Classic = 1, Free = 2, None = 5 };

// What a layout operation is asked to do.
enum class LayoutMode : int {
  Build = 1,         // the style has just been entered
  Relayout = 2,      // the content area, margins or spacing changed; photos stay
  CountChanged = 3,  // the number of items changed
  Reshape = 4,       // Free only: arrange the items in the Circular or Heart shape
};

}  // namespace pictavo
