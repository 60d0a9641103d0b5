#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"

namespace MF::Test {
namespace {

// An item collected while the player draws must not refill the board under the chain: the
// refill waits for the release.
TEST(HeldRefill, ACollectedItemRefillsOnlyOnceTheChainIsLetGo) {
  ChainFixture f;
  f.Build({"c c c", "a a b", "a . b"});
  Block* first = f.At(0, 1)->Block();
  Block* second = f.At(1, 1)->Block();
  f.Press({0, 1});
  f.MoveTo({1, 1});
  ASSERT_EQ(f.ChainCells(), (std::vector<ChainFixture::Cell>{{0, 1}, {1, 1}}));
  Collectibles::CollectiblePopped.Invoke();
  f.tw.StepSeconds(0.5);
  EXPECT_EQ(f.At(1, 0)->Block(), nullptr) << "nothing fell while the chain is held";
  EXPECT_EQ(f.At(1, 1)->Block(), second);
  EXPECT_EQ(f.At(0, 1)->Block(), first);
  EXPECT_EQ(f.Faults(), std::vector<std::string>{});
  // A chain of two is let go without a pop; the held refill then fills the hole.
  f.Release({1, 1});
  f.Settle();
  EXPECT_NE(f.At(1, 0)->Block(), nullptr);
  EXPECT_EQ(f.Faults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace MF::Test
