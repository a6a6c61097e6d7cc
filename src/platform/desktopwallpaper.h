#pragma once

#include "platform/programrunner.h"

#include <QString>

#include <functional>
#include <vector>

namespace pictavo {

// One way of setting the wallpaper with a helper program.
struct WallpaperMethod {
  QString label;    // how the status line names it, e.g. "GNOME (gsettings)"
  QString program;  // the helper it needs on the PATH
  std::function<ProgramOutcome(const ProgramRunner& runner, const QString& imagePath)> apply;
};

// The ways to set the wallpaper on the desktop named by `currentDesktop` (the colon-separated
// names of XDG_CURRENT_DESKTOP, in any letter case), best first. A desktop Pictavo does not
// know gets the setter that draws on a plain X screen (feh); a known desktop never does, since
// its own background would cover it.
std::vector<WallpaperMethod> WallpaperMethodsFor(const QString& currentDesktop);

}  // namespace pictavo
