#include "Scripts/Game/Boosts/Boost.h"

#include <limits>

namespace MF {

int Boost::GetBoostPrice(int usedBoostCount) {
  constexpr int maxShift = std::numeric_limits<int>::digits - 1;  // the highest power of two an int holds
  if (usedBoostCount <= 0) return 1;
  if (usedBoostCount > maxShift) return std::numeric_limits<int>::max();
  return 1 << usedBoostCount;
}

}  // namespace MF
