#pragma once

#include "document/collage.h"

#include <QByteArray>
#include <QString>

namespace pictavo {

// The project shown in the window: its file (none before the first save) and whether the
// collage differs from what was last opened or saved. The collage is compared through its
// JSON, so every change counts however it was made, and a change undone by hand is no change.
class ProjectState {
 public:
  // The collage as it is now is what the file at `path` holds (an empty path: not saved yet).
  void SetSaved(const Collage& collage, const QString& path);
  // The collage belongs to the file at `path` (or to none) but was never saved there: it
  // counts as changed until it is saved (a restored autosave).
  void SetUnsaved(const Collage& collage, const QString& path);
  // Compares the collage with the saved one and with the one of the last look; returns
  // whether it changed since that last look.
  bool Compare(const Collage& collage);
  // The same collage laid out again for another window size: an unmodified project stays
  // unmodified. Call it only when the collage did not change otherwise since the last look.
  void Relaid(const Collage& collage);

  bool IsModified() const { return modified_; }
  const QString& Path() const { return path_; }
  // The project's name for the title and the questions: the file name without its extension,
  // or "Untitled".
  QString DisplayName() const;

 private:
  QString path_;
  QByteArray saved_;  // null for a collage never saved
  QByteArray lastSeen_;
  bool modified_ = false;
};

}  // namespace pictavo
