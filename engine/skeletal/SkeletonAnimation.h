#pragma once
// A skeleton drawn in the world among the sprites. It draws itself, so it carries the sorting
// that a mesh renderer would.
#include <string>

#include "engine/skeletal/SkeletonComponent.h"

namespace Engine {

class SkeletonAnimation : public SkeletonComponent {
 public:
  // Name of the sorting layer the skeleton is drawn in.
  std::string sortingLayerName = "Default";
  // Order within the sorting layer; higher draws on top.
  int sortingOrder = 0;
};

}  // namespace Engine
