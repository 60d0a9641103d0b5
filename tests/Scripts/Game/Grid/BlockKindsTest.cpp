#include <gtest/gtest.h>

#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

using C = Kinds::Collectible;

TEST(Collectibles, LevelFileTokensDecodeToItems) {
  TestWorld tw;
  struct Case {
    const char* type;
    const char* index;
    C expected;
  };
  const Case fixed[] = {{"0", "0", C::Steak},   {"0", "1", C::Wheat},   {"0", "2", C::Cheese},   {"0", "3", C::Donut},
                        {"1", "3", C::Whistle}, {"1", "x", C::Whistle}, {"2", "0", C::FirstAid}, {"7", "1", C::Pill}};
  for (const auto& c : fixed) EXPECT_EQ(Collectibles::GetType(c.type, c.index), c.expected) << c.type << c.index;
  // Other pairs draw an item from Steak to FirstAid, never Pill.
  for (int draw = 0; draw < 8; ++draw) tw.random().PushInt(100);  // clamped to the top of the range
  EXPECT_EQ(Collectibles::GetType("0", "7"), C::FirstAid);
  EXPECT_EQ(Collectibles::GetType("2", "5"), C::FirstAid);
}

}  // namespace
}  // namespace MF::Test
