/*
 * Turns command-line photo arguments into an ordered list of absolute image paths. Each folder
 * contributes its readable, supported files in numeric order, and each supported file is added as
 * given. Any other argument is reported on standard error and skipped.
 */
#include "app/photoarguments.h"

#include "model/canvas.h"
#include "platform/printablename.h"
#include "platform/undecodablenames.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace pictavo {

QStringList CollectPhotoArguments(const Canvas& canvas, const QStringList& arguments) {
  QStringList photos;
  QCollator collator;
  // Numeric mode sorts img2 before img10, where plain string comparison would put img10 first.
  collator.setNumericMode(true);
  for (const QString& argument : arguments) {
    const QFileInfo info(argument);
    if (info.isDir()) {
      QStringList files;
      // Only the folder's own files are listed; subfolders are not entered.
      const QFileInfoList entries = QDir(argument).entryInfoList(QDir::Files | QDir::Readable);
      for (const QFileInfo& entry : entries) {
        if (canvas.IsSupportedImage(entry.fileName())) files.append(entry.absoluteFilePath());
      }
      std::sort(files.begin(), files.end(), collator);
      photos += files;
      // Qt does not list names that are not valid UTF-8: at least say how many there are.
      if (const int skipped = CountUndecodableNames(argument); skipped > 0) {
        std::fprintf(stderr, "pictavo: %s: %d file(s) skipped: their names are not valid UTF-8\n",
                     qUtf8Printable(PrintableName(argument)), skipped);
      }
    } else if (info.isFile() && canvas.IsSupportedImage(argument)) {
      photos.append(info.absoluteFilePath());
    } else {
      std::fprintf(stderr, "pictavo: %s: not a photo or a folder, skipped\n",
                   qUtf8Printable(PrintableName(argument)));
    }
  }
  return photos;
}

}  // namespace pictavo
