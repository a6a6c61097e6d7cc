#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pictavo {

// The text forms in which photos travel to the canvas:
//   "N*path"            a photo dragged from item N (N all digits) to exchange with the target
//   "path"              one photo
//   "path1|path2|...|"  several photos; a last piece without its "|" is not a path
struct PhotoExchange {
  int sourceIndex;
  QString path;
};

std::optional<PhotoExchange> ParseExchange(const QString& text);
QStringList ParsePathList(const QString& text);
bool IsPathList(const QString& text);

}  // namespace pictavo
