/*
 * Turns the canvas's collage model into one JSON object. CollageToJson gathers the page and window
 * sizes, style, shape, grid, spacing and margins. It then adds the current style's photos and
 * texts through the helpers below. The split tree is added only for a Classic collage, and the
 * shape parameters only for a Free collage with a circular or heart shape. Each helper maps one
 * piece of the model to a JSON array or object, and rectangles and pairs become plain number
 * arrays in a fixed order. The canvas is only read.
 */
#include "model/modeljson.h"

#include "model/canvas.h"

#include <QColor>
#include <QJsonArray>

namespace pictavo {
namespace {

// Two ints as a two-element array [a, b]; used for the image size, the spacing and the text shadow
// offset.
QJsonArray Pair(int a, int b) { return {a, b}; }

// CollageStyle::None, and any value that no case names, leaves the switch and reaches the final
// "none".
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

// The heart flag is tested first, so a collage with both flags set is reported as "heart".
QString ShapeName(const Canvas& canvas) {
  if (canvas.collage.heartShape) return QStringLiteral("heart");
  if (canvas.collage.circularShape) return QStringLiteral("circular");
  return QStringLiteral("none");
}

// The frame is written as doubles made from the model's floats, and the crop `source` as integers
// in the order x, y, width, height.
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

// Written as edges [left, top, right, bottom], not as a position and size as frames are.
QJsonArray Rect(const EdgeRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The Classic split tree, one object per node in the canvas's node order.
QJsonArray TreeToJson(const Canvas& canvas) {
  QJsonArray nodes;
  // The nodes keep the list's order, and no child or parent links are written, so a reader has
  // only each node's rect and isSplit to go by.
  for (const auto& node : canvas.collage.splitNodes) {
    nodes.append(QJsonObject{
        {QStringLiteral("rect"), Rect(node->rect)},
        {QStringLiteral("isSplit"), node->isSplit},
        {QStringLiteral("orientation"), node->orientation},
        {QStringLiteral("ratio"), node->ratio},
        {QStringLiteral("gap"), node->gap},
        {QStringLiteral("halfGap"), node->halfGap},
        {QStringLiteral("photo"), node->photo ? node->photo->index : -1},
    });
  }
  return nodes;
}

// A point as [x, y]; used for the three heart centres.
QJsonArray Point(const QPoint& p) { return {p.x(), p.y()}; }

// The colour with its alpha as "#AARRGGBB", so a fully opaque red becomes "#ffff0000".
QString Argb(QRgb color) { return QColor::fromRgba(color).name(QColor::HexArgb); }

// The current style's text items in drawing order.
QJsonArray TextsToJson(const Canvas& canvas) {
  QJsonArray texts;
  // Only the texts of the style now shown are written; texts kept for other styles are left out.
  for (const auto& text : canvas.CurrentTexts()) {
    const FloatRect& b = text->box;
    texts.append(QJsonObject{
        {QStringLiteral("text"), text->text},
        {QStringLiteral("box"), QJsonArray{double(b.x), double(b.y), double(b.width), double(b.height)}},
        {QStringLiteral("angle"), text->angle},
        {QStringLiteral("fontName"), text->fontName},
        {QStringLiteral("fontSize"), text->fontSize},
        {QStringLiteral("bold"), text->bold},
        {QStringLiteral("italic"), text->italic},
        {QStringLiteral("underline"), text->underline},
        {QStringLiteral("strikeout"), text->strikeout},
        {QStringLiteral("alignment"), text->alignment},
        {QStringLiteral("textColor"), Argb(text->textColor)},
        {QStringLiteral("backColor"), Argb(text->backColor)},
        {QStringLiteral("backAlpha"), text->backAlpha},
        {QStringLiteral("shadowOffset"), Pair(text->shadowDx, text->shadowDy)},
        {QStringLiteral("textShadowColor"), Argb(text->textShadowColor)},
    });
  }
  return texts;
}

// Both the circle and the heart parameters are written, whichever of the two shapes is on.
QJsonObject ShapeParamsToJson(const Canvas& canvas) {
  return {
      {QStringLiteral("circleCenter"),
       QJsonArray{canvas.collage.circleCenterX, canvas.collage.circleCenterY}},
      {QStringLiteral("circleRadius"), canvas.collage.circleRadius},
      {QStringLiteral("slotSize"), canvas.collage.slotSize},
      {QStringLiteral("ringCount"), canvas.collage.ringCount},
      {QStringLiteral("heartCenters"),
       QJsonArray{Point(canvas.collage.heartLeftCenter), Point(canvas.collage.heartRightCenter),
                  Point(canvas.collage.heartLowerCenter)}},
      {QStringLiteral("heartRadius"), canvas.collage.heartRadius},
      {QStringLiteral("heartSlotSize"), canvas.collage.heartSlotSize},
  };
}

}  // namespace

QJsonObject CollageToJson(const Canvas& canvas) {
  // The page is the output size, while "window" is the canvas's own widget size that the layout
  // works in; both are written because frames are in window pixels.
  const QSize page = canvas.GetPageSize();
  QJsonArray photos;
  for (const auto& item : canvas.CurrentPhotos()) photos.append(PhotoToJson(*item));
  QJsonObject model{
      {QStringLiteral("page"), QJsonObject{{QStringLiteral("width"), page.width()},
                                           {QStringLiteral("height"), page.height()}}},
      {QStringLiteral("window"), QJsonObject{{QStringLiteral("width"), canvas.width()},
                                             {QStringLiteral("height"), canvas.height()}}},
      {QStringLiteral("style"), StyleName(canvas.collage.style)},
      {QStringLiteral("shape"), ShapeName(canvas)},
      {QStringLiteral("photoCount"), canvas.collage.photoCount},
      {QStringLiteral("gridRows"), canvas.collage.gridRows},
      {QStringLiteral("gridCols"), canvas.collage.gridCols},
      {QStringLiteral("spacing"), Pair(canvas.collage.spacingX, canvas.collage.spacingY)},
      {QStringLiteral("margins"),
       QJsonArray{canvas.collage.marginLeft, canvas.collage.marginTop, canvas.collage.marginRight,
                  canvas.collage.marginBottom}},
      {QStringLiteral("photos"), photos},
      {QStringLiteral("texts"), TextsToJson(canvas)},
      {QStringLiteral("textBackgroundOn"), canvas.collage.textBackgroundOn},
      {QStringLiteral("textShadowOn"), canvas.collage.textShadowOn},
  };
  // Only Classic collages have a split tree worth writing.
  if (canvas.collage.style == CollageStyle::Classic)
    model.insert(QStringLiteral("tree"), TreeToJson(canvas));
  // The shape parameters matter only when a Free collage is arranged on a circle or a heart.
  if (canvas.collage.style == CollageStyle::Free &&
      (canvas.collage.circularShape || canvas.collage.heartShape)) {
    model.insert(QStringLiteral("shapeParams"), ShapeParamsToJson(canvas));
  }
  return model;
}

}  // namespace pictavo
