// The in-level settings in a played level: the panel takes the input while open, the three
// switches, and the way back to the menu with and without its confirmation.
#include <gtest/gtest.h>

#include <functional>

#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/UI/InGameSettingController.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "Scripts/Menus/SceneLoading/SceneInfo.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/Scripts/Game/Managers/LevelFlowFixture.h"

namespace {

using namespace MF;
using MF::Test::KillGoal;
using MF::Test::LevelFlowFixture;
using MF::Test::MakeLevel;
using Type = GameManager::State::Type;

// The controller is loaded at once, so the animator has its states before the code under test asks
// for one of them.
Engine::Animator* NewAnimator(const std::string& name, const std::string& controller) {
  auto* animator = Engine::GameObject::Create(name)->AddComponent<Engine::Animator>();
  animator->LoadController(controller);
  return animator;
}

// A played level with the settings panel, its three switches and the leave popup wired to it.
// Unlike the tests' usual order, it owns its fixture and starts the level itself.
struct SettingsWorld {
  // The default goal of five kills keeps the level from being won by accident; a test that wants
  // it to end passes a smaller one.
  explicit SettingsWorld(int levelID, int killGoal = 5) {
    f.StartLevel(MakeLevel(levelID, 5, {"b b a", "a a b"}, {KillGoal(killGoal)}));
    controller = Engine::GameObject::Create("InGameSettings")->AddComponent<InGameSettingController>();
    controller->_settingsAnim = NewAnimator("Panel", "InGameSettings");
    controller->_soundButtonAnim = sound = NewAnimator("Sound", "SettingToggle");
    controller->_musicButtonAnim = music = NewAnimator("Music", "SettingToggle");
    controller->_hintButtonAnim = hint = NewAnimator("Hint", "SettingToggle");
    auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("ExitPopUp");
    exit = root->AddComponent<PopUp>();
    exit->_animator = root->AddComponent<Engine::Animator>();
    exit->_animator->LoadController("PopUp");
    // The order sets the meaning: button 0 stays in the level and button 1 leaves it.
    for (const char* name : {"Stay", "Leave"})
      exit->_buttons.emplace_back(Engine::GameObject::CreateWith<Engine::RectTransform>(name, root->transform())
                                      ->AddComponent<Engine::Button>());
    root->SetActive(false);
    controller->_exitPopup = exit;
    // Gives the controller its first frame only now that every reference is in place.
    f.tw.Step();
    // This static flag is how the tests see that the menu was asked for, so it has to be down when
    // a test begins.
    SceneInfo::ForceSceneLoad = false;
  }
  // Lowers the flag again, or a test that left for the menu would pass it on to the next one.
  ~SettingsWorld() { SceneInfo::ForceSceneLoad = false; }

  Save::SettingsData& Settings() { return f.save->SettingsData(); }
  // Losses recorded for the level the save is on. The list is indexed by the level id itself and
  // may be shorter than that, in which case no loss has been recorded and the result is 0.
  int Losses() {
    const auto& lost = f.save->StatsData().LevelLoseDict;
    const size_t id = static_cast<size_t>(f.save->GameData().LevelID);
    return id < lost.size() ? lost[id] : 0;
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& t : f.fakes.history->Texts()) n += t.find(text) != std::string::npos;
    return n;
  }
  // A closing popup stays active while its "Exit" state plays, so the active switch alone would
  // still report it as shown.
  bool ExitShown() const { return exit->gameObject()->activeSelf() && !exit->_animator->IsInState("Exit"); }
  // The menu was asked for (a test world has no scenes to load).
  static bool MenuAsked() { return SceneInfo::ForceSceneLoad; }

  // Declared first, so it is built before the pointers below are set and is destroyed after them.
  LevelFlowFixture f;
  InGameSettingController* controller = nullptr;
  Engine::Animator *sound = nullptr, *music = nullptr, *hint = nullptr;
  PopUp* exit = nullptr;
};

TEST(InGameSettings, OpeningTakesTheInputUntilTheSameButtonClosesItInThePuzzleTurnOnly) {
  SettingsWorld w(12);
  ASSERT_EQ(w.f.State(), Type::Match3Playing);
  w.controller->SettingButtonClicked();
  EXPECT_TRUE(w.controller->IsOpen());
  EXPECT_FALSE(w.f.player->CanPlay());
  EXPECT_TRUE(w.controller->_settingsAnim->IsInState("Open"));
  w.controller->SettingButtonClicked();
  EXPECT_FALSE(w.controller->IsOpen());
  EXPECT_TRUE(w.f.player->CanPlay());
  EXPECT_TRUE(w.controller->_settingsAnim->IsInState("Close"));

  // Opened and closed again while the battle runs: the battle keeps the input.
  w.f.ChainAccepted();
  // The turn is over here, so the input was already taken by the battle and not by the panel.
  ASSERT_EQ(w.f.State(), Type::Math3ToArena);
  w.controller->SettingButtonClicked();
  w.controller->SettingButtonClicked();
  // Closing the panel must not simply hand the input back: that belongs to the puzzle turn only.
  EXPECT_FALSE(w.f.player->CanPlay());
}

TEST(InGameSettings, APanelOpenedDuringABattleKeepsTheNextTurnFromDrawingUntilItCloses) {
  SettingsWorld w(12);
  w.f.ChainAccepted();
  w.controller->SettingButtonClicked();
  w.f.BattleBegins();
  w.f.BattleEnds();
  ASSERT_EQ(w.f.State(), Type::Match3Playing);
  // The turn did start, and once only; the open panel holds back the drawing, not the turn itself.
  EXPECT_EQ(w.f.match3Started, 1);
  EXPECT_FALSE(w.f.player->CanPlay()) << "the turn began under the open panel";
  w.controller->SettingButtonClicked();
  EXPECT_TRUE(w.f.player->CanPlay());
}

TEST(InGameSettings, TheOpenPanelShowsTheSavedSwitchesAndEachPressFlipsOne) {
  SettingsWorld w(12);
  w.Settings().SoundLevel = 0.005f;  // counts as off
  w.Settings().MusicLevel = 0.2f;
  w.Settings().IsHintOn = false;
  w.controller->SettingButtonClicked();
  // The switches take their saved state only some time after the panel opens, so the check waits
  // just past that delay.
  w.f.tw.StepSeconds(InGameSettingController::SetSettingsDelay + 0.05);
  EXPECT_TRUE(w.sound->IsInState("Disabled"));
  EXPECT_TRUE(w.music->IsInState("Active"));
  EXPECT_TRUE(w.hint->IsInState("Disabled"));

  // One press of a switch: the handler to call, the animator that shows it, and the saved value
  // and state expected afterwards.
  struct Press {
    void (InGameSettingController::*button)();
    Engine::Animator* shown;
    std::function<float()> value;
    float expected;
    const char* state;
  };
  // The rows run in order and each builds on the one before. Sound goes from 0.005, which is off,
  // to 1 and then 0; music goes from 0.2 to 0 and then 1, so switching it on again gives full
  // volume and not the old 0.2.
  const Press presses[] = {
      {&InGameSettingController::SoundButtonClicked, w.sound, [&] { return w.Settings().SoundLevel; }, 1, "Active"},
      {&InGameSettingController::SoundButtonClicked, w.sound, [&] { return w.Settings().SoundLevel; }, 0, "Disabled"},
      {&InGameSettingController::MusicButtonClicked, w.music, [&] { return w.Settings().MusicLevel; }, 0, "Disabled"},
      {&InGameSettingController::MusicButtonClicked, w.music, [&] { return w.Settings().MusicLevel; }, 1, "Active"},
      {&InGameSettingController::HintButtonClicked, w.hint, [&] { return w.Settings().IsHintOn ? 1.f : 0.f; }, 1,
       "Active"},
      {&InGameSettingController::HintButtonClicked, w.hint, [&] { return w.Settings().IsHintOn ? 1.f : 0.f; }, 0,
       "Disabled"},
  };
  int hintChanges = 0;
  auto hints = Save::SettingsData::HintChanged.Subscribe([&] { ++hintChanges; });
  for (size_t i = 0; i < std::size(presses); ++i) {
    (w.controller->*presses[i].button)();
    EXPECT_EQ(presses[i].value(), presses[i].expected) << "press " << i;
    EXPECT_TRUE(presses[i].shown->IsInState(presses[i].state)) << "press " << i;
  }
  // Two of the six presses are on the hint switch, and the sound and music presses must not raise
  // this event.
  EXPECT_EQ(hintChanges, 2) << "the hint manager hears of every switch";
}

TEST(InGameSettings, LeavingLevelTwentyGoesStraightToTheMenuAndRecordsNothing) {
  // Level 20 is the last one in these tests that is left without a question; the next test takes
  // level 21 for the other side of that edge.
  SettingsWorld w(20);
  w.controller->BackToMainMenuClicked();
  EXPECT_TRUE(SettingsWorld::MenuAsked());
  EXPECT_FALSE(w.ExitShown());
  EXPECT_EQ(w.Losses(), 0);
  EXPECT_EQ(w.Count("level_exit"), 0);
}

TEST(InGameSettings, LeavingLevelTwentyOneAsksFirstAndConfirmingCountsALoss) {
  SettingsWorld w(21);
  w.controller->BackToMainMenuClicked();
  EXPECT_TRUE(w.ExitShown());
  EXPECT_FALSE(SettingsWorld::MenuAsked());
  w.exit->Buttons()[0]->Press();  // stay
  EXPECT_FALSE(w.ExitShown());
  // Asking alone costs nothing; a loss is counted only when leaving is confirmed.
  EXPECT_EQ(w.Losses(), 0);

  w.controller->BackToMainMenuClicked();
  w.exit->Buttons()[1]->Press();  // leave
  EXPECT_TRUE(SettingsWorld::MenuAsked());
  // The popup was opened twice, but only the confirmed exit counts.
  EXPECT_EQ(w.Losses(), 1);
  EXPECT_EQ(w.Count(R"(LogEvent "level_exit" id="21")"), 1);
  EXPECT_EQ(w.Count(R"(NewDesignEvent "LevelExit:Level_21")"), 1);
}

TEST(InGameSettings, LeavingAnEndedLevelRecordsNoFurtherLoss) {
  // With a goal of one, a single kill and then a move bring the level to its end.
  SettingsWorld w(21, 1);
  w.f.KillZombie(Factory::ZombieType::Z1);
  w.f.PlayMove();
  ASSERT_EQ(w.f.State(), Type::LevelEnded);
  // Compared with later instead of expecting zero, so the check holds whatever the level's own end
  // has recorded.
  const int losses = w.Losses();
  w.controller->BackToMainMenuClicked();
  EXPECT_TRUE(SettingsWorld::MenuAsked());
  // Level 21 would ask while it is being played; once it has ended there is nothing left to give
  // up, so the menu comes at once.
  EXPECT_FALSE(w.ExitShown());
  EXPECT_EQ(w.Losses(), losses);
  EXPECT_EQ(w.Count("level_exit"), 0);
}

}  // namespace
