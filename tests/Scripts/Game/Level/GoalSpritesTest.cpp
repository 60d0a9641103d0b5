/*
 * Generates levels from text and checks, by sprite name, which icon each goal ends up with. The
 * fixture fills the References registry in its constructor, before a level is generated, because
 * the goals take their icons from it during generation. Two tests go the whole way from level file
 * to goal, one for goals written as a code and one for goals derived from the board. The last
 * calls GoalSprite directly with hand-made lists, to reach the cases where no icon can be found.
 */
#include "Scripts/Game/Level/GoalSprites.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Game/Misc/References.h"
#include "engine/core/GameObject.h"
#include "tests/Scripts/Game/Level/LevelTestSupport.h"

namespace MF::Test {

namespace {

using Level::LevelGenerator;
using SpritePtr = std::shared_ptr<const Engine::Sprite>;

// A level whose line 2 holds the goal code; one wave of two zombies, a board of random colours.
std::string LevelWithGoal(const std::string& code) {
  std::string text = "1\n10\n" + code + "\n1\n20\n-\n-\nW\n1 2\n#\n";
  for (int r = 0; r < 7; ++r) text += "- - - - - - -\n";
  return text + "E\n";
}

// A registry whose every sprite is named after its place ("BlockSprites[2]", "SkullSprite").
class GoalSpritesTest : public LevelFileTest {
 protected:
  GoalSpritesTest() {
    auto* refs = Create<References>("References");
    // The list sizes matter: an icon is picked by index, and a list shorter than the highest index
    // used would leave that goal without one.
    refs->SetBlockSprites(List("BlockSprites", 5));
    refs->SetComboSprites(List("ComboSprites", 8));
    refs->SetStoneSprites(List("StoneSprites", 3));
    refs->SetWhiteRockSprites(List("WhiteRockSprites", 2));
    refs->SetObstacleSprites(List("ObstacleSprites", 4));
    refs->SetCollectableSprites(List("CollectableSprites", 8));
    refs->SetSkullSprite(Named("SkullSprite"));
    refs->SetSlimeSprite(Named("SlimeSprite"));
    refs->SetTeddyBearSprite(Named("TeddyBearSprite"));
    refs->SetFishTotemIcon(Named("FishTotemIcon"));
  }

  static SpritePtr Named(const std::string& name) {
    return Engine::Sprite::Create("t.png", {0, 0, 1, 1}, {}, 100, name);
  }
  // The index is part of the name, so a failed comparison shows which entry was picked instead.
  static std::vector<SpritePtr> List(const std::string& name, int n) {
    std::vector<SpritePtr> out;
    for (int i = 0; i < n; ++i) out.push_back(Named(name + "[" + std::to_string(i) + "]"));
    return out;
  }
  // A missing icon becomes the text "none", so it fails as a readable mismatch and not as a null
  // access.
  static std::string NameOf(const SpritePtr& s) { return s ? s->name : "none"; }
};

TEST_F(GoalSpritesTest, EveryWrittenGoalCodeGetsItsIcon) {
  // Sprite order is not letter order: e comes before d. Combo icons hold the rockets at 0 to 2 and
  // the magnets from 3 in the block order, so "ia" is 3 + 1 = 4. H and h share one icon.
  const std::map<std::string, std::string> table = {
      {"b", "BlockSprites[0]"},  {"a", "BlockSprites[1]"},  {"c", "BlockSprites[2]"},  {"e", "BlockSprites[3]"},
      {"d", "BlockSprites[4]"},  {"f", "ComboSprites[0]"},  {"g", "ComboSprites[1]"},  {"H", "ComboSprites[2]"},
      {"h", "ComboSprites[2]"},  {"ib", "ComboSprites[3]"}, {"ia", "ComboSprites[4]"}, {"ic", "ComboSprites[5]"},
      {"ie", "ComboSprites[6]"}, {"id", "ComboSprites[7]"}};
  for (const auto& [code, icon] : table) {
    SCOPED_TRACE(code);
    // Each code overwrites the file of level 1, so the loop relies on GenerateLevel reading the
    // file again on every call.
    WriteLevel(1, LevelWithGoal(code));
    auto level = LevelGenerator::GenerateLevel(1);
    ASSERT_TRUE(level);
    // The kill goal comes first and the written goal second, which is why the icon under test is
    // at index 1.
    ASSERT_EQ(level->Goals.size(), 2u);
    EXPECT_EQ(NameOf(level->Goals[0]->Sprite), "SkullSprite");
    EXPECT_EQ(NameOf(level->Goals[1]->Sprite), icon);
  }
  // An unknown code writes no goal: only the kill goal, with its skull.
  WriteLevel(1, LevelWithGoal("0"));
  auto level = LevelGenerator::GenerateLevel(1);
  ASSERT_TRUE(level);
  ASSERT_EQ(level->Goals.size(), 1u);
  EXPECT_EQ(NameOf(level->Goals[0]->Sprite), "SkullSprite");
}

TEST_F(GoalSpritesTest, EveryDerivedGoalGetsTheIconOfItsPieceOrObstacle) {
  WriteLevel(7, Fixture("goal_order.txt"));
  auto level = LevelGenerator::GenerateLevel(7);
  ASSERT_TRUE(level);
  std::vector<std::string> icons;
  for (const auto& g : level->Goals) icons.push_back(NameOf(g->Sprite));
  // The vectors are compared in order, so this fixes the sequence of the derived goals as well as
  // their icons. Stone and white rock goals show the first sprite of their lists.
  EXPECT_EQ(icons, (std::vector<std::string>{"SkullSprite", "BlockSprites[0]", "StoneSprites[0]", "SlimeSprite",
                                             "TeddyBearSprite", "ObstacleSprites[2]", "ObstacleSprites[0]",
                                             "ObstacleSprites[1]", "CollectableSprites[2]", "ObstacleSprites[3]",
                                             "FishTotemIcon", "WhiteRockSprites[0]"}));
}

TEST_F(GoalSpritesTest, AListTooShortForAGoalLeavesThatGoalWithoutAnIcon) {
  Level::GoalSpriteLists lists;
  // Seven entries end at index 6, while the purple magnet needs index 7, the last of the full
  // eight. The lookup must answer null and not read past the end.
  lists.ComboSprites = List("ComboSprites", 7);
  Level::LevelData::ComboGoalData purpleMagnet;
  purpleMagnet.MagnetType = Kinds::Magnet::Purple;
  EXPECT_EQ(Level::GoalSprite(purpleMagnet, lists), nullptr);
  Level::LevelData::BlockGoalData defaults;
  EXPECT_EQ(Level::GoalSprite(defaults, lists), nullptr) << "a goal of no kind has no icon";
}

}  // namespace

}  // namespace MF::Test
