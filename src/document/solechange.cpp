#include "document/solechange.h"

#include "document/photojson.h"
#include "document/textjson.h"

#include <QJsonArray>

namespace pictavo {
namespace {

// The position of the only entry in which two lists of the same length differ; -1 when none
// or several do, or the lengths differ.
int SoleDifference(const QJsonArray& before, const QJsonArray& after) {
  if (before.size() != after.size()) return -1;
  int found = -1;
  for (qsizetype i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    if (found != -1) return -1;
    found = static_cast<int>(i);
  }
  return found;
}

}  // namespace

SoleChange FindSoleChange(const Collage& before, const Collage& after) {
  if (before.style != after.style) return {};
  const QJsonArray textsBefore = TextsToJson(before.TextsOf(before.style));
  const QJsonArray textsAfter = TextsToJson(after.TextsOf(after.style));
  const bool textsSame = textsBefore == textsAfter;
  if (after.style == CollageStyle::Free) {
    const QJsonArray photosBefore = PhotosToJson(before.freePhotos);
    const QJsonArray photosAfter = PhotosToJson(after.freePhotos);
    if (photosBefore != photosAfter) {
      const int index = textsSame ? SoleDifference(photosBefore, photosAfter) : -1;
      return index == -1 ? SoleChange{} : SoleChange{SoleChange::Item::FreePhoto, index};
    }
  } else if (PhotosToJson(before.PhotosOf(before.style)) != PhotosToJson(after.PhotosOf(after.style))) {
    return {};
  }
  const int index = SoleDifference(textsBefore, textsAfter);
  return index == -1 ? SoleChange{} : SoleChange{SoleChange::Item::Caption, index};
}

}  // namespace pictavo
