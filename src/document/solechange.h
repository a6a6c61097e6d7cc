#pragma once

#include "document/collage.h"

namespace pictavo {

// The one Free photo or caption of the shown style in which two collages differ, if there is
// exactly one such item and nothing else was added or removed (an item that comes back counts
// as changed): after an undo or redo, that item is selected again.
struct SoleChange {
  enum class Item { None, FreePhoto, Caption };
  Item item = Item::None;
  int index = -1;
};

SoleChange FindSoleChange(const Collage& before, const Collage& after);

}  // namespace pictavo
