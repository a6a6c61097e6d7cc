#pragma once

#include <QString>

namespace pictavo {

// The first free name of the form base(n).extension, n counting from 1, for a file that
// exists at `path`; always built from the base of `path`, so Name.jpg gives Name(1).jpg,
// then Name(2).jpg, never Name(1)(2).jpg. A name without a dot counts as all base.
QString MakeAutoRenamePath(const QString& path);

}  // namespace pictavo
