#pragma once

#include "platform/imageloader.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace pictavo {

// True when `head` (the first bytes of a file) starts a HEIF/HEIC/AVIF file libheif can read.
bool IsHeifData(const QByteArray& head);

// Decodes the primary image of a HEIF/HEIC/AVIF file with libheif (which applies the file's
// rotation and mirroring) and scales it to the rule's size. Null on any error.
QImage DecodeHeif(const QString& path, const TargetSizeRule& rule);

// Upright size of the primary image without decoding it; empty if unreadable.
QSize ReadHeifSize(const QString& path);

}  // namespace pictavo
