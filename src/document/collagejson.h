#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "document/collage.h"

namespace pictavo {

// The whole collage as JSON: window and page sizes, page settings, decoration, the shape
// parameters and, for each of the three styles, its layout area, photo items and captions
// (Classic also its split tree). Everything needed to draw the collage again exactly, except
// the decoded photos, which the items' paths name. Also gives the page size the settings come
// to at the time of writing ("page.width", "page.height"), which reading ignores.
QJsonObject CollageToJson(const Collage& collage);

// Reads what CollageToJson writes. Strict about structure: a missing key, a value of the wrong
// type, a link out of range or a broken split tree gives nothing and sets `error` to a phrase
// naming the place (such as "\"grid.photos[2].frame\" must hold 4 numbers"). Numbers are
// clamped to their legal ranges; unknown keys are ignored. The items have no decoded images.
std::optional<Collage> CollageFromJson(const QJsonObject& json, QString& error);

// The page size a document gives in "page.width" and "page.height", or an invalid size.
QSize PageSizeInJson(const QJsonObject& json);

}  // namespace pictavo
