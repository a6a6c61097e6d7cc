#pragma once

#include "document/collage.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace pictavo {

// How far the search for missing photos goes, so a large tree (a whole disk) ends quickly.
struct PhotoSearchLimits {
  int maxDepth = 6;        // subfolder levels below the chosen folder
  int maxFolders = 3000;   // folders read in all
  int maxEntries = 300000; // files and folders looked at in all
};

// For each path of `missing`, a file of the same name in `folder` or its subfolders: the one
// nearest to `folder` (then the first in name order). Paths not found are left out. Links to
// folders are not followed, so a loop of links cannot trap the search.
QHash<QString, QString> FindPhotosByName(const QStringList& missing, const QString& folder,
                                         const PhotoSearchLimits& limits = {});

// Every photo item of every style, and the background image, whose path is a key of `found`
// gets the new path and its reduced image; frame and crop stay as they are. Returns how many
// paths were changed.
int RelinkPhotos(Collage& collage, const QHash<QString, QString>& found);

}  // namespace pictavo
