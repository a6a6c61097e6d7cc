#pragma once

#include <QJsonArray>
#include <QString>

#include "text/textpanel.h"

namespace pictavo {

// The most captions one style may hold.
inline constexpr qsizetype kMaxTextItems = 1000;

// The captions of one style in drawing order: text, box, angle, font and look.
QJsonArray TextsToJson(const TextList& texts);
// Reads the captions written by TextsToJson; `where` names the array in messages. On a bad
// caption sets `error`.
TextList TextsFromJson(const QJsonArray& array, const QString& where, QString& error);

}  // namespace pictavo
