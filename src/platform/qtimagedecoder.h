#pragma once

#include "platform/imageloader.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace pictavo {

// Decodes a PNG, BMP, GIF, TIFF or WebP file with the Qt plugin `format` ("png", ...), which the
// caller has chosen from the file's content; no other plugin is tried. Applies the file's
// orientation and scales to the rule's size. Null on any error, on a truncated file, or when the
// full image would exceed the allocation limit.
QImage DecodeWithImageReader(const QString& path, const QByteArray& format,
                             const TargetSizeRule& rule);

// Upright size from the file header, read by the plugin `format`; empty if unreadable.
QSize ReadSizeWithImageReader(const QString& path, const QByteArray& format);

}  // namespace pictavo
