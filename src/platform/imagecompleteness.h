#pragma once

#include <QByteArray>
#include <QString>

namespace pictavo {

// False when the file at `path`, read by the Qt plugin `format`, visibly ends before its image
// data does. Qt's GIF and BMP readers draw what they got and fill the rest with black without
// reporting an error, so for those two the structure is walked here: a GIF's first image must
// reach the end of its data blocks, a BMP must hold the pixel rows (or the compressed rows up to
// their end code) its header announces. Other formats report truncation themselves: true.
bool HoldsWholeImage(const QString& path, const QByteArray& format);

}  // namespace pictavo
