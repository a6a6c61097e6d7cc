#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace pictavo {

// The longest side of a reduced image.
inline constexpr int kReducedImageMaxSide = 600;

// Allocation ceiling for one decoded image, in megabytes (a decode that would need more fails),
// and for all decodes in flight together (a decode waits while the others hold too much).
inline constexpr int kImageAllocationLimitMB = 512;

// Size of the reduced copy of an image of `original` size (upright): unchanged when neither side
// exceeds kReducedImageMaxSide, otherwise the longer side becomes kReducedImageMaxSide and the other
// keeps the aspect, truncated (never below 1 pixel).
QSize ReducedImageSize(QSize original);

// Chooses the size to decode to from the upright size of the file; an invalid or empty QSize, or
// the upright size itself, means "full size". Called from several threads at once by LoadImages.
using TargetSizeRule = std::function<QSize(QSize uprightSize)>;

// Decodes `path` upright (EXIF orientation applied) as QImage::Format_ARGB32_Premultiplied. With a
// rule, the result has exactly the size the rule returns, scaled with a smooth filter, and a JPEG is
// decoded at the smallest DCT scale that still covers that size. Any failure (unreadable, truncated
// or unknown data, a decode larger than kImageAllocationLimitMB) returns a null QImage; it never
// throws. Only JPEG, PNG, BMP, GIF, TIFF, WebP, HEIC and AVIF are read, told apart by content.
// Safe to call from several threads at once.
QImage LoadImage(const QString& path, const TargetSizeRule& rule = {});

// Upright size read from the file header without decoding pixels; empty if unreadable.
QSize ReadImageSize(const QString& path);

// LoadImage(path, ReducedImageSize).
QImage LoadReducedImage(const QString& path);

// Decodes all `paths` in parallel on the global thread pool with the same rule; result[i] belongs
// to paths[i] and is null where that file failed.
QList<QImage> LoadImages(const QStringList& paths, const TargetSizeRule& rule);

}  // namespace pictavo
