#pragma once

#include "platform/wallpaperportal.h"

#include <QProcessEnvironment>
#include <QString>

#include <functional>

namespace pictavo {

// What setting the wallpaper did.
struct WallpaperResult {
  bool ok = false;
  QString method;  // when ok: the way it was set, e.g. "the desktop portal", "GNOME (gsettings)"
  QString error;   // when !ok: what went wrong and what the user can do instead
};

using WallpaperPortal = std::function<PortalAnswer(const QString& imagePath)>;

// Makes an image file the desktop wallpaper: through the desktop portal when one answers, else
// through the running desktop's own settings (GNOME, Cinnamon, MATE, Xfce, KDE Plasma, LXQt,
// LXDE, told by XDG_CURRENT_DESKTOP), else, on a desktop it does not know, with feh. Helper
// programs are found on the environment's PATH and get their arguments as a list. The
// wallpaper's display style (centred, zoomed...) is left as the desktop has it.
class WallpaperSetter {
 public:
  explicit WallpaperSetter(
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
      WallpaperPortal portal = SetWallpaperThroughPortal);

  WallpaperResult Set(const QString& imagePath) const;

 private:
  QProcessEnvironment environment_;
  WallpaperPortal portal_;
};

}  // namespace pictavo
