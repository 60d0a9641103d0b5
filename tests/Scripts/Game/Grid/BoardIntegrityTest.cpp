#include <gtest/gtest.h>

#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

// The checker itself must see the faults it is there for.
TEST(BoardIntegrity, FindsBrokenLinks) {
  BoardFixture f;
  f.Build({"a b c"});
  EXPECT_TRUE(f.Faults().empty());
  Block* a = f.At(0, 0)->Block();
  f.At(0, 0)->SetBlock(nullptr);
  EXPECT_EQ(f.Faults().size(), 1u) << "an orphaned live block";
  f.At(0, 0)->SetBlock(f.At(1, 0)->Block());
  EXPECT_GE(f.Faults().size(), 2u) << "a block in two slots, pointing at the other";
  f.At(0, 0)->SetBlock(a);
  a->SetHasPopped(true);
  EXPECT_EQ(f.Faults().size(), 1u) << "a slot holding a popped block";
  a->SetHasPopped(false);
  EXPECT_TRUE(f.Faults().empty());
}

}  // namespace
}  // namespace MF::Test
