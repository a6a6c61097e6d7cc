/*
 * Loads, fits and remaps the photo of one collage item. SetImage takes the reduced image from the
 * shared cache, and SetLoadedImage installs one that is already decoded. Both go through Refit,
 * which fits only when an image is present and always rebuilds the cached rendering. Fit chooses
 * the shown part of the photo: a cell crops the photo to its frame's aspect, while a Free item
 * resizes its frame's width to the photo's aspect. UpdateImageMapping then turns source into an
 * offset and a scaled photo size, and the placement methods convert between that scaled photo
 * rectangle in window pixels and source.
 */
#include "model/imgrect.h"

#include "model/collagerandom.h"

#include <cmath>
#include <cstdlib>

namespace pictavo {

CImgRect::CImgRect() = default;

CImgRect::~CImgRect() = default;

void CImgRect::SetImage(const QString& newPath, const PhotoDrawContext& context) {
  // The old image is dropped first, so a failed acquire leaves the item without one.
  image.reset();
  if (newPath.isEmpty()) {
    path.clear();
    imageWidth = imageHeight = 0;
    // An empty path skips the fit: frame and source keep their values and only the cache is
    // rebuilt.
    RebuildCache(context);
    return;
  }
  // Width and height come from whatever Acquire returns; a null result gives 0 x 0.
  SetLoadedImage(newPath, ReducedImageCache::Instance().Acquire(newPath), context);
}

void CImgRect::SetLoadedImage(const QString& newPath, SharedImage newImage,
                              const PhotoDrawContext& context) {
  path = newPath;
  image = std::move(newImage);
  imageWidth = image ? image->width() : 0;
  imageHeight = image ? image->height() : 0;
  Refit(context);
}

void CImgRect::Fit() {
  if (isCell) {
    // The frame gives the aspect and the photo gives the box; a 400 x 300 photo in a 200 x 200
    // frame shows columns 50 to 350 and all rows.
    const EdgeRect crop =
        FitAspectRect(Trunc(frame.width), Trunc(frame.height), imageWidth, imageHeight);
    source = QRect(crop.left, crop.top, crop.Width(), crop.Height());
  } else {
    // An image that could not be decoded has no aspect to take: the frame stays as it is.
    if (imageHeight > 0) {
      // A 400 x 300 photo in a frame 150 high gets a width of 200; a frame 150 wide grows by 25 on
      // each side, keeping its centre.
      const int fittedWidth =
          Trunc(static_cast<float>(imageWidth) / static_cast<float>(imageHeight) * frame.height);
      const float half = (static_cast<float>(fittedWidth) - frame.width) * 0.5f;
      frame.x -= half;
      frame.width += 2 * half;
    }
    // A Free item shows the whole photo, and its panned source and its placement source start
    // equal.
    source = placementSource = QRect(0, 0, imageWidth, imageHeight);
  }
  UpdateImageMapping();
}

void CImgRect::Refit(const PhotoDrawContext& context) {
  if (image) Fit();
  RebuildCache(context);
}

void CImgRect::UpdateImageMapping() {
  // A zero-sized source would divide by zero, so the previous mapping is kept.
  if (!image || source.width() == 0 || source.height() == 0) return;
  const float sx = frame.width / static_cast<float>(source.width());
  const float sy = frame.height / static_cast<float>(source.height());
  // The offset is the source corner in frame pixels; a source x of 50 at scale 0.5 gives 25.
  imageOffsetX = Trunc(static_cast<float>(source.x()) * sx);
  imageOffsetY = Trunc(static_cast<float>(source.y()) * sy);
  imageRect = {0, 0, sx * static_cast<float>(imageWidth), sy * static_cast<float>(imageHeight)};
}

EdgeRect CImgRect::GetPlacementRect() const {
  // A cell uses source, while a Free item uses placementSource, which MoveFreeSource keeps apart
  // from the panned source.
  const QRect& shown = isCell ? source : placementSource;
  const float sx = frame.width / static_cast<float>(shown.width());
  const float sy = frame.height / static_cast<float>(shown.height());
  EdgeRect r;
  r.left = Trunc(frame.x - sx * static_cast<float>(shown.x()));
  r.top = Trunc(frame.y - sy * static_cast<float>(shown.y()));
  // The size is added to the truncated corner, as TruncatedFrame does, so the right and bottom
  // edges match the overlay outline.
  r.right = Trunc(sx * static_cast<float>(imageWidth) + static_cast<float>(r.left));
  r.bottom = Trunc(sy * static_cast<float>(imageHeight) + static_cast<float>(r.top));
  return r;
}

EdgeRect CImgRect::GetBounds(const PhotoDrawContext& context) const {
  if (isCell) {
    // A cell reaches 2 pixels beyond its frame on every side, whatever the border and shadow.
    return {Trunc(frame.x - 2), Trunc(frame.y - 2), Trunc(frame.x + frame.width + 2),
            Trunc(frame.y + frame.height + 2)};
  }
  const float b = static_cast<float>(context.borderWidth);
  const float w = 2 * b + frame.width + 2 * static_cast<float>(std::abs(context.shadowOffsetX));
  const float h = 2 * b + frame.height + 2 * static_cast<float>(std::abs(context.shadowOffsetY));
  // The diagonal of the frame enlarged by the border and the shadow offsets, plus 1, so the square
  // covers the item at any rotation about its centre; a 30 x 40 frame with no border or shadow
  // gives 51.
  const int side = Trunc(std::sqrt(w * w + h * h) + 1);
  const int left = Trunc(frame.x + frame.width * 0.5f) - side / 2;
  const int top = Trunc(frame.y + frame.height * 0.5f) - side / 2;
  return {left, top, left + side, top + side};
}

QRect CImgRect::SourceFromPlacement(const EdgeRect& r) const {
  // Inverts GetPlacementRect: with a placement 800 wide at x 0, a frame at x 200 and 400 wide, and
  // a photo 1600 wide, the source starts at x 400 and is 800 wide.
  const int x = Trunc(static_cast<double>(imageWidth) * Trunc(frame.x - static_cast<float>(r.left)) /
                      r.Width());
  const int y = Trunc(static_cast<double>(imageHeight) * Trunc(frame.y - static_cast<float>(r.top)) /
                      r.Height());
  const int w = Trunc(frame.width / static_cast<float>(r.Width()) * static_cast<float>(imageWidth));
  const int h =
      Trunc(frame.height / static_cast<float>(r.Height()) * static_cast<float>(imageHeight));
  return QRect(x, y, w, h);
}

void CImgRect::SetSourceFromPlacement(const EdgeRect& placement, const PhotoDrawContext& context) {
  // A zero-sized placement would divide by zero, so it is ignored.
  if (placement.Width() == 0 || placement.Height() == 0) return;
  source = SourceFromPlacement(placement);
  UpdateImageMapping();
  RebuildCache(context);
}

void CImgRect::SetFreeSourceFromPlacement(const EdgeRect& placement,
                                          const PhotoDrawContext& context) {
  if (placement.Width() == 0 || placement.Height() == 0) return;
  placementSource = SourceFromPlacement(placement);
  source = placementSource;
  UpdateImageMapping();
  RebuildCache(context);
}

void CImgRect::MoveFreeSource(const EdgeRect& placement, double dx, double dy, int referenceWidth,
                              int referenceHeight, const PhotoDrawContext& context) {
  if (placement.Width() == 0 || placement.Height() == 0) return;
  // The placement fixes placementSource, while source is panned from its current position by the
  // drag scaled to photo pixels; a dx of 10 over a reference width of 200 moves a 1600-wide
  // photo's source by 80.
  placementSource = SourceFromPlacement(placement);
  if (referenceWidth != 0) source.translate(Trunc(imageWidth * dx / referenceWidth), 0);
  if (referenceHeight != 0) source.translate(0, Trunc(imageHeight * dy / referenceHeight));
  UpdateImageMapping();
  RebuildCache(context);
}

void CImgRect::Jitter(int range) {
  // Offsets range from -range to range - 1, and truncation toward zero makes 0 about twice as
  // likely as any other value; the angle grows by 0 to 9.
  auto offset = [range] { return Trunc(CollageUniform() * 2 * range - range); };
  frame.x += static_cast<float>(offset());
  frame.y += static_cast<float>(offset());
  frameAngle += Trunc(CollageUniform() * 10);
}

}  // namespace pictavo
