#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace pictavo {

enum class ImageFileFormat { Jpeg, Png, Bmp, Tiff, Gif };

// The format named by a format word (the text after the last "." of a file name), in any letter
// case: "jpg"/"jpeg", "png", "bmp", "tif"/"tiff", "gif"; nullopt for anything else.
std::optional<ImageFileFormat> ImageFileFormatFromWord(const QString& word);

struct ImageWriteResult {
  bool ok = false;
  QString error;  // when !ok, one sentence for the user naming the file and what went wrong
};

// Writes `page` (any QImage format; the renderer gives ARGB32_Premultiplied) to `path`.
// JPEG (quality 100, no chroma subsampling) and BMP show transparent parts as white; PNG and
// TIFF (LZW-compressed) keep the alpha channel of a page that has transparent parts, storing
// transparent pixels as transparent white, and have none otherwise; GIF gets at most 256
// colours, dithered, with pixels of alpha < 128 transparent white. JPEG, PNG and TIFF are
// tagged as sRGB.
// The file at `path` is replaced only once the whole image has been written; on any failure it
// is left as it was and no temporary file remains.
ImageWriteResult WriteImageFile(const QImage& page, const QString& path, ImageFileFormat format);

// The same, in the format named by the extension of `path` (an unknown one is a failure).
ImageWriteResult WriteImageFile(const QImage& page, const QString& path);

// A failure when nothing can be written at `path` (no file name, a folder, a folder that does
// not exist, or something that is not a regular file: a FIFO or a device, which a new file would
// replace), else ok. Lets a caller refuse before a long render.
ImageWriteResult CheckWriteTarget(const QString& path);

// Puts bytes into the device; on failure returns false and sets `failure` to a phrase that
// continues "Cannot write FILE: ".
using DeviceWriter = std::function<bool(QIODevice& device, QString& failure)>;

// Every file the program writes goes through here. `write` fills a temporary file in the target's
// folder, which replaces `path` only once it is complete and everything reached the disk; on any
// failure (refused target, full disk, `write` failing or throwing) the file at `path` is left as
// it was and no temporary file remains.
ImageWriteResult WriteFileSafely(const QString& path, const DeviceWriter& write);

// Writes `bytes` to `path` through WriteFileSafely.
ImageWriteResult WriteBytesSafely(const QString& path, const QByteArray& bytes);

}  // namespace pictavo
