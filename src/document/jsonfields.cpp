/*
 * Writes colours and rectangles as JSON values and reads typed fields back through JsonFields.
 * Every typed read goes through Value, which checks that the key is present and has the right
 * type; on failure it records the first error through Fail and returns a default. Number reads
 * then clamp through ClampNumber. The rectangle reads (Edges, Frame, Rect) build on the Ints and
 * Doubles templates, so a bad array fails once under its own key. The error string belongs to the
 * caller and is shared by reference, so once it is set every later read on any reader that shares
 * it returns a default.
 */
#include "document/jsonfields.h"

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace pictavo {

// HexArgb puts alpha first, giving the "#AARRGGBB" form that Color reads back.
QString ColorToJson(QRgb color) { return QColor::fromRgba(color).name(QColor::HexArgb); }

QJsonArray EdgeRectToJson(const EdgeRect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// A float widens to a double exactly, and QJsonDocument writes doubles so that they read back
// to the same value: the frames round-trip bit for bit.
QJsonArray FloatRectToJson(const FloatRect& rect) {
  return {double(rect.x), double(rect.y), double(rect.width), double(rect.height)};
}

QJsonArray RectToJson(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

double ClampNumber(double value, double min, double max) {
  // std::clamp passes NaN through unchanged because every comparison with it is false, so NaN is
  // mapped to min first.
  if (std::isnan(value)) return min;
  return std::clamp(value, min, max);
}

QString ElementPlace(const QString& where, qsizetype i) {
  return QStringLiteral("%1[%2]").arg(where).arg(i);
}

JsonFields::JsonFields(const QJsonObject& object, QString where, QString& error)
    : object_(object), where_(std::move(where)), error_(error) {}

QString JsonFields::Where(const QString& key) const {
  // For example, where "grid.photos[3]" and key "frame" give "grid.photos[3].frame".
  return where_.isEmpty() ? key : where_ + QLatin1Char('.') + key;
}

void JsonFields::Fail(const QString& key, const QString& problem) {
  // Only the first error is kept, so messages from reads that follow a failure never replace it.
  if (error_.isEmpty()) error_ = QStringLiteral("\"%1\" %2").arg(Where(key), problem);
}

QJsonValue JsonFields::Value(const char* key, QJsonValue::Type type, const char* typeName) {
  // Once an error is recorded the lookup is skipped, so this read adds no second message.
  if (!Ok()) return {};
  const auto found = object_.constFind(QLatin1String(key));
  if (found == object_.constEnd()) {
    Fail(QLatin1String(key), QStringLiteral("is missing"));
    return {};
  }
  if (found->type() != type) {
    Fail(QLatin1String(key), QStringLiteral("must be %1").arg(QLatin1String(typeName)));
    return {};
  }
  return *found;
}

int JsonFields::Int(const char* key, int min, int max) {
  const QJsonValue value = Value(key, QJsonValue::Double, "a number");
  // On failure the result is min, not zero, so it still lies in the caller's range.
  if (!Ok()) return min;
  // The clamp keeps the value inside int range before the cast, which truncates toward zero: 2.9
  // becomes 2 and -2.9 becomes -2.
  return static_cast<int>(ClampNumber(value.toDouble(), min, max));
}

double JsonFields::Double(const char* key, double min, double max) {
  const QJsonValue value = Value(key, QJsonValue::Double, "a number");
  if (!Ok()) return min;
  return ClampNumber(value.toDouble(), min, max);
}

bool JsonFields::Bool(const char* key) {
  // A default QJsonValue converts to false, so a failed read gives false.
  return Value(key, QJsonValue::Bool, "true or false").toBool();
}

QString JsonFields::String(const char* key) {
  return Value(key, QJsonValue::String, "a string").toString();
}

QRgb JsonFields::Color(const char* key) {
  // The static pattern is built once and shared by every call.
  static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{8}$"));
  const QString text = String(key);
  if (!Ok()) return 0;
  if (!pattern.match(text).hasMatch()) {
    Fail(QLatin1String(key), QStringLiteral("must be a colour written #AARRGGBB"));
    return 0;
  }
  // The pattern admits exactly eight hex digits, which always fit in 32 bits; for example
  // "#80FF0000" gives 0x80FF0000.
  return text.mid(1).toUInt(nullptr, 16);
}

QJsonObject JsonFields::Object(const char* key) {
  return Value(key, QJsonValue::Object, "an object").toObject();
}

QJsonArray JsonFields::Array(const char* key, qsizetype maxLength) {
  const QJsonArray array = Value(key, QJsonValue::Array, "an array").toArray();
  // The Ok test keeps a failed type check from being reported a second time as a length problem.
  if (Ok() && array.size() > maxLength) {
    Fail(QLatin1String(key),
         QStringLiteral("has %1 entries; at most %2 are allowed").arg(array.size()).arg(maxLength));
    return {};
  }
  return array;
}

EdgeRect JsonFields::Edges(const char* key, int min, int max) {
  const std::array<int, 4> v = Ints<4>(key, min, max);
  return {v[0], v[1], v[2], v[3]};
}

FloatRect JsonFields::Frame(const char* key, double minCorner, double maxCorner, double maxSide) {
  // All four numbers are first clamped to the corner range; the lambda then clamps the two sides
  // again to [0, maxSide], so a negative width becomes 0.
  const std::array<double, 4> v = Doubles<4>(key, minCorner, maxCorner);
  const auto side = [maxSide](double value) {
    return static_cast<float>(ClampNumber(value, 0, maxSide));
  };
  return {static_cast<float>(v[0]), static_cast<float>(v[1]), side(v[2]), side(v[3])};
}

QRect JsonFields::Rect(const char* key, int minCorner, int maxCorner, int maxSide) {
  const std::array<int, 4> v = Ints<4>(key, minCorner, maxCorner);
  // A width of -5 becomes 0, and one above maxSide becomes maxSide; the corner clamp has already
  // been applied to all four values.
  return QRect(v[0], v[1], std::clamp(v[2], 0, maxSide), std::clamp(v[3], 0, maxSide));
}

}  // namespace pictavo
