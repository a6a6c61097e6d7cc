#pragma once

#include <QString>
#include <QStringList>

namespace pictavo {

// The full paths of the visible files of `folder`, in natural name order ("2" before "10",
// letter case aside), as a file manager lists them. Hidden files (names starting with a dot),
// folders, and sockets, devices and broken links are left out.
QStringList ListVisibleFiles(const QString& folder);

}  // namespace pictavo
