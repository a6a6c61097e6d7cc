#pragma once

#include <QString>
#include <QStringList>

namespace pictavo {

// What an output (export, print) could not draw from the files at full resolution: photos that
// came from the reduced copy the screen shows, photos that could not be drawn at all, and a
// background picture likewise. Each file is named once.
struct OutputShortfalls {
  QStringList reducedPhotos;
  QStringList missingPhotos;
  QString reducedBackground;
  QString missingBackground;

  bool IsEmpty() const;
  void AddReducedPhoto(const QString& path);
  void AddMissingPhoto(const QString& path);
  // One message for the window, listing every file.
  QString Message() const;
  // One line per file, for the command line.
  QStringList Warnings() const;
};

}  // namespace pictavo
