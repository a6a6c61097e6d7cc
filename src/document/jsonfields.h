#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QRgb>
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "model/geometry.h"

namespace pictavo {

// Bounds of positions and lengths in window pixels and of angles in degrees: far beyond any
// real collage (whose window has at most 30000 pixels a side), and small enough that nothing
// computed from them later overflows.
inline constexpr int kMaxJsonPosition = 1000000;
inline constexpr double kMaxJsonAngle = 36000;

// Writing: colours as "#AARRGGBB", rectangles and points as arrays of numbers.
QString ColorToJson(QRgb color);
QJsonArray EdgeRectToJson(const EdgeRect& rect);
QJsonArray FloatRectToJson(const FloatRect& rect);
QJsonArray RectToJson(const QRect& rect);

// Reads the fields of one JSON object strictly: a missing key or a value of the wrong type is
// an error naming the key's place in the document (such as "grid.photos[3].frame"); numbers are
// clamped to the range given; unknown keys are ignored. After the first error every read
// returns a default value and the error stays the first one, so a caller reads all its fields
// and checks once.
class JsonFields {
 public:
  // `where` is the object's place in the document, empty for the top level.
  JsonFields(const QJsonObject& object, QString where, QString& error);

  bool Ok() const { return error_.isEmpty(); }
  // The place of `key` in the document, for messages about its value.
  QString Where(const QString& key) const;
  // Records an error about `key` unless one is recorded already.
  void Fail(const QString& key, const QString& problem);

  bool Has(const char* key) const { return object_.contains(QLatin1String(key)); }
  int Int(const char* key, int min, int max);
  double Double(const char* key, double min, double max);
  bool Bool(const char* key);
  QString String(const char* key);
  QRgb Color(const char* key);
  QJsonObject Object(const char* key);
  // An array of at most `maxLength` values.
  QJsonArray Array(const char* key, qsizetype maxLength);
  // Arrays of exactly N numbers, each clamped.
  template <size_t N>
  std::array<double, N> Doubles(const char* key, double min, double max);
  template <size_t N>
  std::array<int, N> Ints(const char* key, int min, int max);

  EdgeRect Edges(const char* key, int min, int max);
  FloatRect Frame(const char* key, double minCorner, double maxCorner, double maxSide);
  QRect Rect(const char* key, int minCorner, int maxCorner, int maxSide);

 private:
  QJsonValue Value(const char* key, QJsonValue::Type type, const char* typeName);

  QJsonObject object_;
  QString where_;
  QString& error_;
};

// Clamps a JSON number to [min, max]; not-a-number gives min.
double ClampNumber(double value, double min, double max);

// The place of element `i` of the array at `where`, such as "grid.photos[3]".
QString ElementPlace(const QString& where, qsizetype i);

// Reads every element of `array`, which must be an object, with `read(JsonFields&)`, which
// gives a std::unique_ptr of the item. Stops at the first error, which it leaves in `error`.
template <typename Read>
auto ItemsFromJson(const QJsonArray& array, const QString& where, QString& error, Read read) {
  std::vector<decltype(read(std::declval<JsonFields&>()))> items;
  for (qsizetype i = 0; i < array.size() && error.isEmpty(); ++i) {
    if (!array[i].isObject()) {
      error = QStringLiteral("\"%1\" must be an object").arg(ElementPlace(where, i));
      break;
    }
    JsonFields fields(array[i].toObject(), ElementPlace(where, i), error);
    auto item = read(fields);
    if (fields.Ok()) items.push_back(std::move(item));
  }
  return items;
}

template <size_t N>
std::array<double, N> JsonFields::Doubles(const char* key, double min, double max) {
  std::array<double, N> values{};
  const QJsonArray array = Value(key, QJsonValue::Array, "an array").toArray();
  if (!Ok()) return values;
  if (static_cast<size_t>(array.size()) != N) {
    Fail(QLatin1String(key), QStringLiteral("must hold %1 numbers").arg(N));
    return values;
  }
  for (size_t i = 0; i < N; ++i) {
    const QJsonValue value = array[static_cast<qsizetype>(i)];
    if (!value.isDouble()) {
      Fail(QLatin1String(key), QStringLiteral("must hold %1 numbers").arg(N));
      return values;
    }
    values[i] = ClampNumber(value.toDouble(), min, max);
  }
  return values;
}

template <size_t N>
std::array<int, N> JsonFields::Ints(const char* key, int min, int max) {
  const std::array<double, N> numbers = Doubles<N>(key, min, max);
  std::array<int, N> values{};
  for (size_t i = 0; i < N; ++i) values[i] = static_cast<int>(numbers[i]);
  return values;
}

}  // namespace pictavo
