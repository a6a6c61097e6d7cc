/*
 * Keeps the recent project list in QSettings under one key, most recent first. Each change reads
 * the stored list, edits it and writes it back whole.
 */
#include "shell/recentdocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace pictavo {
namespace {

const QString kRecentKey = QStringLiteral("RecentDocuments/Files");

QString Normalised(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void Store(const QStringList& list) { QSettings().setValue(kRecentKey, list); }

}  // namespace

QStringList WithRecentDocument(QStringList list, const QString& path) {
  const QString added = Normalised(path);
  // Entries are normalised only for the comparison, so a stored variant of the same path is
  // dropped and the path goes in cleaned.
  list.removeIf([&](const QString& entry) { return Normalised(entry) == added; });
  list.prepend(added);
  while (list.size() > kMaxRecentDocuments) list.removeLast();
  return list;
}

QStringList RecentDocuments() {
  QStringList list = QSettings().value(kRecentKey).toStringList();
  // Empty entries are dropped and the list is cut to the maximum, whatever the settings hold.
  list.removeAll(QString());
  while (list.size() > kMaxRecentDocuments) list.removeLast();
  return list;
}

void AddRecentDocument(const QString& path) { Store(WithRecentDocument(RecentDocuments(), path)); }

void RemoveRecentDocument(const QString& path) {
  const QString removed = Normalised(path);
  QStringList list = RecentDocuments();
  list.removeIf([&](const QString& entry) { return Normalised(entry) == removed; });
  Store(list);
}

}  // namespace pictavo
