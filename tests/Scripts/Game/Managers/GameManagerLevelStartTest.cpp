// The level start: a shipped level from its file to the first puzzle turn, the maximum score,
// and the pre-level combos.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <variant>

#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "engine/io/Application.h"
#include "engine/ui/Text.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace {

using namespace MF;
using MF::Test::LevelFlowFixture;
using Type = GameManager::State::Type;
using GoalType = Level::LevelData::GoalData::GoalType;

// The search is case-sensitive, which lets the tests tell the spend event "magnet" from the
// resource event "Magnet".
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Reads a crash report key as text. A key that was not set gives "(unset)", which makes a readable
// mismatch; a value stored as another type than string makes std::get throw.
std::string Key(LevelFlowFixture& f, const std::string& key) {
  const auto& keys = f.fakes.crashReports->CustomKeys();
  auto it = keys.find(key);
  return it == keys.end() ? "(unset)" : std::get<std::string>(it->second);
}

// Starting by number clears HasStartedPlaying in the fixture, so the level comes from its shipped
// file and not from level data left in the save.
TEST(GameManagerLevelStart, AShippedLevelStartsFromItsFileIntoThePuzzleTurn) {
  LevelFlowFixture f;
  f.StartLevel(1);
  EXPECT_EQ(f.State(), Type::Match3Playing);
  // The inner request of the level start completes first.
  EXPECT_EQ(f.manager->LastStates(), (std::deque<Type>{Type::Match3Playing, Type::LevelStarting}));
  ASSERT_NE(f.grid, nullptr);
  EXPECT_EQ(f.manager->GetGrid(), f.grid);
  EXPECT_EQ(f.grid->Width(), 7);
  EXPECT_EQ(f.Level()->LevelID, 1);
  EXPECT_TRUE(f.arena->IsArenaInitialized());
  EXPECT_TRUE(f.player->CanPlay()) << "the goal intro's end opens the board";
  EXPECT_EQ(f.match3Started, 0) << "the first turn raises no Match3Started";
  EXPECT_TRUE(Contains(f.DesignEvents(), "LevelStart:Level_1"));
  EXPECT_TRUE(Contains(f.fakes.history->Texts(), "level_start"));
  EXPECT_EQ(Key(f, "Game_Level"), "1");
  EXPECT_EQ(Key(f, "Current_Level"), "1");
  EXPECT_EQ(Key(f, "Feature_HexlingsLevelTest"), "False");
  // The expected count is summed over all waves, because the key covers the zombies still to come
  // and not just the first wave.
  int zombies = 0;
  for (const auto& wave : f.Level()->Waves) zombies += static_cast<int>(wave.Zombies.size());
  EXPECT_EQ(Key(f, "Remaining_Zombie_Count"), std::to_string(zombies));
  EXPECT_TRUE(f.Reports().empty());
}

// A level file that is not a level leaves no empty board: a returning player goes back to the
// menu, and a new player, whom the menu would send straight back, sees the error on screen.
TEST(GameManagerLevelStart, ALevelThatCannotBeBuiltLeavesForTheMenuOrShowsTheError) {
  struct Case {
    const char* name;
    bool tutorialDone;
  };
  for (const Case& c : {Case{"a returning player", true}, Case{"a new player", false}}) {
    SCOPED_TRACE(c.name);
    LevelFlowFixture f;
    Engine::ApplicationSettings settings = Engine::Application::Settings();
    // The assets path is moved below the persistent data path, so the broken file can be written
    // without touching the shipped levels. The folders must exist first, since a file stream does
    // not create them.
    settings.streamingAssetsPath = settings.persistentDataPath + "/assets";
    std::filesystem::create_directories(settings.streamingAssetsPath + "/MF");
    Engine::Application::Configure(settings);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the level start reads it.
    std::ofstream(settings.streamingAssetsPath + "/MF/3.txt") << "3\n8\ne\n1\n12\n-\n-\nW\n1 x\n#\n";
    f.save->TutorialData().IsTutorialCompleted = c.tutorialDone;
    // Both values are static and outlive a fixture. They are cleared here so that the check below
    // sees what this start wrote, and the flag is cleared again at the end of the run.
    SceneInfo::ForceSceneLoad = false;
    SceneInfo::CrossSceneInformation.clear();

    f.StartLevel(3);
    EXPECT_TRUE(f.tw.logs().Contains("Level 3 is not a level file", Engine::LogType::Error));
    EXPECT_FALSE(f.player->CanPlay());
    // Both conditions must hold for the returning player, and they must not hold together for the
    // new one.
    EXPECT_EQ(SceneInfo::CrossSceneInformation == "1_Menu" && SceneInfo::ForceSceneLoad, c.tutorialDone);
    Engine::GameObject* error = Engine::GameObject::Find("LevelErrorCanvas");
    EXPECT_EQ(error != nullptr, !c.tutorialDone);
    if (error) {
      auto* text = Engine::GameObject::Find("Message")->GetComponent<Engine::Text>();
      ASSERT_NE(text, nullptr);
      EXPECT_NE(text->text.find("Level 3 could not be built."), std::string::npos) << text->text;
    }
    SceneInfo::ForceSceneLoad = false;
  }
}

// The two cases sit on either side of the limit: level 20 leaves the energy as it was, level 21
// takes one unit.
TEST(GameManagerLevelStart, OnlyLevelsAboveTwentyTakeAnEnergyUnit) {
  for (auto [id, taken] : {std::pair{20, 0}, std::pair{21, 1}}) {
    SCOPED_TRACE(id);
    LevelFlowFixture f;
    const int before = f.save->EnergyData().Energy;
    f.StartLevel(id);
    EXPECT_EQ(f.State(), Type::Match3Playing);
    EXPECT_EQ(f.save->EnergyData().Energy, before - taken);
  }
}

TEST(GameManagerLevelStart, MaximumScoreCountsMovesZombiesCellsAndGoalsWithABonusOnEveryFifthLevelAfterFive) {
  // Star values: Z1 170 (2 x 70), Z4 250 (3 x 100), Z7 160 (2 x 100); Z9 has no almanac entry.
  auto almanac = std::make_shared<Configuration::VazuvadavorConfiguration>();
  // An entry's index is the zombie's number less one: Z1 at 0, Z4 at 3, Z7 at 6. Seven entries end
  // at Z7, which leaves Z9 without one.
  almanac->Zombies.resize(7);
  almanac->Zombies[0].StarValue = 170;
  almanac->Zombies[3].StarValue = 250;
  almanac->Zombies[6].StarValue = 160;
  struct Case {
    int levelID;
    int expected;
  };
  // 500 + 10 moves x 30 + zombies 640 + an invisible cell and a brick 80 + a combo goal of 2
  // (600) + a red goal of 5 (100); the kill and stone goals add nothing.
  constexpr int base = 500 + 300 + 640 + 80 + 600 + 100;
  // The zombies' 640 is 140 + 300 + 200 from the products noted above, with nothing for Z9. The
  // base is therefore 2220, and levels 10 and 25 reach 2420.
  for (Case c : {Case{5, base}, Case{10, base + 200}, Case{25, base + 200}, Case{26, base}}) {
    SCOPED_TRACE(c.levelID);
    LevelFlowFixture f;
    // Must be set before StartLevel, because the fixture hands the almanac to the manager while
    // building it.
    f.almanac = almanac;
    auto combo = std::make_shared<Level::LevelData::ComboGoalData>();
    combo->Type = GoalType::CreateCombo;
    combo->RocketType = Kinds::Rocket::Horizontal;
    combo->Count = 2;
    auto stone = std::make_shared<Level::LevelData::BlockGoalData>();
    stone->StoneType = Kinds::Stone::Full;
    stone->Count = 4;
    auto level = MF::Test::MakeLevel(c.levelID, 10, {"b * B"},
                                     {combo, MF::Test::PopGoal(Kinds::Simple::Red, 5), MF::Test::KillGoal(3), stone});
    level->Waves[0].Zombies = {Factory::ZombieType::Z1, Factory::ZombieType::Z4};
    level->Waves.emplace_back();
    level->Waves[1].Zombies = {Factory::ZombieType::Z7, Factory::ZombieType::Z9};
    // Leftovers from an earlier play of the level: the start has to reset the stars to 0 and
    // replace the 99 with the computed maximum.
    level->StarCount = 3;
    level->MaxScore = 99;
    f.StartLevel(level);
    EXPECT_EQ(f.Level()->MaxScore, c.expected);
    EXPECT_EQ(f.Level()->StarCount, 0);
  }
}

TEST(GameManagerLevelStart, ShippedLevelTwentyFiveHasTheBonusAndLevelsFiveAndTwentySixDoNot) {
  // Each shipped level, then the same model restarted under id 10 (which has the bonus): only
  // the bonus can differ.
  for (auto [id, bonusShortOfTen] : {std::pair{5, 200}, std::pair{25, 0}, std::pair{26, 200}}) {
    SCOPED_TRACE(id);
    LevelFlowFixture f;
    f.StartLevel(id);
    ASSERT_EQ(f.Level()->LevelID, id);
    // Moves and score are copied before the restart, which computes the maximum anew. The moves
    // must match afterwards, since each one is worth 30 points and a difference would hide in the
    // bonus.
    const int moves = f.Level()->RemainingMoves;
    const int maxScore = f.Level()->MaxScore;
    auto level = f.Level();
    level->LevelID = 10;
    f.StartLevel(level);
    ASSERT_EQ(f.Level()->RemainingMoves, moves);
    EXPECT_EQ(f.Level()->MaxScore - maxScore, bonusShortOfTen);
  }
}

TEST(GameManagerLevelStart, PreLevelCombosReplaceSimpleBlocksAndSpendTheStock) {
  LevelFlowFixture f;
  auto& game = f.save->GameData();
  game.WillBigRocketBeUsed = game.WillRocketBeUsed = game.WillMagnetBeUsed = true;
  // The rocket stock is set by hand and goes from 2 to 1; the other two count down by one from
  // what the fixture's save holds at the start.
  f.save->PlayerData().RocketAmount = 2;
  f.StartLevel(MF::Test::MakeLevel(1, 10, {"b b b", "b b b"}, {MF::Test::KillGoal(1)}));
  f.tw.StepSeconds(1);
  EXPECT_FALSE(game.WillBigRocketBeUsed || game.WillRocketBeUsed || game.WillMagnetBeUsed);
  EXPECT_EQ(f.save->PlayerData().BigRocketAmount, 2);
  EXPECT_EQ(f.save->PlayerData().RocketAmount, 1);
  EXPECT_EQ(f.save->PlayerData().MagnetAmount, 2);
  int bilinear = 0, smallRockets = 0, magnets = 0;
  for (const auto& column : f.grid->Slots())
    for (const auto& slot : column) {
      // Any rocket that is not bilinear counts as a small one, so the check does not depend on the
      // direction the small rocket gets.
      if (auto* r = dynamic_cast<Rocket*>(slot->Block()))
        (r->RocketType() == Kinds::Rocket::Bilinear ? bilinear : smallRockets)++;
      if (dynamic_cast<Magnet*>(slot->Block())) ++magnets;
    }
  EXPECT_EQ(bilinear, 1);
  EXPECT_EQ(smallRockets, 1);
  EXPECT_EQ(magnets, 1);
  const auto spends = f.fakes.history->Texts();
  for (const char* currency : {"big_rocket", "rocket", "magnet"}) EXPECT_TRUE(Contains(spends, currency)) << currency;
  for (const char* currency : {"BigRocket", "Rocket", "Magnet"}) EXPECT_TRUE(Contains(spends, currency)) << currency;
}

// The board holds bricks and no simple block, so there is nothing to replace. The choice is used
// up all the same: flag cleared, stock reduced, both events sent, and no magnet on the board.
TEST(GameManagerLevelStart, APreLevelComboWithoutASimpleBlockStillSpendsItsStockAndSendsItsEvents) {
  LevelFlowFixture f;
  f.save->GameData().WillMagnetBeUsed = true;
  // The history already holds calls from the fixture's setup. Its length is noted so that just the
  // calls made by this start are searched.
  const size_t before = f.fakes.history->Texts().size();
  f.StartLevel(MF::Test::MakeLevel(1, 10, {"B B"}, {MF::Test::KillGoal(1)}));
  EXPECT_FALSE(f.save->GameData().WillMagnetBeUsed);
  EXPECT_EQ(f.save->PlayerData().MagnetAmount, 2);
  const auto all = f.fakes.history->Texts();
  const std::vector<std::string> calls(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  EXPECT_TRUE(Contains(calls, "magnet")) << "the spend event";
  EXPECT_TRUE(Contains(calls, "Magnet")) << "the resource event";
  for (const auto& column : f.grid->Slots())
    for (const auto& slot : column) EXPECT_EQ(dynamic_cast<Magnet*>(slot->Block()), nullptr);
}

TEST(GameManagerLevelStart, WithoutABoardFactoryTheStartStopsWithAClearError) {
  LevelFlowFixture f;
  Engine::Object::Destroy(f.gridFactory->gameObject());
  // The step lets the destruction take effect, so the level start finds no factory.
  f.tw.Step();
  f.StartLevel(1);
  EXPECT_TRUE(f.tw.logs().Contains("Missing GridFactory instance"));
  // The puzzle turn is not reached, so the manager stays in the state in which the start broke
  // off.
  EXPECT_EQ(f.State(), Type::LevelStarting);
}

}  // namespace
