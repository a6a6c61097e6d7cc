#pragma once

#include "model/geometry.h"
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
class CImgRect {
 public:
  CImgRect();
  virtual ~CImgRect();
  // A copy shares the decoded photo and the cached rendering.
  CImgRect(const CImgRect&) = default;
  CImgRect& operator=(const CImgRect&) = delete;

  // Loading and fitting (model).
  // Loads the photo at newPath (reduced), or empties the item for an empty path.
  void SetImage(const QString& newPath);
  // Gives the item a photo that is already decoded (a carried or exchanged photo).
  void SetLoadedImage(const QString& newPath, SharedImage newImage);
  void Refit();
  void UpdateImageMapping();
  EdgeRect GetPlacementRect() const;
  EdgeRect GetBounds() const;
  void SetSourceFromPlacement(const EdgeRect& placement);
  void SetFreeSourceFromPlacement(const EdgeRect& placement);
  void MoveFreeSource(const EdgeRect& placement, double dx, double dy, int referenceWidth,
                      int referenceHeight);
  void Jitter(int range);
  bool HasImage() const { return image != nullptr; }

  // Drawing (renderer).
  void RebuildCache();
  void DrawShadow(QPainter& painter, QRgb color) const;
  void DrawBorder(QPainter& painter, QRgb color) const;
  void DrawCached(QPainter& painter) const;
  // Draws the content at output resolution from `photo`, the item's file decoded for this
  // pass (null when it could not be read).
  void DrawFull(QPainter& painter, QRgb borderColor, const QImage& photo) const;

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

  // Render parameters shared by all items; whoever draws sets them before each pass.
  static int s_borderWidth;
  static int s_shadowOffsetX;
  static int s_shadowOffsetY;
  static double s_scaleX;
  static double s_scaleY;
  static int s_offsetX;
  static int s_offsetY;
  static bool s_borderOn;
  static bool s_shadowOn;

  // Whether the border or the shadow changes how an item is drawn, from the shared parameters.
  static bool BorderActive();
  static bool ShadowActive();

 private:
  void Fit();
  QRect SourceFromPlacement(const EdgeRect& placement) const;
};

}  // namespace pictavo
