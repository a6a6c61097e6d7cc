/*
 * Counts entries whose raw byte names do not survive a round trip through QString. It reads them
 * with opendir/readdir and compares the re-encoded name with the original bytes. The unique_ptr
 * closes the directory on every return.
 */
#include "platform/undecodablenames.h"

#include <QByteArray>
#include <QFile>

#include <memory>

#include <dirent.h>

namespace pictavo {
namespace {

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

}  // namespace

int CountUndecodableNames(const QString& folder) {
  const std::unique_ptr<DIR, DirectoryCloser> directory(
      opendir(QFile::encodeName(folder).constData()));
  if (!directory) return 0;
  int count = 0;
  while (const dirent* entry = readdir(directory.get())) {
    // Only entries reported as directories are skipped, so entries of any other reported type are
    // counted.
    if (entry->d_type == DT_DIR) continue;
    const QByteArray name(entry->d_name);
    if (QFile::encodeName(QFile::decodeName(name)) != name) ++count;
  }
  return count;
}

}  // namespace pictavo
