#pragma once

#include <QJsonArray>
#include <QString>

#include "document/collage.h"

namespace pictavo {

// The most photo items one style may hold: a Grid of 100 x 100 cells.
inline constexpr qsizetype kMaxPhotoItems = 100 * 100;
// The most nodes of a split tree: a tree of n leaves has 2n - 1 nodes.
inline constexpr qsizetype kMaxSplitNodes = 2 * kMaxPhotoItems;
// How deep a split tree may be; a real one stays far below, since a cell needs 10 pixels to be
// cut, and the tree's layout recurses this deep.
inline constexpr int kMaxSplitDepth = 4096;

// A photo item: frame, angles, photo file, reduced-image size, crop and mapping. The decoded
// image is not written; the item's path names its file.
QJsonArray PhotosToJson(const PhotoList& photos);
// Reads the items written by PhotosToJson; `where` names the array in messages. On a bad item
// sets `error` and returns what was read so far.
PhotoList PhotosFromJson(const QJsonArray& array, const QString& where, QString& error);

// The Classic split tree: nodes by position, links as positions (-1 for none), the photo of a
// leaf as its position in `photos`.
QJsonArray SplitNodesToJson(const Collage& collage);
// Reads the nodes into `collage` (whose Classic photos are read already) and checks that they
// form one tree from `root` whose leaves show every Classic photo exactly once; a tree without
// nodes is accepted only for a Classic list without photos. Sets `error` otherwise.
void SplitTreeFromJson(const QJsonArray& nodes, int root, Collage& collage, QString& error);

}  // namespace pictavo
