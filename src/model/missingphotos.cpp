/*
 * Finds moved photo files by name under a chosen folder and points the collage at them.
 * FindPhotosByName searches breadth first within limits on folders read, entries seen and depth,
 * and maps each missing path to the first file of the same name it meets. RelinkPhotos then
 * rewrites the matching paths in all three item lists and the background path, and counts the
 * changes.
 */
#include "model/missingphotos.h"

#include "model/reducedimagecache.h"

#include <QDir>
#include <QFileInfo>

#include <deque>
#include <utility>

namespace pictavo {

QHash<QString, QString> FindPhotosByName(const QStringList& missing, const QString& folder,
                                         const PhotoSearchLimits& limits) {
  // The missing paths by file name: two folders may have held photos of the same name.
  QHash<QString, QStringList> wanted;
  // Missing paths that share a file name all map to the one file found.
  for (const QString& path : missing) wanted[QFileInfo(path).fileName()].append(path);
  // Paths with no file name part, such as an empty path, are dropped so they can never match.
  wanted.remove(QString());

  QHash<QString, QString> found;
  std::deque<std::pair<QString, int>> folders{{folder, 0}};
  int foldersRead = 0;
  int entriesSeen = 0;
  // Breadth first, so the copy nearest to the chosen folder wins.
  while (!folders.empty() && !wanted.isEmpty() && foldersRead < limits.maxFolders &&
         entriesSeen < limits.maxEntries) {
    // The limits are checked only before each folder, so a folder is read in full even if it
    // passes maxEntries; with 90 entries seen and a limit of 100, a folder of 50 files is still
    // scanned.
    const auto [path, depth] = folders.front();
    folders.pop_front();
    ++foldersRead;
    const QDir dir(path);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    entriesSeen += static_cast<int>(files.size());
    for (const QFileInfo& file : files) {
      const auto match = wanted.find(file.fileName());
      if (match == wanted.end()) continue;
      for (const QString& missingPath : *match) found.insert(missingPath, file.absoluteFilePath());
      // Erased so that a deeper copy cannot replace the match; the search stops once every name is
      // found.
      wanted.erase(match);
    }
    // A folder at maxDepth is read but not descended into; the chosen folder is depth 0.
    if (depth >= limits.maxDepth) continue;
    const QFileInfoList subfolders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden,
                          QDir::Name);
    entriesSeen += static_cast<int>(subfolders.size());
    for (const QFileInfo& subfolder : subfolders) {
      folders.emplace_back(subfolder.absoluteFilePath(), depth + 1);
    }
  }
  return found;
}

int RelinkPhotos(Collage& collage, const QHash<QString, QString>& found) {
  int changed = 0;
  for (PhotoList* list : {&collage.gridPhotos, &collage.classicPhotos, &collage.freePhotos}) {
    for (const std::unique_ptr<CImgRect>& item : *list) {
      const auto match = found.find(item->path);
      if (match == found.end()) continue;
      // Only the path and the image change here; the fit and the cached rendering keep their
      // previous values.
      item->path = *match;
      item->image = ReducedImageCache::Instance().Acquire(item->path);
      ++changed;
    }
  }
  const auto background = found.find(collage.backgroundImagePath);
  // An empty background path is never relinked, even if an empty key were found.
  if (!collage.backgroundImagePath.isEmpty() && background != found.end()) {
    collage.backgroundImagePath = *background;
    ++changed;
  }
  return changed;
}

}  // namespace pictavo
