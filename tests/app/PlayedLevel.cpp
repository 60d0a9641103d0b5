#include "tests/app/PlayedLevel.h"

#include "Scenes/Game/GameScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/SaveGame/SaveFile.h"
#include "Scripts/SaveGame/SaveFileCodec.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "app/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

namespace {
uint64_t Fnv1a(const std::string& text, uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}
}  // namespace

PlayedLevel PlayLevel(int levelID, uint32_t seed, const std::function<void()>& eachFrame) {
  TestWorld tw;
  Platform::FakeServices fakes;
  ProjectLayers::Apply();
  fakes.Install();
  Scenes::RegisterAll();
  Scenes::SetGameSceneStartLevel(levelID);
  Engine::GameObject* saveObject = Engine::GameObject::Create("SaveGame");
  auto* save = saveObject->AddComponent<Save::SaveGame>();
  Engine::GameObject* object = Engine::GameObject::Create("AutoPlayer");
  Engine::Object::DontDestroyOnLoad(object);
  auto* player = object->AddComponent<App::AutoPlayer>();
  player->SetSeed(seed);
  tw.Step();

  PlayedLevel run;
  auto states = GameManager::StateChanged.Subscribe([&run, save] {
    GameManager* manager = References::GameManager();
    if (!manager) return;
    // A transition made inside another's action is announced before the outer one, so the outer
    // announcement finds the inner state already set: each state is kept once.
    if (run.states.empty() || run.states.back() != manager->CurrentState())
      run.states.push_back(manager->CurrentState());
    if (run.movesAtStart == 0 && manager->CurrentState() == GameManager::State::Type::Match3Playing)
      if (auto level = save->LevelData()) run.movesAtStart = level->RemainingMoves;
  });
  Engine::SceneManager::LoadScene(Scenes::kGameSceneIndex);
  run.ended = tw.RunUntil(
      [player, &eachFrame] {
        if (eachFrame) eachFrame();
        return player->Ended();
      },
      static_cast<int>(App::AutoPlayer::StallFrames));
  run.line = player->ResultLine();
  if (auto level = save->LevelData()) {
    run.movesLeft = level->RemainingMoves;
    run.score = level->Score;
    run.stars = level->StarCount;
    run.goalCount = static_cast<int>(level->Goals.size());
    for (const auto& goal : level->Goals) run.goalsMet += goal && goal->IsCompleted() ? 1 : 0;
  }
  if (GameManager* manager = References::GameManager()) {
    run.loseReason = manager->LoseReason();
    run.endState = manager->GetGameStateInfo();
  }
  // An idle hint whose countdown ends while the hand-over has emptied part of the board finds no
  // chain and says so on the error log; that is the hint's own report, not a fault of the run.
  for (const auto& line : tw.logs().Lines())
    run.errors |= line.type == Engine::LogType::Error && line.text != "No solution";
  // Closing the save game writes the file, as leaving the game does.
  Engine::Object::Destroy(saveObject);
  tw.Step();
  const auto bytes = Save::SaveFile::ReadAll();
  run.saved = Save::SaveFileCodec::Read(bytes);
  run.endStateHash = Fnv1a(std::string(bytes.begin(), bytes.end()), Fnv1a(run.endState));
  Scenes::SetGameSceneStartLevel(0);
  Platform::Services::Reset();
  return run;
}

}  // namespace MF::Test
