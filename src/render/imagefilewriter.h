#pragma once

#include <QImage>
#include <QString>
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
// JPEG (quality 100) and BMP show transparent parts as white; PNG and TIFF keep the alpha
// channel; GIF gets at most 256 colours, dithered, with pixels of alpha < 128 transparent.
// The file at `path` is replaced only once the whole image has been written; on any failure it
// is left as it was and no temporary file remains.
ImageWriteResult WriteImageFile(const QImage& page, const QString& path, ImageFileFormat format);

// The same, in the format named by the extension of `path` (an unknown one is a failure).
ImageWriteResult WriteImageFile(const QImage& page, const QString& path);

}  // namespace pictavo
