#pragma once

#include "model/geometry.h"

namespace pictavo {

class CImgRect;

// One node of the Classic split tree: a rectangle that is either a leaf showing one photo or
// cut in two children across its longer side at `ratio`. Written by the Classic layout.
class CMulitRect {
 public:
  CMulitRect(const EdgeRect& rect, int gap);
  virtual ~CMulitRect();
  CMulitRect(const CMulitRect&) = delete;
  CMulitRect& operator=(const CMulitRect&) = delete;

  EdgeRect rect;
  CImgRect* photo = nullptr;
  bool isSplit = false;
  int orientation = -1;
  double ratio = -1.0;
  CMulitRect* first = nullptr;
  CMulitRect* second = nullptr;
  int gap = 0;
  int halfGap = 0;
  CMulitRect* parent = nullptr;
  bool discarded = false;
};

}  // namespace pictavo
