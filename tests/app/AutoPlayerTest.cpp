#include "app/AutoPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Scenes/Game/GameScene.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/General/ProjectLayers.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

struct PlayedLevel {
  std::string line;
  bool ended = false;
  bool errors = false;
};

// Plays one level from a fresh save in a fresh world and returns the player's result line.
PlayedLevel PlayLevel(int levelID, uint32_t seed) {
  TestWorld tw;
  Platform::FakeServices fakes;
  ProjectLayers::Apply();
  fakes.Install();
  Scenes::RegisterAll();
  Scenes::SetGameSceneStartLevel(levelID);
  Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
  Engine::GameObject* object = Engine::GameObject::Create("AutoPlayer");
  Engine::Object::DontDestroyOnLoad(object);
  auto* player = object->AddComponent<App::AutoPlayer>();
  player->SetSeed(seed);
  tw.Step();
  Engine::SceneManager::LoadScene(Scenes::kGameSceneIndex);
  PlayedLevel run;
  run.ended = tw.RunUntil([player] { return player->Ended(); }, static_cast<int>(App::AutoPlayer::StallFrames));
  run.line = player->ResultLine();
  for (const auto& line : tw.logs().Lines()) run.errors |= line.type == Engine::LogType::Error;
  Scenes::SetGameSceneStartLevel(0);
  Platform::Services::Reset();
  return run;
}

TEST(AutoPlayerTest, PlaysLevelOneToItsEndAndTheSameSeedPlaysTheSameGame) {
  const PlayedLevel first = PlayLevel(1, 7);
  ASSERT_TRUE(first.ended) << first.line;
  EXPECT_FALSE(first.errors);
  EXPECT_EQ(first.line, R"({"level":1,"result":"won","moves_left":8,"score":788,"stars":1,"turns":5})");
  EXPECT_EQ(PlayLevel(1, 7).line, first.line);
}

}  // namespace
}  // namespace MF::Test
