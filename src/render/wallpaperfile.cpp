/*
 * Writes the page as a BMP into a fixed sub-folder of a chosen folder, making that folder chain
 * when it is missing. Every failure returns ok false with a translated sentence saying what went
 * wrong and what to try. On success the result carries the written path.
 */
#include "render/wallpaperfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pictavo {
namespace {

// Translations are looked up under the "Wallpaper" context.
QString Tr(const char* text) { return QCoreApplication::translate("Wallpaper", text); }

}  // namespace

QString WallpaperFilePath(const QString& folder) {
  // The folder is made absolute first, so a relative folder still yields an absolute path.
  const QDir sub(QDir(QFileInfo(folder).absoluteFilePath())
                     .filePath(QString::fromUtf8(kWallpaperFolderName)));
  return sub.filePath(QString::fromUtf8(kWallpaperFileName));
}

QString DefaultWallpaperFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return pictures.isEmpty() ? QDir::homePath() : pictures;
}

WallpaperFile WriteWallpaperFile(Canvas& canvas, const QString& folder, LongWork& work) {
  // A folder name of only spaces counts as no folder.
  if (folder.trimmed().isEmpty()) {
    return {false, {}, Tr("No folder was given for the wallpaper picture. Choose a folder with "
                          "Browse...")};
  }
  // The chosen folder is made too when missing: the Pictures folder need not exist yet on a
  // new account.
  const QString path = WallpaperFilePath(folder);
  const QString subFolder = QFileInfo(path).absolutePath();
  // mkpath also makes the chosen folder itself, and any folder above it, when they are missing.
  if (!QFileInfo(subFolder).isDir() && !QDir().mkpath(subFolder)) {
    return {false, {}, Tr("The folder %1 cannot be made. Choose a folder you can write to.")
                           .arg(subFolder)};
  }
  const ImageWriteResult written = canvas.SaveAsImage(path, QStringLiteral("bmp"), 1, work);
  if (!written.ok) {
    // The writer's own error sentence is kept, and advice is added after it.
    return {false, {}, written.error + QLatin1Char(' ') +
                           Tr("Choose a folder you can write to, or a smaller page size.")};
  }
  return {true, path, {}};
}

}  // namespace pictavo
