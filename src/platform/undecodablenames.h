#pragma once

#include <QString>

namespace pictavo {

// How many entries of `folder` (other than sub-folders) have names that are not valid UTF-8.
// Such names do not survive being turned into text and back, so no file dialog, list or
// command can reach those files; callers say how many were skipped. 0 when the folder cannot be
// read.
int CountUndecodableNames(const QString& folder);

}  // namespace pictavo
