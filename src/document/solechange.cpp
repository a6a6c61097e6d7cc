#include "document/solechange.h"

#include "document/photojson.h"
#include "document/textjson.h"

#include <QJsonArray>
#include <QJsonObject>

namespace pictavo {
namespace {

// An item as it is apart from its place in the list, which an item added before it changes.
QJsonValue ApartFromPlace(const QJsonValue& item) {
  QJsonObject fields = item.toObject();
  fields.remove(QStringLiteral("index"));
  return fields;
}

// The position of the only entry of `after` that differs from `before`: one changed in place,
// or one that `after` has in addition (a deleted item restored, an added one back); -1 when
// none or several differ, or an entry went.
int SoleDifference(const QJsonArray& before, const QJsonArray& after) {
  if (after.size() == before.size() + 1) {
    qsizetype added = 0;
    const auto same = [](const QJsonValue& a, const QJsonValue& b) {
      return ApartFromPlace(a) == ApartFromPlace(b);
    };
    while (added < before.size() && same(before[added], after[added])) ++added;
    for (qsizetype i = added; i < before.size(); ++i) {
      if (!same(before[i], after[i + 1])) return -1;
    }
    return static_cast<int>(added);
  }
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
