#pragma once

#include "model/geometry.h"
#include "model/photodrawcontext.h"
#include "model/reducedimagecache.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

class QPainter;

namespace pictavo {

// One photo item: a frame with a rotation, the photo that fills it, the reduced copy of that
// photo, the mapping of the photo into the frame and a cached rendering of the frame's content.
// A cell (Grid, Classic) crops its photo to fill the frame; a Free item takes the photo's aspect.
// What the border and shadow add to an item, and the output a pass draws on, come with each
// call as a PhotoDrawContext.
class CImgRect {
 public:
  CImgRect();
  virtual ~CImgRect();
  // A copy shares the decoded photo and the cached rendering.
  CImgRect(const CImgRect&) = default;
  CImgRect& operator=(const CImgRect&) = delete;

  // Loading and fitting (model).
  // Loads the photo at newPath (reduced), or empties the item for an empty path.
  void SetImage(const QString& newPath, const PhotoDrawContext& context);
  // Gives the item a photo that is already decoded (a carried or exchanged photo).
  void SetLoadedImage(const QString& newPath, SharedImage newImage,
                      const PhotoDrawContext& context);
  void Refit(const PhotoDrawContext& context);
  void UpdateImageMapping();
  EdgeRect GetPlacementRect() const;
  // The window pixels the item can touch with its border and shadow, at any rotation.
  EdgeRect GetBounds(const PhotoDrawContext& context) const;
  void SetSourceFromPlacement(const EdgeRect& placement, const PhotoDrawContext& context);
  void SetFreeSourceFromPlacement(const EdgeRect& placement, const PhotoDrawContext& context);
  void MoveFreeSource(const EdgeRect& placement, double dx, double dy, int referenceWidth,
                      int referenceHeight, const PhotoDrawContext& context);
  void Jitter(int range);
  bool HasImage() const { return image != nullptr; }

  // Drawing (renderer). The cache and DrawCached are at window scale; the others draw at the
  // context's scale and offset.
  void RebuildCache(const PhotoDrawContext& context);
  void DrawShadow(QPainter& painter, QRgb color, const PhotoDrawContext& context) const;
  void DrawBorder(QPainter& painter, QRgb color, const PhotoDrawContext& context) const;
  void DrawCached(QPainter& painter, const PhotoDrawContext& context) const;
  // Draws the content at output resolution from `photo`, the item's file decoded for this
  // pass (null when it could not be read).
  void DrawFull(QPainter& painter, QRgb borderColor, const QImage& photo,
                const PhotoDrawContext& context) const;

  // Fields, in declaration order.
  FloatRect frame;
  int isCell = 0;
  double frameAngle = 0;
  double frameAngleDelta = 0;
  double imageAngleDelta = 0;
  int index = -1;
  QString path;
  SharedImage image;
  int imageWidth = 0;
  int imageHeight = 0;
  QRect placementSource;
  QRect source;
  int imageOffsetX = 0;
  int imageOffsetY = 0;
  FloatRect imageRect;
  double imageAngle = 0;
  QImage cache;

 private:
  void Fit();
  QRect SourceFromPlacement(const EdgeRect& placement) const;
};

}  // namespace pictavo
