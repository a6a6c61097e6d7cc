#pragma once

#include "platform/imageloader.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace pictavo {

// Which scans of a progressive JPEG a reduced decode reads: only those carrying coefficients its
// scale uses (the program's choice), or all of them (what the quality bench compares against).
enum class JpegScanUse { ScaleNeeds, All };

// Decodes a JPEG file with libjpeg-turbo at the smallest DCT scale (M/8) that covers the rule's
// size, writing the pixels straight into the result, then applies the EXIF orientation.
// Null on any error, including data that ends before the image does.
QImage DecodeJpeg(const QString& path, const TargetSizeRule& rule,
                  JpegScanUse scans = JpegScanUse::ScaleNeeds);

// Upright size of a JPEG file from its header; empty if unreadable.
QSize ReadJpegSize(const QString& path);

}  // namespace pictavo
