/*
 * Finds files shipped with the program by trying a name beside the executable first and then under
 * the data folder reached from the executable's folder.
 */
#include "shell/programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pictavo {

QString FindProgramFile(const QString& programFolder, const QString& name) {
  const QDir folder(programFolder);
  for (const QString& candidate :
       {folder.filePath(name),
        folder.filePath(QStringLiteral(PICTAVO_DATA_FROM_BIN "/pictavo/") + name)}) {
    // Only a regular file counts, and cleanPath removes redundant separators and "." or ".." parts
    // from the joined path.
    if (QFileInfo(candidate).isFile()) return QDir::cleanPath(candidate);
  }
  return {};
}

QString PatternPath(int number) {
  const QString name = QStringLiteral("Skins/pattern/%1.png").arg(number);
  const QString found = FindProgramFile(QCoreApplication::applicationDirPath(), name);
  return found.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(name) : found;
}

QString HelpPagePath() {
  return FindProgramFile(QCoreApplication::applicationDirPath(), QStringLiteral("help.html"));
}

QIcon ApplicationIcon() {
  const QString besideProgram =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pictavo.svg"));
  // fromTheme returns the given fallback when the theme has no "pictavo" icon, and that fallback
  // is null outside the build tree.
  return QIcon::fromTheme(QStringLiteral("pictavo"),
                          QFileInfo(besideProgram).isFile() ? QIcon(besideProgram) : QIcon());
}

}  // namespace pictavo
