// The reader of the remote "all_levels" text: fields by their JSON keys, defaults for what is
// missing, and a refusal of any text that is not a list of records of the right types.
#include "Scripts/Game/Level/TestLevelReader.h"

#include <gtest/gtest.h>

#include <string>

namespace MF::Test {

namespace {

using Level::TestLevelListError;
using Level::TestLevelReader;

TEST(TestLevelReader, ReadsEveryFieldByItsKeyAndDefaultsTheRest) {
  // The first record sets most fields and adds an unknown key with a nested object, which must be
  // skipped. The second has almost nothing, to show the defaults.
  const std::string text = R"([
    {"id": 7, "moves": 12, "grid": "1111111-", "bgId": "2", "unknownKey": {"a": 1},
     "goals": [{"count": 10, "blockType": 1, "simpleBlockType": 1}, {"count": 4, "zombieType": 1}],
     "enemies": [{"count": 3, "zombieType": 2, "health": 50.5}],
     "availableBoostTypes": [1, 3]},
    {"moves": 5, "goals": null}
  ])";
  const auto levels = TestLevelReader::Parse(text);
  ASSERT_EQ(levels.size(), 2u);
  const TestLevel& a = *levels[0];
  EXPECT_EQ(a.id, 7);
  EXPECT_EQ(a.moves, 12);
  EXPECT_EQ(a.grid, "1111111-");
  EXPECT_EQ(a.bgId, "2");
  ASSERT_EQ(a.goals.size(), 2u);
  EXPECT_EQ(a.goals[0].blockType, Factory::BlockMakeType::Simple);
  // Kinds are written as their numbers in the text: 1 is Simple as a block type, Red as a colour
  // and Z1 as a zombie type.
  EXPECT_EQ(a.goals[0].simpleBlockType, Kinds::Simple::Red);
  EXPECT_EQ(a.goals[0].stoneType, Kinds::Stone::None) << "the constructor's default";
  EXPECT_EQ(a.goals[0].rockType, Kinds::WhiteRock::None);
  EXPECT_EQ(a.goals[1].zombieType, Factory::ZombieType::Z1);
  ASSERT_EQ(a.enemies.size(), 1u);
  EXPECT_EQ(a.enemies[0].count, 3);
  EXPECT_EQ(a.enemies[0].zombieType, Factory::ZombieType::Z2);
  EXPECT_FLOAT_EQ(a.enemies[0].health, 50.5f);
  // The gold value and step size are absent from the text, so 2 and 7 are the defaults of Enemies
  // itself.
  EXPECT_EQ(a.enemies[0].goldValue, 2);
  EXPECT_FLOAT_EQ(a.enemies[0].stepSize, 7);
  EXPECT_EQ(a.availableBoostTypes, (std::vector<Boost::BoostType>{Boost::BoostType::Bullet, Boost::BoostType::Freeze}));
  // A null list reads as an empty one, whereas an object in its place is refused in the next test.
  EXPECT_EQ(levels[1]->moves, 5);
  EXPECT_TRUE(levels[1]->goals.empty());
  EXPECT_TRUE(TestLevelReader::Parse("[]").empty());
}

TEST(TestLevelReader, ATextThatIsNotAListOfLevelsIsRefusedWithThePlaceOfTheFault) {
  struct Case {
    std::string text;
    std::string where;
  };
  // The place is a path from the root with positions counted from 0, so "[1].goals" is in the
  // second record. An empty or cut-off text has no such place and is reported under "all_levels".
  // The value 1e300 fits a double but not a float, and 99999999999 does not fit a 32-bit int.
  const Case cases[] = {
      {"", "all_levels"},
      {"[{\"moves\": 3}", "all_levels"},
      {"{\"moves\": 3}", "expected a list of levels"},
      {"[3]", "[0]: expected an object"},
      {"[{\"moves\": \"12\"}]", "[0].moves: expected a whole number"},
      {"[{\"moves\": 1.5}]", "[0].moves"},
      {"[{\"moves\": 99999999999}]", "[0].moves: number out of range"},
      {"[{\"grid\": 5}]", "[0].grid: expected a text"},
      {"[{}, {\"goals\": {}}]", "[1].goals: expected an array"},
      {"[{\"goals\": [{\"blockType\": \"Simple\"}]}]", "[0].goals[0].blockType"},
      {"[{\"enemies\": [{\"power\": true}]}]", "[0].enemies[0].power: expected a number"},
      {"[{\"enemies\": [{\"speed\": 1e300}]}]", "[0].enemies[0].speed: number out of range"},
      {"[{\"availableBoostTypes\": [1, \"x\"]}]", "[0].availableBoostTypes[1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      TestLevelReader::Parse(c.text);
      ADD_FAILURE() << "read";
    } catch (const TestLevelListError& e) {
      // Looks for a part of the message only, so the wording around the place may change without
      // breaking the test.
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
}

TEST(TestLevelReader, TheTextAndTheNumberOfLevelsAreCapped) {
  std::string many = "[";
  // The loop runs up to and including MaxLevels, which gives one record too many. With a cap of 2
  // it would write "[{},{},{}]".
  for (std::size_t i = 0; i <= TestLevelReader::MaxLevels; ++i) many += i ? ",{}" : "{}";
  many += "]";
  EXPECT_THROW(TestLevelReader::Parse(many), TestLevelListError);
  EXPECT_THROW(TestLevelReader::Parse(std::string(TestLevelReader::MaxTextSize + 1, ' ')), TestLevelListError);
}

}  // namespace

}  // namespace MF::Test
