#pragma once
#include <vector>

namespace MF::Save {

// The best star count of each level.
class StarData {
 public:
  // Stars of level id at index id - 1.
  std::vector<int> Star;
};

}  // namespace MF::Save
