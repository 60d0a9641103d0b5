#include "app/AutoPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/app/PlayedLevel.h"

namespace MF::Test {
namespace {

// The same level and seed play the same game: the board, the battle and the score follow only the
// seeded sources and the fixed frame step.
TEST(AutoPlayerTest, PlaysLevelOneToItsEndAndTheSameSeedPlaysTheSameGame) {
  const PlayedLevel first = PlayLevel(1, 7);
  ASSERT_TRUE(first.ended) << first.line;
  EXPECT_FALSE(first.errors);
  // Level 1's first moves are its tutorial's two scripted chains.
  EXPECT_EQ(first.line, R"({"level":1,"result":"won","moves_left":5,"score":887,"stars":1,"turns":8})");
  const PlayedLevel second = PlayLevel(1, 7);
  EXPECT_EQ(second.line, first.line);
  EXPECT_EQ(second.states, first.states);
  // The whole end state (board, lanes, records and the saved file), pinned as one number: a change
  // that alters how level 1 plays out moves it even where the result line stays the same.
  EXPECT_EQ(second.endStateHash, first.endStateHash);
  EXPECT_EQ(first.endStateHash, 0xe3710a8a72f60e20ull) << std::hex << first.endStateHash << "\n" << first.endState;
}

TEST(AutoPlayerTest, ALostLevelEarnsNoStarsWhateverItsScore) {
  const PlayedLevel lost = PlayLevel(59, 7);
  ASSERT_NE(lost.line.find(R"("result":"lost")"), std::string::npos) << lost.line;
  EXPECT_NE(lost.line.find(R"("stars":0,)"), std::string::npos) << lost.line;
}

}  // namespace
}  // namespace MF::Test
