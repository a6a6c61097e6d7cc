#include "model/mulitrect.h"

namespace pictavo {

CMulitRect::CMulitRect(const EdgeRect& nodeRect, int nodeGap) : rect(nodeRect), gap(nodeGap) {}

CMulitRect::~CMulitRect() = default;

}  // namespace pictavo
