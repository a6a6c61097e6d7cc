#include "model/modeljson.h"

#include "model/canvas.h"

#include <QJsonArray>

namespace pictavo {
namespace {

QJsonArray Pair(int a, int b) { return {a, b}; }

QString StyleName(CollageStyle style) {
  switch (style) {
    case CollageStyle::Grid:
      return QStringLiteral("grid");
    case CollageStyle::Classic:
      return QStringLiteral("classic");
    case CollageStyle::Free:
      return QStringLiteral("free");
    case CollageStyle::None:
      break;
  }
  return QStringLiteral("none");
}

QString ShapeName(const Canvas& canvas) {
  if (canvas.heartShape) return QStringLiteral("heart");
  if (canvas.circularShape) return QStringLiteral("circular");
  return QStringLiteral("none");
}

QJsonObject PhotoToJson(const CImgRect& item) {
  const FloatRect& f = item.frame;
  const QRect& s = item.source;
  return {
      {QStringLiteral("index"), item.index},
      {QStringLiteral("frame"), QJsonArray{double(f.x), double(f.y), double(f.width), double(f.height)}},
      {QStringLiteral("frameAngle"), item.frameAngle},
      {QStringLiteral("path"), item.path},
      {QStringLiteral("imageSize"), Pair(item.imageWidth, item.imageHeight)},
      {QStringLiteral("source"), QJsonArray{s.x(), s.y(), s.width(), s.height()}},
      {QStringLiteral("imageAngle"), item.imageAngle},
  };
}

}  // namespace

QJsonObject CollageToJson(const Canvas& canvas) {
  const QSize page = canvas.GetPageSize();
  QJsonArray photos;
  for (const auto& item : canvas.CurrentPhotos()) photos.append(PhotoToJson(*item));
  return {
      {QStringLiteral("page"),
       QJsonObject{{QStringLiteral("width"), page.width()}, {QStringLiteral("height"), page.height()}}},
      {QStringLiteral("window"), QJsonObject{{QStringLiteral("width"), canvas.width()},
                                             {QStringLiteral("height"), canvas.height()}}},
      {QStringLiteral("style"), StyleName(canvas.style)},
      {QStringLiteral("shape"), ShapeName(canvas)},
      {QStringLiteral("photoCount"), canvas.photoCount},
      {QStringLiteral("gridRows"), canvas.gridRows},
      {QStringLiteral("gridCols"), canvas.gridCols},
      {QStringLiteral("spacing"), Pair(canvas.spacingX, canvas.spacingY)},
      {QStringLiteral("margins"), QJsonArray{canvas.marginLeft, canvas.marginTop,
                                             canvas.marginRight, canvas.marginBottom}},
      {QStringLiteral("photos"), photos},
      {QStringLiteral("texts"), QJsonArray()},
  };
}

}  // namespace pictavo
