/*
 * Implements the deep copy of Collage and the per-style accessors. The copy constructor copies
 * every value field and clones each owned item through the item's own copy constructor. It then
 * rewires the split tree's raw links, which still point into the source, to the matching clones
 * through address maps. Copy assignment builds a whole temporary copy and move-assigns it. The
 * non-const accessors reuse the const switch and cast the const away.
 */
#include "document/collage.h"

#include <unordered_map>
#include <utility>

namespace pictavo {
namespace {

// Order is kept, so index i of the copy matches index i of the source; the link remapping in the
// copy constructor relies on this.
template <typename Item>
std::vector<std::unique_ptr<Item>> CloneItems(const std::vector<std::unique_ptr<Item>>& items) {
  std::vector<std::unique_ptr<Item>> copy;
  copy.reserve(items.size());
  for (const auto& item : items) copy.push_back(std::make_unique<Item>(*item));
  return copy;
}

}  // namespace

Collage::Collage(const Collage& other)
    : windowSize(other.windowSize),
      backgroundTiled(other.backgroundTiled),
      backgroundImagePath(other.backgroundImagePath),
      backgroundColor(other.backgroundColor),
      transparentBackground(other.transparentBackground),
      pageSizePreset(other.pageSizePreset),
      customWidth(other.customWidth),
      customHeight(other.customHeight),
      photoCount(other.photoCount),
      gridRows(other.gridRows),
      gridCols(other.gridCols),
      marginLeft(other.marginLeft),
      marginTop(other.marginTop),
      marginRight(other.marginRight),
      marginBottom(other.marginBottom),
      spacingX(other.spacingX),
      spacingY(other.spacingY),
      style(other.style),
      shadowOffsetX(other.shadowOffsetX),
      shadowOffsetY(other.shadowOffsetY),
      shadowColor(other.shadowColor),
      borderWidth(other.borderWidth),
      borderColor(other.borderColor),
      borderOn(other.borderOn),
      shadowOn(other.shadowOn),
      textBackgroundOn(other.textBackgroundOn),
      textShadowOn(other.textShadowOn),
      gridPhotos(CloneItems(other.gridPhotos)),
      freePhotos(CloneItems(other.freePhotos)),
      classicPhotos(CloneItems(other.classicPhotos)),
      freeArea(other.freeArea),
      gridArea(other.gridArea),
      classicArea(other.classicArea),
      circleCenterX(other.circleCenterX),
      circleCenterY(other.circleCenterY),
      circleRadius(other.circleRadius),
      slotSize(other.slotSize),
      ringCount(other.ringCount),
      heartLeftCenter(other.heartLeftCenter),
      heartRightCenter(other.heartRightCenter),
      heartLowerCenter(other.heartLowerCenter),
      heartRadius(other.heartRadius),
      heartSlotSize(other.heartSlotSize),
      heartShape(other.heartShape),
      circularShape(other.circularShape),
      splitNodes(CloneItems(other.splitNodes)),
      gridTexts(CloneItems(other.gridTexts)),
      classicTexts(CloneItems(other.classicTexts)),
      freeTexts(CloneItems(other.freeTexts)) {
  // The copied nodes still link to the other collage's nodes and photos: map each old
  // address to its copy.
  std::unordered_map<const CMulitRect*, CMulitRect*> nodes;
  // Pairs the nodes by index, which CloneItems keeps.
  for (size_t i = 0; i < splitNodes.size(); ++i) nodes[other.splitNodes[i].get()] = splitNodes[i].get();
  std::unordered_map<const CImgRect*, CImgRect*> photos;
  // Only Classic photos get mapped. A node whose photo is not in other.classicPhotos ends up with
  // nullptr.
  for (size_t i = 0; i < classicPhotos.size(); ++i) {
    photos[other.classicPhotos[i].get()] = classicPhotos[i].get();
  }
  // Any link that is not one of the source's nodes, nullptr included, becomes nullptr.
  const auto node = [&nodes](const CMulitRect* old) -> CMulitRect* {
    const auto found = nodes.find(old);
    return found == nodes.end() ? nullptr : found->second;
  };
  for (const auto& copy : splitNodes) {
    copy->first = node(copy->first);
    copy->second = node(copy->second);
    copy->parent = node(copy->parent);
    const auto photo = photos.find(copy->photo);
    copy->photo = photo == photos.end() ? nullptr : photo->second;
  }
  // A source root that is not among its nodes gives a null root here.
  splitRoot = node(other.splitRoot);
}

Collage& Collage::operator=(const Collage& other) {
  // The full copy is made before *this is touched, so a throwing copy leaves *this unchanged. The
  // defaulted move assignment then takes the temporary over.
  if (this != &other) *this = Collage(other);
  return *this;
}

// The const_cast is legal because *this is not const here.
PhotoList& Collage::PhotosOf(CollageStyle of) {
  return const_cast<PhotoList&>(std::as_const(*this).PhotosOf(of));
}

// A value outside the enum also falls out of the switch and gets the Grid list.
const PhotoList& Collage::PhotosOf(CollageStyle of) const {
  switch (of) {
    case CollageStyle::Classic:
      return classicPhotos;
    case CollageStyle::Free:
      return freePhotos;
    case CollageStyle::Grid:
    case CollageStyle::None:
      break;
  }
  return gridPhotos;
}

TextList& Collage::TextsOf(CollageStyle of) {
  return const_cast<TextList&>(std::as_const(*this).TextsOf(of));
}

// Same mapping as PhotosOf: Grid, None and any other value give the Grid captions.
const TextList& Collage::TextsOf(CollageStyle of) const {
  switch (of) {
    case CollageStyle::Classic:
      return classicTexts;
    case CollageStyle::Free:
      return freeTexts;
    case CollageStyle::Grid:
    case CollageStyle::None:
      break;
  }
  return gridTexts;
}

}  // namespace pictavo
