#include "app/photoarguments.h"

#include "model/canvas.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace pictavo {

QStringList CollectPhotoArguments(const Canvas& canvas, const QStringList& arguments) {
  QStringList photos;
  QCollator collator;
  collator.setNumericMode(true);
  for (const QString& argument : arguments) {
    const QFileInfo info(argument);
    if (info.isDir()) {
      QStringList files;
      const QFileInfoList entries = QDir(argument).entryInfoList(QDir::Files | QDir::Readable);
      for (const QFileInfo& entry : entries) {
        if (canvas.IsSupportedImage(entry.fileName())) files.append(entry.absoluteFilePath());
      }
      std::sort(files.begin(), files.end(), collator);
      photos += files;
    } else if (info.isFile() && canvas.IsSupportedImage(argument)) {
      photos.append(info.absoluteFilePath());
    } else {
      std::fprintf(stderr, "pictavo: %s: not a photo or a folder, skipped\n",
                   qUtf8Printable(argument));
    }
  }
  return photos;
}

}  // namespace pictavo
