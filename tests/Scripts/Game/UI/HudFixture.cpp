/*
 * Builds in code the scene the HUD tests run in, with no scene file. The constructor sets up what
 * a HUD reads from (save game with a level, configuration, registry, sound service) and steps the
 * world once while no HUD exists yet. MakeBareHud then wires a HUD's fields to new objects and
 * hands it to the registry, and MakeHud adds the frame in which that HUD first runs. Tests change
 * the level or the save data around these steps and read the outcome from the HUD's fields, the
 * recorded clips and the crash-report keys.
 */
#include "tests/Scripts/Game/UI/HudFixture.h"

#include <variant>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Utilities/_Sound/SoundController.h"
#include "Scripts/Utilities/_Sound/SoundRefsInGame.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/RectTransform.h"

namespace MF::Test {

namespace {

// "Enter" plays once and goes back to "Idle", so that a later Play("Enter") starts it again.
std::shared_ptr<const Engine::AnimatorController> EnterController() {
  return Engine::AnimatorController::Parse(
      R"({"defaultState": "Idle",
          "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Enter", "length": 0.5}],
          "transitions": [{"from": "Enter", "to": "Idle"}]})",
      "Hud");
}

Engine::GameObject* Ui(const std::string& name, Engine::Transform* parent = nullptr) {
  return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
}

// The animator's object has no parent, so it is not a child of the HUD root. "Enter" lasts half a
// second, so a test must look for it within that time of the Play.
Engine::Animator* MakeAnimator(const std::string& name) {
  auto* animator = Ui(name)->AddComponent<Engine::Animator>();
  animator->SetController(EnterController());
  return animator;
}

// The icon's fields point at children of the root it is given, which keeps an icon's parts
// together with it when it is moved or destroyed.
Engine::Template GoalTemplate() {
  return Engine::Template("Goal", [](Engine::GameObject& root) {
    auto* goal = root.AddComponent<Goal>();
    goal->_icon = Ui("Icon", root.transform())->AddComponent<Engine::Image>();
    goal->_checkmark = Ui("Check", root.transform());
    goal->_text = Ui("Count", root.transform())->AddComponent<Engine::Text>();
    goal->_completeAnim = Engine::GameObject::Create("Burst", root.transform())->AddComponent<Engine::ParticleSystem>();
  });
}

}  // namespace

HudFixture::HudFixture() {
  save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  level = std::make_shared<Level::LevelData>();
  level->LevelID = 1;
  level->RemainingMoves = 20;
  // With a maximum of 100 a score reads as a percentage: 33 points are a ratio of 0.33.
  level->MaxScore = 100;
  // A valid level, so that the save game never builds another one from a file.
  level->GridMakeParams = Factory::GridMakeParams(1, 1);
  level->GridMakeParams.At(0, 0).Type = Factory::SlotMakeType::Regular;
  level->Waves.emplace_back();
  AddGoal(3);
  save->SetLevelData(level);

  Configuration::ConfigurationSet set;
  auto misc = std::make_shared<Configuration::MiscConfiguration>();
  // A win on level 60 must therefore leave the player on level 60.
  misc->LastLevel = 60;
  set.Misc = misc;
  Engine::GameObject::Create("Configs")->AddComponent<Configs>()->SetConfigurations(set);

  registry = Engine::GameObject::Create("References")->AddComponent<References>();
  // Valid map pages are 0 to 5, so 6 and -1 lie just outside either end.
  for (int i = 0; i < 6; ++i)
    backgrounds.push_back(Engine::Sprite::Create("bg.png", {0, 0, 1, 1}, {}, 100, "GridBg_" + std::to_string(i)));
  registry->SetGridBgSprites(backgrounds);

  auto* sound = Engine::GameObject::Create("Sound");
  auto* service = sound->AddComponent<SoundController>();
  for (int i = 0; i < 3; ++i)
    service->SoundPlayers.emplace_back(
        Engine::GameObject::Create("Player", sound->transform())->AddComponent<Engine::AudioSource>());
  SoundRefsInGame::Clips clips;
  clips.Boss = Engine::AudioClip::Create("Boss", 0.5f);
  // The order matters: entry 0 is heard with the first star, entry 2 with the third, and the names
  // are what Played() returns.
  for (const char* name : {"OneStar", "TwoStar", "ThreeStar"})
    clips.StarbarSounds.push_back(Engine::AudioClip::Create(name, 0.5f));
  Engine::GameObject::Create("InGame")->AddComponent<SoundRefsInGame>()->SetClips(clips);
  // Gives the objects above their first frame before a HUD that depends on them is made.
  tw.Step();
}

HudManager* MakeBareHud(References& registry) {
  auto* root = Ui("Hud");
  auto* h = root->AddComponent<HudManager>();
  h->_mapConf = Configuration::ConfigurationAssets::Shared().Map;
  h->_remainingMovesText = Ui("Moves", root->transform())->AddComponent<Engine::Text>();
  h->_bulletText = Ui("Bullets", root->transform())->AddComponent<Engine::Text>();
  h->_antidoteText = Ui("Antidotes", root->transform())->AddComponent<Engine::Text>();
  h->_last5MovesAnim = MakeAnimator("Last5");
  h->_bossAnim = MakeAnimator("Boss");
  auto* intro = Ui("Intro", root->transform());
  h->_initialGoals = intro;
  h->_initialGoalBlackBg = Ui("Dim", intro->transform())->AddComponent<Engine::Image>();
  auto* panel = Ui("Panel", intro->transform());
  h->_initialGoalBg = panel->transform();
  h->_initialGoalParent = Ui("IntroGoals", panel->transform())->transform();
  // Hidden until SetInitialGoalAnim turns it on; the dimmer and the panel are its children, so
  // they are hidden with it.
  intro->SetActive(false);
  h->_initialGoalTemplate = GoalTemplate();
  h->_goalTemplate = GoalTemplate();
  h->_goalParent = Ui("Goals", root->transform())->transform();
  h->_gridBg = Ui("GridBg", root->transform())->AddComponent<Engine::Image>();
  h->_scoreBarFill = Ui("ScoreFill", root->transform())->AddComponent<Engine::Image>();
  // Names count from 1 and indexes from 0: Star(0) reads the object "Star1". They start hidden so
  // that a test can see each one being revealed.
  for (size_t i = 0; i < 3; ++i) {
    auto* star = Ui("Star" + std::to_string(i + 1), root->transform());
    star->SetActive(false);
    h->_stars[i] = star;
  }
  registry.SetHudManager(h);
  return h;
}

HudManager* HudFixture::MakeHud() {
  HudManager* h = MakeBareHud(*registry);
  // A later call returns its own HUD and gives it to the registry, but `hud` stays on the first.
  if (!hud) hud = h;
  tw.Step();
  return h;
}

// Needs `level` to exist. The sprite is named by the number of goals already there, so the
// constructor's goal gets "Goal0" and the first one a test adds gets "Goal1".
void HudFixture::AddGoal(int count, int progress) {
  auto goal = std::make_shared<Level::LevelData::BlockGoalData>();
  goal->BlockType = Kinds::Simple::Red;
  goal->Count = count;
  goal->Progress = progress;
  goal->Sprite = Engine::Sprite::Create("g.png", {0, 0, 1, 1}, {}, 100, "Goal" + std::to_string(level->Goals.size()));
  level->Goals.push_back(goal);
}

std::vector<std::string> HudFixture::Played() const {
  std::vector<std::string> names;
  for (const auto& p : Engine::AudioSystem::Current().Recorder()->History()) names.push_back(p.clip);
  return names;
}

// std::get throws if the key holds something other than a string, so numbers must have been stored
// as text to be read here.
std::string HudFixture::Key(const std::string& key) const {
  const auto& keys = reports.fakes.crashReports->CustomKeys();
  auto it = keys.find(key);
  return it == keys.end() ? "" : std::get<std::string>(it->second);
}

}  // namespace MF::Test
