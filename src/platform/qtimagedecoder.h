#pragma once

#include "platform/imageloader.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace pictavo {

// Decodes PNG, BMP, GIF, TIFF, WebP and the other formats Qt's image plugins read, choosing the
// plugin from the file's content, applying its orientation and scaling to the rule's size.
// Null on any error or when the full image would exceed the allocation limit.
QImage DecodeWithImageReader(const QString& path, const TargetSizeRule& rule);

// Upright size from the file header; empty if unreadable.
QSize ReadSizeWithImageReader(const QString& path);

}  // namespace pictavo
