/*
 * Converts a Collage to and from JSON. Writing assembles one object from small builders, and the
 * Classic entry also gets the split tree and its root index. Reading runs Read* helpers in a fixed
 * order over a JsonFields reader of the top object. Each nested object gets its own JsonFields
 * that shares the same `error` string. Later steps test error.isEmpty() or Ok(), so they skip
 * their work once a failure is recorded. A final check ties the Grid's item count to its rows and
 * columns.
 */
#include "document/collagejson.h"

#include <QJsonArray>

#include "document/jsonfields.h"
#include "document/photojson.h"
#include "document/textjson.h"
#include "model/pagesize.h"

namespace pictavo {
namespace {

// Coordinates and lengths share the bound on positions in JSON.
constexpr int kMaxCoordinate = kMaxJsonPosition;
constexpr double kMaxLength = kMaxJsonPosition;

struct StyleName {
  CollageStyle style;
  const char* name;
};
// One table serves both directions: NameOf maps a style to its name, and ReadStyle maps a name to
// its style.
constexpr StyleName kStyleNames[] = {{CollageStyle::Grid, "grid"},
                                     {CollageStyle::Classic, "classic"},
                                     {CollageStyle::Free, "free"},
                                     {CollageStyle::None, "none"}};

QString NameOf(CollageStyle style) {
  for (const StyleName& entry : kStyleNames) {
    if (entry.style == style) return QLatin1String(entry.name);
  }
  // Reached only for a value missing from the table.
  return QStringLiteral("none");
}

// Heart is checked first, so it wins when both flags are set. Reading sets at most one of them.
QString ShapeName(const Collage& collage) {
  if (collage.heartShape) return QStringLiteral("heart");
  if (collage.circularShape) return QStringLiteral("circular");
  return QStringLiteral("none");
}

QJsonArray Point(const QPoint& p) { return {p.x(), p.y()}; }

QJsonObject StyleToJson(const EdgeRect& area, const PhotoList& photos, const TextList& texts) {
  return {{QStringLiteral("area"), EdgeRectToJson(area)},
          {QStringLiteral("photos"), PhotosToJson(photos)},
          {QStringLiteral("texts"), TextsToJson(texts)}};
}

QJsonObject ShapeParamsToJson(const Collage& c) {
  return {
      {QStringLiteral("circleCenter"), QJsonArray{c.circleCenterX, c.circleCenterY}},
      {QStringLiteral("circleRadius"), c.circleRadius},
      {QStringLiteral("slotSize"), c.slotSize},
      {QStringLiteral("ringCount"), c.ringCount},
      {QStringLiteral("heartCenters"),
       QJsonArray{Point(c.heartLeftCenter), Point(c.heartRightCenter), Point(c.heartLowerCenter)}},
      {QStringLiteral("heartRadius"), c.heartRadius},
      {QStringLiteral("heartSlotSize"), c.heartSlotSize},
  };
}

// Each window side lies in 1..kMaxPageSide, and the area is checked as a 64-bit product so that
// two large sides cannot overflow an int. For example, 20000 × 20000 gives 400,000,000 without
// wrapping.
void ReadWindowAndPage(JsonFields& top, Collage& c, QString& error) {
  JsonFields window(top.Object("window"), QStringLiteral("window"), error);
  c.windowSize = QSize(window.Int("width", 1, kMaxPageSide), window.Int("height", 1, kMaxPageSide));
  // Only checked when both sides read well, so a bad side does not also raise the area failure.
  if (window.Ok() && qint64(c.windowSize.width()) * c.windowSize.height() > kMaxWindowPixels) {
    window.Fail(
        QStringLiteral("width"),
        QStringLiteral("and \"window.height\" give more than %1 pixels").arg(kMaxWindowPixels));
  }
  JsonFields page(top.Object("page"), QStringLiteral("page"), error);
  // "page.width" and "page.height" are not read here; only the settings that produce them are.
  c.pageSizePreset = page.Int("preset", 0, kPageSizePresetCount - 1);
  c.customWidth = page.Int("customWidth", 1, kMaxPageSide);
  c.customHeight = page.Int("customHeight", 1, kMaxPageSide);
}

void ReadStyle(JsonFields& top, Collage& c) {
  const QString name = top.String("style");
  // A missing or mistyped "style" leaves CollageStyle::None and has already failed through top.
  if (!top.Ok()) return;
  for (const StyleName& entry : kStyleNames) {
    if (name == QLatin1String(entry.name)) {
      c.style = entry.style;
      return;
    }
  }
  top.Fail(QStringLiteral("style"), QStringLiteral("must be grid, classic, free or none"));
}

void ReadShape(JsonFields& top, Collage& c, QString& error) {
  const QString shape = top.String("shape");
  if (top.Ok() && shape != QLatin1String("none") && shape != QLatin1String("circular") &&
      shape != QLatin1String("heart")) {
    top.Fail(QStringLiteral("shape"), QStringLiteral("must be none, circular or heart"));
  }
  // An unknown name fails above and also leaves both flags at 0.
  c.circularShape = shape == QLatin1String("circular") ? 1 : 0;
  c.heartShape = shape == QLatin1String("heart") ? 1 : 0;
  JsonFields params(top.Object("shapeParams"), QStringLiteral("shapeParams"), error);
  const std::array<int, 2> center = params.Ints<2>("circleCenter", -kMaxCoordinate, kMaxCoordinate);
  c.circleCenterX = center[0];
  c.circleCenterY = center[1];
  c.circleRadius = params.Double("circleRadius", 0, kMaxLength);
  c.slotSize = params.Double("slotSize", 0, kMaxLength);
  c.ringCount = params.Int("ringCount", 0, kMaxPhotoCount);
  // Up to 3 entries are accepted here; exactly 3 are then required.
  const QJsonArray centers = params.Array("heartCenters", 3);
  if (params.Ok() && centers.size() != 3) {
    params.Fail(QStringLiteral("heartCenters"), QStringLiteral("must hold 3 points"));
  }
  QPoint* const points[] = {&c.heartLeftCenter, &c.heartRightCenter, &c.heartLowerCenter};
  // The loop stops at the first bad point, or at once when an earlier field failed. Coordinates
  // are clamped, then truncated: 12.7 becomes 12.
  for (qsizetype i = 0; i < centers.size() && params.Ok(); ++i) {
    const QJsonArray point = centers[i].toArray();
    if (!centers[i].isArray() || point.size() != 2 || !point[0].isDouble() ||
        !point[1].isDouble()) {
      params.Fail(QStringLiteral("heartCenters"), QStringLiteral("must hold 3 points [x, y]"));
      break;
    }
    *points[i] = QPoint(int(ClampNumber(point[0].toDouble(), -kMaxCoordinate, kMaxCoordinate)),
                        int(ClampNumber(point[1].toDouble(), -kMaxCoordinate, kMaxCoordinate)));
  }
  c.heartRadius = params.Double("heartRadius", 0, kMaxLength);
  c.heartSlotSize = params.Double("heartSlotSize", 0, kMaxLength);
}

void ReadDecoration(JsonFields& top, Collage& c, QString& error) {
  // Spacing and margins are 0..100 each, border width 0..20 and shadow offset −30..30. Flags are
  // stored as 1 or 0.
  const std::array<int, 2> spacing = top.Ints<2>("spacing", 0, 100);
  c.spacingX = spacing[0];
  c.spacingY = spacing[1];
  const std::array<int, 4> margins = top.Ints<4>("margins", 0, 100);
  c.marginLeft = margins[0];
  c.marginTop = margins[1];
  c.marginRight = margins[2];
  c.marginBottom = margins[3];

  JsonFields background(top.Object("background"), QStringLiteral("background"), error);
  c.backgroundColor = background.Color("color");
  c.backgroundImagePath = background.String("imagePath");
  c.backgroundTiled = background.Bool("tiled") ? 1 : 0;
  c.transparentBackground = background.Bool("transparent") ? 1 : 0;

  JsonFields border(top.Object("border"), QStringLiteral("border"), error);
  c.borderOn = border.Bool("on") ? 1 : 0;
  c.borderWidth = border.Int("width", 0, 20);
  c.borderColor = border.Color("color");

  JsonFields shadow(top.Object("shadow"), QStringLiteral("shadow"), error);
  c.shadowOn = shadow.Bool("on") ? 1 : 0;
  const std::array<int, 2> offset = shadow.Ints<2>("offset", -30, 30);
  c.shadowOffsetX = offset[0];
  c.shadowOffsetY = offset[1];
  c.shadowColor = shadow.Color("color");

  c.textBackgroundOn = top.Bool("textBackgroundOn") ? 1 : 0;
  c.textShadowOn = top.Bool("textShadowOn") ? 1 : 0;
}

// One style's area, photos and captions.
void ReadStyleContent(JsonFields& top, const char* name, EdgeRect& area, PhotoList& photos,
                      TextList& texts, QString& error) {
  // `where` prefixes the nested error paths, such as "classic.photos".
  const QString where = QLatin1String(name);
  JsonFields style(top.Object(name), where, error);
  area = style.Edges("area", -kMaxCoordinate, kMaxCoordinate);
  const QJsonArray photoArray = style.Array("photos", kMaxPhotoItems);
  const QJsonArray textArray = style.Array("texts", kMaxTextItems);
  // Items are parsed only when the area and both arrays are fine. Texts are parsed only when the
  // photos succeeded.
  if (!style.Ok()) return;
  photos = PhotosFromJson(photoArray, where + QStringLiteral(".photos"), error);
  if (!error.isEmpty()) return;
  texts = TextsFromJson(textArray, where + QStringLiteral(".texts"), error);
}

void ReadClassicTree(JsonFields& top, Collage& c, QString& error) {
  JsonFields classic(top.Object("classic"), QStringLiteral("classic"), error);
  // −1 is accepted for the root; CollageToJson writes −1 when splitRoot is none of the nodes.
  const int root = classic.Int("root", -1, int(kMaxSplitNodes));
  const QJsonArray nodes = classic.Array("tree", kMaxSplitNodes);
  if (classic.Ok()) SplitTreeFromJson(nodes, root, c, error);
}

}  // namespace

QJsonObject CollageToJson(const Collage& c) {
  // The written page size comes from the preset, the primary screen's pixel size and the custom
  // size at the time of writing.
  const QSize page =
      PageSizeOf(c.pageSizePreset, PrimaryScreenPixelSize(), QSize(c.customWidth, c.customHeight));
  QJsonObject classic = StyleToJson(c.classicArea, c.classicPhotos, c.classicTexts);
  int root = -1;
  // The index stays −1 when splitRoot is null or not in splitNodes.
  for (size_t i = 0; i < c.splitNodes.size(); ++i) {
    if (c.splitNodes[i].get() == c.splitRoot) root = static_cast<int>(i);
  }
  classic.insert(QStringLiteral("root"), root);
  classic.insert(QStringLiteral("tree"), SplitNodesToJson(c));
  return {
      {QStringLiteral("window"), QJsonObject{{QStringLiteral("width"), c.windowSize.width()},
                                             {QStringLiteral("height"), c.windowSize.height()}}},
      {QStringLiteral("page"), QJsonObject{{QStringLiteral("preset"), c.pageSizePreset},
                                           {QStringLiteral("customWidth"), c.customWidth},
                                           {QStringLiteral("customHeight"), c.customHeight},
                                           {QStringLiteral("width"), page.width()},
                                           {QStringLiteral("height"), page.height()}}},
      {QStringLiteral("style"), NameOf(c.style)},
      {QStringLiteral("shape"), ShapeName(c)},
      {QStringLiteral("photoCount"), c.photoCount},
      {QStringLiteral("gridRows"), c.gridRows},
      {QStringLiteral("gridCols"), c.gridCols},
      {QStringLiteral("spacing"), QJsonArray{c.spacingX, c.spacingY}},
      {QStringLiteral("margins"),
       QJsonArray{c.marginLeft, c.marginTop, c.marginRight, c.marginBottom}},
      {QStringLiteral("background"),
       QJsonObject{{QStringLiteral("color"), ColorToJson(c.backgroundColor)},
                   {QStringLiteral("imagePath"), c.backgroundImagePath},
                   {QStringLiteral("tiled"), c.backgroundTiled != 0},
                   {QStringLiteral("transparent"), c.transparentBackground != 0}}},
      {QStringLiteral("border"),
       QJsonObject{{QStringLiteral("on"), c.borderOn != 0},
                   {QStringLiteral("width"), c.borderWidth},
                   {QStringLiteral("color"), ColorToJson(c.borderColor)}}},
      {QStringLiteral("shadow"),
       QJsonObject{{QStringLiteral("on"), c.shadowOn != 0},
                   {QStringLiteral("offset"), QJsonArray{c.shadowOffsetX, c.shadowOffsetY}},
                   {QStringLiteral("color"), ColorToJson(c.shadowColor)}}},
      {QStringLiteral("textBackgroundOn"), c.textBackgroundOn != 0},
      {QStringLiteral("textShadowOn"), c.textShadowOn != 0},
      {QStringLiteral("shapeParams"), ShapeParamsToJson(c)},
      {QStringLiteral("grid"), StyleToJson(c.gridArea, c.gridPhotos, c.gridTexts)},
      {QStringLiteral("classic"), classic},
      {QStringLiteral("free"), StyleToJson(c.freeArea, c.freePhotos, c.freeTexts)},
  };
}

std::optional<Collage> CollageFromJson(const QJsonObject& json, QString& error) {
  // Cleared first, so an empty `error` means this call has failed nowhere so far.
  error.clear();
  Collage c;
  JsonFields top(json, QString(), error);
  ReadWindowAndPage(top, c, error);
  // ReadStyle reports through top, which shares `error`.
  ReadStyle(top, c);
  // Splitting Classic cells may take the count past the ribbon's 100.
  c.photoCount = top.Int("photoCount", -1, int(kMaxPhotoItems));
  c.gridRows = top.Int("gridRows", -1, 100);
  c.gridCols = top.Int("gridCols", -1, 100);
  ReadShape(top, c, error);
  ReadDecoration(top, c, error);
  // Each style's content and then the tree are read only while nothing has failed, so the first
  // error is the one reported.
  if (error.isEmpty()) {
    ReadStyleContent(top, "grid", c.gridArea, c.gridPhotos, c.gridTexts, error);
  }
  if (error.isEmpty()) {
    ReadStyleContent(top, "classic", c.classicArea, c.classicPhotos, c.classicTexts, error);
  }
  if (error.isEmpty()) ReadStyleContent(top, "free", c.freeArea, c.freePhotos, c.freeTexts, error);
  if (error.isEmpty()) ReadClassicTree(top, c, error);
  // The Grid's list holds one cell per row and column while it is shown.
  if (error.isEmpty() && c.style == CollageStyle::Grid &&
      c.gridPhotos.size() != size_t(std::max(c.gridRows, 0) * std::max(c.gridCols, 0))) {
    error = QStringLiteral("the Grid of %1 x %2 cells has %3 photo items")
                .arg(c.gridRows)
                .arg(c.gridCols)
                .arg(c.gridPhotos.size());
  }
  // Any failure discards the partly filled collage.
  if (!error.isEmpty()) return std::nullopt;
  return c;
}

// Lenient, unlike CollageFromJson: a missing or non-numeric side gives an invalid size, and values
// are clamped to 0..kMaxPageSide. A side of 0 or less, such as 800 × −5 clamped to 800 × 0, also
// gives an invalid size.
QSize PageSizeInJson(const QJsonObject& json) {
  const QJsonObject page = json.value(QStringLiteral("page")).toObject();
  const QJsonValue width = page.value(QStringLiteral("width"));
  const QJsonValue height = page.value(QStringLiteral("height"));
  if (!width.isDouble() || !height.isDouble()) return {};
  const QSize size(int(ClampNumber(width.toDouble(), 0, kMaxPageSide)),
                   int(ClampNumber(height.toDouble(), 0, kMaxPageSide)));
  return size.isEmpty() ? QSize() : size;
}

}  // namespace pictavo
