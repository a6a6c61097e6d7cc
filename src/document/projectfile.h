#pragma once

#include "document/collage.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace pictavo {

// The extension of project files, without the dot.
inline constexpr char kProjectExtension[] = "pictavo";

// A project file read back: the collage, or the reason it could not be read.
struct ProjectReadResult {
  std::optional<Collage> collage;
  // When there is no collage: one sentence for the user naming the file and the problem.
  QString error;
  // The photos the collage names that are not on disk (absolute paths as stored in the collage).
  QStringList missingPhotos;
  // The page size the settings came to when the project was written (the screen's size for the
  // screen preset); invalid when the file does not say.
  QSize pageSize;
};

// Reads `path`, a project written by WriteProjectFile. Photo paths stored relative to the
// project's folder are found there first, then at the absolute path stored beside them. The
// items carry their paths, frames and crops but no decoded images.
ProjectReadResult ReadProjectFile(const QString& path);

// Writes `collage` to `path` as a project: the whole file or, on failure, nothing (the old file
// stays). Returns an empty string on success, else one sentence naming the file and the problem.
QString WriteProjectFile(const Collage& collage, const QString& path);

}  // namespace pictavo
