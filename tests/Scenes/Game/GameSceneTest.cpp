/*
 * Loads the complete game scene on fake platform services and plays it the way a player would,
 * then reads the outcome from the live objects. Load seeds a save, loads the scene and steps a few
 * frames, after which the tests reach the manager, grid, arena and HUD through the static
 * References registry. Input arrives either as queued touch events or as direct button presses,
 * and TestWorld moves time forward between them. Because the scene takes its level from the save
 * or from the start-level override, both must be set before the scene loads.
 */
#include "Scenes/Game/GameScene.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Hints/HintManager.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/Goal.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/InputSystem/PlayerController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// Members are built top to bottom and destroyed in reverse, so the world exists before the fakes
// and outlives them. The destructor body resets the services while the fakes are still alive,
// since members are destroyed only after that body has run.
class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    ProjectLayers::Apply();
    fakes.Install();
    Scenes::RegisterAll();
  }
  ~GameSceneTest() override { Platform::Services::Reset(); }

  // Loads the game scene on a fresh save whose saved level is levelID and runs its first frames.
  void Load(int levelID) {
    // The save component must exist before its data can be filled in, and the level must be filled
    // in before LoadScene. Writing LevelID after the load would come too late to choose the board.
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    tw.Step();
    save->GameData().LevelID = levelID;
    save->GameData().HasStartedPlaying = false;
    Engine::SceneManager::LoadScene(Scenes::kGameSceneIndex);
    // These frames let the new scene start up. The tests read References right after Load returns,
    // so the registry has to be filled by then.
    tw.Step(3);
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  Save::SaveGame* save = nullptr;
};

TEST_F(GameSceneTest, ShippedLevelOneStartsWithAFullBoardTheHeroTheFirstWaveAndTheGoals) {
  Load(1);
  GameManager* manager = References::GameManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->CurrentState(), GameManager::State::Type::Match3Playing);
  auto level = save->LevelData();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->LevelID, 1);

  // Every playable cell holds a piece.
  Grid* grid = References::Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(manager->GetGrid(), grid);
  EXPECT_TRUE(manager->HintManager && manager->HintManager.get() == References::HintManager());
  // The counter grows for each visible slot, even one without a block, so the 49 checks the number
  // of playable cells while the EXPECT_NE above it checks that each is filled. Missing or
  // invisible slots are holes in the board and are skipped.
  int pieces = 0;
  for (const auto& column : grid->Slots())
    for (const auto& slot : column) {
      if (!slot || !slot->IsVisible()) continue;
      EXPECT_NE(slot->Block(), nullptr);
      ++pieces;
    }
  EXPECT_EQ(pieces, 49);

  // The hero stands at its anchor; the first wave's zombies walk in their lanes.
  ArenaController* arena = References::ArenaController();
  ASSERT_NE(arena, nullptr);
  ASSERT_TRUE(arena->IsArenaInitialized());
  ASSERT_NE(arena->GetCharacterController(), nullptr);
  EXPECT_NEAR(arena->GetCharacterController()->transform()->position().x, References::CharacterSpawnPos()->position().x,
              1e-3);
  ASSERT_FALSE(level->Waves.empty());
  // Counts across all lanes, because the wave's list is compared as one total. The lane check
  // inside the loop catches a zombie that is stored under one lane but believes it walks in
  // another.
  size_t zombies = 0;
  for (size_t lane = 0; lane < arena->Lanes().size(); ++lane)
    for (const auto& ref : arena->Lanes()[lane].Enemies) {
      Zombie* zombie = ref.get();
      // A fatal check, since the next lines dereference the zombie.
      ASSERT_NE(zombie, nullptr);
      EXPECT_EQ(zombie->Lane(), static_cast<int>(lane));
      EXPECT_TRUE(zombie->gameObject()->CompareTag("Zombie"));
      ++zombies;
    }
  EXPECT_EQ(zombies, level->Waves.front().Zombies.size());

  // The HUD's bar shows one icon per goal, each with its picture.
  HudManager* hud = References::HudManager();
  ASSERT_NE(hud, nullptr);
  // Children of the goal bar that carry no Goal component or are switched off are not counted, so
  // spare or decorative children do not disturb the comparison with the level's goal count.
  int icons = 0;
  for (Engine::Transform* child : hud->_goalParent->children()) {
    auto* goal = child->gameObject()->GetComponent<Goal>();
    if (!goal || !child->gameObject()->activeSelf()) continue;
    ++icons;
    ASSERT_NE(goal->_icon, nullptr);
    EXPECT_NE(goal->_icon->sprite, nullptr);
  }
  EXPECT_EQ(icons, static_cast<int>(level->Goals.size()));
  // Placed last so that errors logged during loading and during the checks above both fail the
  // test, each with its own text.
  for (const auto& line : tw.logs().Lines()) EXPECT_NE(line.type, Engine::LogType::Error) << line.text;
}

TEST_F(GameSceneTest, AChainDrawnWithThePointerRunsTheBattleAndCostsAMove) {
  Load(1);
  Grid* grid = References::Grid();
  ASSERT_NE(grid, nullptr);
  // Input comes on when the goal intro has played; the board has settled by then.
  ASSERT_TRUE(tw.RunUntil([] { return References::PlayerController()->CanPlay(); }, 600));
  tw.StepSeconds(0.5f);
  // Read before the chain is drawn, as the baseline for the check that the whole turn costs
  // exactly one move.
  const int moves = save->LevelData()->RemainingMoves;
  // Level 1's tutorial lifts the one chain its first step takes.
  TutorialController* tutorial = References::TutorialController();
  ASSERT_TRUE(tutorial && tutorial->IsTutorialActive());
  const auto chain = tutorial->ChainPath();
  ASSERT_EQ(chain.size(), 3u);

  // The finger's path: press on the first cell, move over the others, release on the last.
  Engine::Camera* camera = Engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Goes from a grid cell to its slot, to the slot's world position, to a screen point. The
  // touches therefore follow the scene's real camera and layout and need no fixed pixel
  // coordinates.
  auto screenOf = [&](std::pair<int, int> cell) {
    return Engine::Vector2(camera->WorldToScreenPoint(grid->GetSlotPosition(grid->GetSlot(cell.first, cell.second))));
  };
  auto& input = Engine::InputSystem::Current();
  // Each queued event adds 0.02 first, so a three-cell chain is stamped 10.02 for the press, 10.04
  // and 10.06 for the moves and 10.08 for the release, and the stamps strictly increase.
  double time = 10;
  input.QueuePointerDown(Engine::PointerDevice::Touchscreen, screenOf(chain[0]), time += 0.02);
  tw.Step();
  for (size_t i = 1; i < chain.size(); ++i) {
    input.QueuePointerMove(Engine::PointerDevice::Touchscreen, screenOf(chain[i]), time += 0.02);
    // A frame after each move gives every cell its own update. Queuing all moves into one frame
    // would not show that the chain grows cell by cell.
    tw.Step();
  }
  // Checked while the finger is still down, because the release is what commits the chain.
  EXPECT_EQ(References::DrawChain()->Chain().size(), 3u);
  input.QueuePointerUp(Engine::PointerDevice::Touchscreen, screenOf(chain.back()), time += 0.02);
  tw.Step();

  GameManager* manager = References::GameManager();
  // Holds the states in the order they were met, with repeats in a row folded into one entry. A
  // state that is entered and left between two samples would not appear here.
  std::vector<GameManager::State::Type> seen;
  ASSERT_TRUE(tw.RunUntil(
      [&] {
        const auto now = manager->CurrentState();
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        // Requires more than one recorded state, so that Match3Playing counts as the end only
        // after another state has been seen. The expected list starts at Math3ToArena, which also
        // means the release must have left Match3Playing before the first sample.
        return seen.size() > 1 && now == GameManager::State::Type::Match3Playing;
      },
      1200));
  EXPECT_EQ(save->LevelData()->RemainingMoves, moves - 1);
  // The puzzle hands over to the battle and the battle hands back.
  EXPECT_EQ(seen, (std::vector<GameManager::State::Type>{
                      GameManager::State::Type::Math3ToArena, GameManager::State::Type::ArenaPlaying,
                      GameManager::State::Type::ComboCheck, GameManager::State::Type::Match3Playing}));
}

TEST_F(GameSceneTest, AFiredBoostStrikesEveryBlockOfItsColourAndTheGearTakesTheInput) {
  Load(12);
  ASSERT_TRUE(tw.RunUntil([] { return References::PlayerController()->CanPlay(); }, 600));
  tw.StepSeconds(0.5f);
  Boost* boost = References::BigBulletBoost();
  ASSERT_NE(boost, nullptr);
  ASSERT_NE(References::BoostCanvas(), nullptr);
  ASSERT_NE(References::GridBlockerCanvas(), nullptr);
  EXPECT_EQ(References::BoostSprites().size(), 5u);

  // Counted before the shot, while the yellow blocks are still on the board. The ASSERT_GT keeps
  // the later comparisons from passing on a board with none.
  const size_t yellow = References::Grid()->GetAllSlotsWithBlock(Kinds::Simple::Yellow).size();
  ASSERT_GT(yellow, 0u);
  // Starts at -1 so that an event that never fired cannot be mistaken for a shot that struck zero
  // blocks. It is declared before the subscription that captures it by reference, so it outlives
  // that object.
  int struck = -1;
  auto used = Boost::BoostUsed.Subscribe([&](Boost*, const Boost::BoostUsedArgs& a) { struck = a.RealChainLength; });
  boost->MakeBoostReady();
  boost->_boostButton->Press();
  // No frame is stepped between the press and this check, so the event has to be raised inside the
  // press itself.
  EXPECT_EQ(struck, static_cast<int>(yellow));
  EXPECT_EQ(boost->Bolts().size(), yellow);
  GameManager* manager = References::GameManager();
  // Waits for the shot and whatever follows it to finish, since the settings checks below need a
  // board that accepts input again.
  ASSERT_TRUE(tw.RunUntil([&] { return manager->CurrentState() == GameManager::State::Type::Match3Playing; }, 1200));
  EXPECT_EQ(boost->GetState(), Boost::State::InProgress);

  auto* gear = Engine::GameObject::Find("SettingsButton")->GetComponent<Engine::Button>();
  // The gear works as a toggle: the first press opens the panel and blocks play, the second closes
  // it and gives play back.
  gear->Press();
  EXPECT_FALSE(References::PlayerController()->CanPlay());
  gear->Press();
  EXPECT_TRUE(References::PlayerController()->CanPlay());
  // The panel's own close button does what the gear does.
  Engine::Transform* close = Engine::GameObject::Find("InGameSettingsCanvas")->transform()->Find("Panel/CloseButton");
  ASSERT_NE(close, nullptr);
  gear->Press();
  // Proves that the panel is open again before the close button is tried. Otherwise CanPlay could
  // be true at the end without that button doing anything.
  ASSERT_FALSE(References::PlayerController()->CanPlay());
  auto* closeButton = close->gameObject()->GetComponent<Engine::Button>();
  ASSERT_TRUE(tw.RunUntil([&] { return closeButton->IsInteractable(); }, 120));  // the panel slides in
  closeButton->Press();
  EXPECT_TRUE(References::PlayerController()->CanPlay());

  // A bug report is made at once; its "sent" note stays long enough to be seen, then goes.
  gear->Press();
  Engine::Transform* canvas = Engine::GameObject::Find("InGameSettingsCanvas")->transform();
  auto* reportBug = canvas->Find("Panel/ReportBug")->gameObject()->GetComponent<Engine::Button>();
  ASSERT_TRUE(tw.RunUntil([&] { return reportBug->IsInteractable(); }, 120));
  reportBug->Press();
  // The fake service holds the request until the test answers it. That gives a moment between
  // request and answer in which the note must still be hidden.
  ASSERT_TRUE(tw.RunUntil([&] { return fakes.userReports->Answers().Count("CreateReport") > 0; }, 120));
  Engine::GameObject* sent = canvas->Find("ReportSent")->gameObject();
  EXPECT_FALSE(sent->activeSelf());
  fakes.userReports->Answers().Answer("CreateReport");
  // The limit is short because the note should follow the answer almost at once. The two checks
  // after it bracket its life: still there half a second later, then gone by itself.
  ASSERT_TRUE(tw.RunUntil([&] { return sent->activeSelf(); }, 10));
  tw.StepSeconds(0.5f);
  EXPECT_TRUE(sent->activeSelf());
  EXPECT_TRUE(tw.RunUntil([&] { return !sent->activeSelf(); }, 120));
}

TEST_F(GameSceneTest, TheStartLevelOverridesTheSavedLevel) {
  // Set before Load, which then writes level 3 into the save. The checks expect 12 in both the
  // generated level and the save's own LevelID, so the override also replaces the stored value.
  Scenes::SetGameSceneStartLevel(12);
  Load(3);
  ASSERT_TRUE(save->LevelData());
  EXPECT_EQ(save->LevelData()->LevelID, 12);
  EXPECT_EQ(save->GameData().LevelID, 12);
  EXPECT_EQ(References::GameManager()->CurrentState(), GameManager::State::Type::Match3Playing);
}

}  // namespace
}  // namespace MF::Test
