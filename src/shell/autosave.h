#pragma once

#include "document/collage.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace pictavo {

// Calls for the collage to be kept aside a while after the last change, so that a crash or a
// killed program loses at most that while of work. The wait is a minute, or the milliseconds
// in the environment variable PICTAVO_AUTOSAVE_MS.
class AutosaveTimer : public QObject {
  Q_OBJECT

 public:
  explicit AutosaveTimer(QObject* parent = nullptr);

  // A change: the wait starts again.
  void Restart() { timer_.start(); }
  void Stop() { timer_.stop(); }

 Q_SIGNALS:
  void Due();

 private:
  QTimer timer_;
};

// The kept collage: autosave.pictavo in the program's data folder.
QString AutosaveFilePath();
// Writes the collage there with the path of its project beside it (none for an unsaved one);
// returns the writer's sentence on failure, else an empty string.
QString WriteAutosave(const Collage& collage, const QString& projectPath);
// The project the kept collage belongs to, or an empty string.
QString AutosavedProjectPath();
// Removes the kept collage: the work it held is saved or given up.
void RemoveAutosave();

}  // namespace pictavo
