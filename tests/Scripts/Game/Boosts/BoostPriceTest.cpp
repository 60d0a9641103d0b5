/*
 * Pins the boost price as a power of two: 10 bought uses give 1024, 31 would overflow and holds at
 * the largest int, -1 gives 1.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Scripts/Game/Boosts/Boost.h"

namespace MF {
namespace {

TEST(BoostPrice, DoublesWithEveryBoughtUseAndHoldsAtTheLargestInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const struct {
    int used;
    int price;
  } cases[] = {{0, 1}, {1, 2}, {2, 4}, {10, 1024}, {30, 1 << 30}, {31, kMax}, {64, kMax}, {kMax, kMax}, {-1, 1}};
  for (const auto& c : cases) EXPECT_EQ(Boost::GetBoostPrice(c.used), c.price) << c.used << " bought";
}

}  // namespace
}  // namespace MF
