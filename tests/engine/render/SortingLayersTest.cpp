/*
 * Checks the static table of sorting layer names: how it is replaced, extended and reset, and
 * which sort position a name gets.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingLayers.h"

using namespace Engine;

namespace {

struct SortingLayersTest : ::testing::Test {
  // Runs after a failed check too, so a changed table does not reach the next test.
  void TearDown() override { SortingLayers::Reset(); }
};

TEST_F(SortingLayersTest, TheEngineTableHoldsDefaultAlone) {
  SortingLayers::Set({"Default", "Top"});
  SortingLayers::Reset();
  EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default"}));
}

TEST_F(SortingLayersTest, UnknownLayersSortAsDefault) {
  SortingLayers::Set({"Back", "Default", "Top"});
  EXPECT_EQ(SortingLayers::IndexOf("Nope"), -1);
  // An unknown name takes the index of Default, which is 1 here because Back comes first.
  EXPECT_EQ(SortingLayers::SortValue("Nope"), 1);
  EXPECT_EQ(SortingLayers::SortValue("Back"), 0);
}

TEST_F(SortingLayersTest, SetKeepsDefaultAndDropsDuplicates) {
  SortingLayers::Set({"A", "Top", "A"});
  EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "A", "Top"}));
  SortingLayers::Add("Front");
  SortingLayers::Add("A");
  EXPECT_EQ(SortingLayers::Names().back(), "Front");
  EXPECT_EQ(SortingLayers::Names().size(), 4u);
}

}  // namespace
