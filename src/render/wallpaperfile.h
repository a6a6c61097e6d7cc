#pragma once

#include "model/canvas.h"

#include <QString>

namespace pictavo {

// The wallpaper picture's place: a fixed folder inside the chosen one, and a fixed name, so
// every run replaces the same file.
inline constexpr char kWallpaperFolderName[] = "Vantrel Photo Pictavo";
inline constexpr char kWallpaperFileName[] = "zozaro.bmp";

// <folder>/Vantrel Photo Pictavo/zozaro.bmp, absolute.
QString WallpaperFilePath(const QString& folder);

// The folder the wallpaper dialog offers first: the user's Pictures folder (the home folder
// when there is none).
QString DefaultWallpaperFolder();

struct WallpaperFile {
  bool ok = false;
  QString path;   // the written picture when ok
  QString error;  // when !ok: what went wrong and what to do, for a message
};

// Writes the page as a BMP into `folder`'s wallpaper sub-folder (made, with the folder itself,
// when missing), quietly. An existing picture is replaced only once the new one is
// complete, so a failed export leaves the desktop's current picture in place.
WallpaperFile WriteWallpaperFile(Canvas& canvas, const QString& folder,
                                 LongWork& work = WaitInPlace());

}  // namespace pictavo
