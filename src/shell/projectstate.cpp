/*
 * Tracks changes to the collage through compact JSON snapshots. saved_ holds the snapshot of the
 * last open or save, or null when there is none; lastSeen_ holds the last look. Compare sets
 * modified_ against saved_ and reports change against lastSeen_.
 */
#include "shell/projectstate.h"

#include "document/collagejson.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>

namespace pictavo {
namespace {

QByteArray Snapshot(const Collage& collage) {
  return QJsonDocument(CollageToJson(collage)).toJson(QJsonDocument::Compact);
}

}  // namespace

void ProjectState::SetSaved(const Collage& collage, const QString& path) {
  path_ = path;
  saved_ = lastSeen_ = Snapshot(collage);
  modified_ = false;
}

void ProjectState::SetUnsaved(const Collage& collage, const QString& path) {
  path_ = path;
  saved_ = QByteArray();
  lastSeen_ = Snapshot(collage);
  modified_ = true;
}

bool ProjectState::Compare(const Collage& collage) {
  QByteArray now = Snapshot(collage);
  const bool changed = now != lastSeen_;
  // A null saved_ keeps the project modified, whatever the collage holds.
  modified_ = saved_.isNull() || now != saved_;
  lastSeen_ = std::move(now);
  return changed;
}

void ProjectState::Relaid(const Collage& collage) {
  lastSeen_ = Snapshot(collage);
  // An unmodified project takes the new layout as its saved state, so the next Compare still finds
  // no change.
  if (!modified_) saved_ = lastSeen_;
}

QString ProjectState::DisplayName() const {
  if (path_.isEmpty()) return QCoreApplication::translate("ProjectState", "Untitled");
  return QFileInfo(path_).completeBaseName();
}

}  // namespace pictavo
