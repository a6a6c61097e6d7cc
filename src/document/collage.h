#pragma once

#include "model/collagestyle.h"
#include "model/geometry.h"
#include "model/imgrect.h"
#include "model/mulitrect.h"
#include "text/textpanel.h"

#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace pictavo {

using PhotoList = std::vector<std::unique_ptr<CImgRect>>;

// The collage as a document: everything that a saved project holds and an undo step restores.
// Item geometry is in pixels of a window of `windowSize`; outputs scale it to the page size.
// A copy is deep but cheap: the photos share their decoded images, and the copied split tree
// links to the copied nodes and photos.
struct Collage {
  Collage() = default;
  Collage(const Collage& other);
  Collage& operator=(const Collage& other);
  Collage(Collage&&) noexcept = default;
  Collage& operator=(Collage&&) noexcept = default;
  ~Collage() = default;

  // The size of the window the geometry below is measured in.
  QSize windowSize;

  // Page settings.
  int backgroundTiled = 0;
  QString backgroundImagePath;
  QRgb backgroundColor = 0xFFFFFFFF;
  int transparentBackground = 0;
  int pageSizePreset = 0;
  int customWidth = 500;
  int customHeight = 500;
  int photoCount = 20;
  int gridRows = 4;
  int gridCols = 5;
  int marginLeft = 0;
  int marginTop = 0;
  int marginRight = 0;
  int marginBottom = 0;
  int spacingX = 5;
  int spacingY = 5;

  CollageStyle style = CollageStyle::None;

  // Photo and caption decoration.
  int shadowOffsetX = 5;
  int shadowOffsetY = 5;
  QRgb shadowColor = 0xFF787878;
  int borderWidth = 2;
  QRgb borderColor = 0xFFFFFFFF;
  int borderOn = 1;
  int shadowOn = 0;
  int textBackgroundOn = 0;
  int textShadowOn = 1;

  // The photos of each style and the areas they were laid out in.
  PhotoList gridPhotos;
  PhotoList freePhotos;
  PhotoList classicPhotos;
  EdgeRect freeArea;
  EdgeRect gridArea;
  EdgeRect classicArea;

  // Free and Circular shape parameters.
  int circleCenterX = 0;
  int circleCenterY = 0;
  double circleRadius = 0;
  double slotSize = 0;
  int ringCount = 0;
  // Heart shape parameters.
  QPoint heartLeftCenter;
  QPoint heartRightCenter;
  QPoint heartLowerCenter;
  double heartRadius = 0;
  double heartSlotSize = 0;
  int heartShape = 0;
  int circularShape = 0;

  // The Classic split tree: the collage owns every node; the nodes link to each other and to
  // the Classic photos without owning them.
  CMulitRect* splitRoot = nullptr;
  SplitNodeList splitNodes;

  // The captions of each style.
  TextList gridTexts;
  TextList classicTexts;
  TextList freeTexts;

  // The photos and the captions of a style; those of Grid before a style is chosen.
  PhotoList& PhotosOf(CollageStyle of);
  const PhotoList& PhotosOf(CollageStyle of) const;
  TextList& TextsOf(CollageStyle of);
  const TextList& TextsOf(CollageStyle of) const;
};

}  // namespace pictavo
