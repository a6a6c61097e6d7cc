#pragma once

#include <QStringList>

namespace pictavo {

class Canvas;

// The photos named on the command line, in order: a file as it is, a folder as its supported
// images sorted by name. Names that are neither, or files of another type, are reported on
// standard error and skipped.
QStringList CollectPhotoArguments(const Canvas& canvas, const QStringList& arguments);

}  // namespace pictavo
