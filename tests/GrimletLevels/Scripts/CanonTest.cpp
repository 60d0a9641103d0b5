#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GrimletLevels/Scripts/Canon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"
#include "tests/Scripts/Game/Managers/ChainFixture.h"

namespace MF::Test {
namespace {

bool Popped(const ChainFixture& f, int c, int r) {
  const std::string pop = "PopBegan (" + std::to_string(c) + "," + std::to_string(r) + ")";
  return std::find(f.events.begin(), f.events.end(), pop) != f.events.end();
}

// Column 0 holds a vertical canon at the bottom and a horizontal one above it; a chain of three
// runs up column 1 beside them.
TEST(Canon, LoadsOverTwoHitsThenPopsItsLineWithAChainAndFiresOnTheThird) {
  ChainFixture f;
  f.Build({"c a d", "K2 a e", "b a d", "K1 a b"});
  auto* canon = f.BlockAt<MF::Canon>(0, 0);
  auto* upper = f.BlockAt<MF::Canon>(0, 2);
  ASSERT_TRUE(canon && upper);
  EXPECT_FALSE(canon->CanBePopped) << "a new canon is not loaded";
  EXPECT_TRUE(canon->AdditionalBlocksToPop()->empty());
  canon->NeighbourPopped();
  EXPECT_FALSE(canon->CanBePopped);
  canon->NeighbourPopped();
  EXPECT_TRUE(canon->CanBePopped);

  // Loaded, it joins the release with its column, and the canon in it brings its own row.
  f.Draw({{1, 0}, {1, 1}, {1, 2}});
  EXPECT_TRUE(Popped(f, 0, 1));
  EXPECT_TRUE(Popped(f, 0, 3));
  EXPECT_TRUE(Popped(f, 2, 2)) << "the row of the canon loaded on the spot";
  EXPECT_FALSE(Popped(f, 0, 0)) << "a canon never pops itself";

  const int before = f.Score();
  canon->NeighbourPopped();
  EXPECT_EQ(f.Score() - before, 1 + 60);
  EXPECT_FALSE(canon->CanBePopped);
  EXPECT_EQ(canon->PopCount(), 0);
  f.Settle();
}

// The firing effect's halves fly for 3 s; a canon disabled on the way stops them where they are.
TEST(Canon, ADisabledCanonStopsItsFiringEffect) {
  for (const bool disable : {false, true}) {
    SCOPED_TRACE(disable ? "disabled" : "enabled");
    BoardFixture f;
    f.Build({"K1"});
    auto* canon = f.BlockAt<MF::Canon>(0, 0);
    ASSERT_TRUE(canon);
    auto* half = Engine::GameObject::Create("Half");
    half->SetActive(false);
    canon->_effectObject1 = half;
    for (int hit = 0; hit < 3; ++hit) canon->NeighbourPopped();
    ASSERT_TRUE(half->activeSelf()) << "the third hit fires";
    f.tw.StepSeconds(1);
    if (disable) canon->gameObject()->SetActive(false);
    const float y = half->transform()->position().y;
    f.tw.StepSeconds(1);
    EXPECT_EQ(half->transform()->position().y != y, !disable);
  }
}

}  // namespace
}  // namespace MF::Test
