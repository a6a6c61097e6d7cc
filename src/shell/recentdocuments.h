#pragma once

#include <QString>
#include <QStringList>

namespace pictavo {

// The projects opened or saved last, most recent first, kept in the settings.
inline constexpr int kMaxRecentDocuments = 10;

// `list` with `path` moved or added to the front, each project once, at most
// kMaxRecentDocuments long. Paths are compared as absolute, cleaned paths.
QStringList WithRecentDocument(QStringList list, const QString& path);

// The stored list.
QStringList RecentDocuments();
// Puts `path` at the front of the stored list.
void AddRecentDocument(const QString& path);
// Takes `path` out of the stored list.
void RemoveRecentDocument(const QString& path);

}  // namespace pictavo
