/*
 * Converts the captions of one style between CTextPanel lists and JSON arrays. Writing turns each
 * panel into one object with fixed key names. Reading goes through JsonFields, which checks each
 * key against the ranges set here, and through ItemsFromJson, which applies TextFromJson to each
 * element. A round trip depends on the keys in TextToJson and TextFromJson staying identical.
 */
#include "document/textjson.h"

#include <QJsonObject>

#include "document/jsonfields.h"

namespace pictavo {
namespace {

constexpr double kMaxCoordinate = kMaxJsonPosition;
constexpr double kMaxAngle = kMaxJsonAngle;
// The ribbon's shadow offsets go from 0 to 10 page pixels.
constexpr int kMaxTextShadow = 10;
// A caption longer than this is no caption; it would only slow every paint.
constexpr qsizetype kMaxTextLength = 100000;

// The int style flags are written as JSON bools, with any nonzero flag written as true. Both
// shadow offsets go into one two-element array, dx first.
QJsonObject TextToJson(const CTextPanel& text) {
  return {
      {QStringLiteral("text"), text.text},
      {QStringLiteral("box"), FloatRectToJson(text.box)},
      {QStringLiteral("angle"), text.angle},
      {QStringLiteral("fontName"), text.fontName},
      {QStringLiteral("fontSize"), text.fontSize},
      {QStringLiteral("bold"), text.bold != 0},
      {QStringLiteral("italic"), text.italic != 0},
      {QStringLiteral("underline"), text.underline != 0},
      {QStringLiteral("strikeout"), text.strikeout != 0},
      {QStringLiteral("alignment"), text.alignment},
      {QStringLiteral("textColor"), ColorToJson(text.textColor)},
      {QStringLiteral("backColor"), ColorToJson(text.backColor)},
      {QStringLiteral("backAlpha"), text.backAlpha},
      {QStringLiteral("shadowOffset"), QJsonArray{text.shadowDx, text.shadowDy}},
      {QStringLiteral("textShadowColor"), ColorToJson(text.textShadowColor)},
  };
}

// The length check reports through fields.Fail but does not stop reading, so the remaining fields
// are still read and a filled panel is returned.
std::unique_ptr<CTextPanel> TextFromJson(JsonFields& fields) {
  auto text = std::make_unique<CTextPanel>();
  text->text = fields.String("text");
  if (text->text.size() > kMaxTextLength) {
    fields.Fail(QStringLiteral("text"),
                QStringLiteral("is longer than %1 characters").arg(kMaxTextLength));
  }
  text->box = fields.Frame("box", -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate);
  text->angle = fields.Double("angle", -kMaxAngle, kMaxAngle);
  text->fontName = fields.String("fontName");
  text->fontSize = fields.Int("fontSize", kSmallestFontSize, kLargestFontSize);
  // The flags come back as 1 or 0, so a flag that held any other nonzero value is read back as 1.
  text->bold = fields.Bool("bold") ? 1 : 0;
  text->italic = fields.Bool("italic") ? 1 : 0;
  text->underline = fields.Bool("underline") ? 1 : 0;
  text->strikeout = fields.Bool("strikeout") ? 1 : 0;
  text->alignment = fields.Int("alignment", 0, 2);
  text->textColor = fields.Color("textColor");
  text->backColor = fields.Color("backColor");
  text->backAlpha = fields.Int("backAlpha", 0, 255);
  // Each of the two shadow values is held to 0 through kMaxTextShadow, so a negative offset is out
  // of range.
  const std::array<int, 2> shadow = fields.Ints<2>("shadowOffset", 0, kMaxTextShadow);
  text->shadowDx = shadow[0];
  text->shadowDy = shadow[1];
  text->textShadowColor = fields.Color("textShadowColor");
  return text;
}

}  // namespace

QJsonArray TextsToJson(const TextList& texts) {
  QJsonArray array;
  for (const auto& text : texts) array.append(TextToJson(*text));
  return array;
}

// Each element of the array is read by TextFromJson, called through ItemsFromJson.
TextList TextsFromJson(const QJsonArray& array, const QString& where, QString& error) {
  return ItemsFromJson(array, where, error, TextFromJson);
}

}  // namespace pictavo
