#pragma once

#include <QString>

namespace pictavo {

// The answer of the XDG desktop portal to a request to set the wallpaper.
enum class PortalAnswer {
  Set,          // the wallpaper now shows the picture
  Refused,      // the user (or the desktop's policy) said no
  Unavailable,  // no portal answered, or it could not do it
};

// Asks the desktop portal on the session bus (org.freedesktop.portal.Wallpaper) to show the
// picture at `imagePath` on the desktop background, and waits for its answer. The portal may
// ask the user first; input to this program's windows waits meanwhile.
PortalAnswer SetWallpaperThroughPortal(const QString& imagePath);

}  // namespace pictavo
