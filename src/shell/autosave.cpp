#include "shell/autosave.h"

#include "document/projectfile.h"
#include "render/imagefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace pictavo {
namespace {

constexpr int kAutosaveMs = 60 * 1000;

// The interval from the environment, for tests and for people who want another one.
int AutosaveInterval() {
  bool ok = false;
  const int fromEnvironment = qEnvironmentVariableIntValue("PICTAVO_AUTOSAVE_MS", &ok);
  return ok && fromEnvironment > 0 ? fromEnvironment : kAutosaveMs;
}

QString DataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The project's path, in a file beside the kept collage.
QString ProjectPathFile() { return DataFolder() + QStringLiteral("/autosave-project.txt"); }

}  // namespace

AutosaveTimer::AutosaveTimer(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setInterval(AutosaveInterval());
  connect(&timer_, &QTimer::timeout, this, &AutosaveTimer::Due);
}

QString AutosaveFilePath() { return DataFolder() + QStringLiteral("/autosave.pictavo"); }

QString WriteAutosave(const Collage& collage, const QString& projectPath) {
  QDir().mkpath(DataFolder());
  if (projectPath.isEmpty()) {
    QFile::remove(ProjectPathFile());
  } else {
    // Without it the restored collage is only untitled: no reason to stop.
    WriteBytesSafely(ProjectPathFile(), projectPath.toUtf8());
  }
  return WriteProjectFile(collage, AutosaveFilePath());
}

QString AutosavedProjectPath() {
  QFile file(ProjectPathFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A path is short; anything longer is not ours.
  return QString::fromUtf8(file.read(64 * 1024));
}

void RemoveAutosave() {
  QFile::remove(AutosaveFilePath());
  QFile::remove(ProjectPathFile());
}

}  // namespace pictavo
