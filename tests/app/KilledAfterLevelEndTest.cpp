// A new player's run is killed the moment the test player has won level 1 (no quit, no pause, no
// destructor runs): the save file the killed process leaves behind already holds the win.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Scenes/SceneRegistry.h"
#include "Scripts/General/ProjectLayers.h"
#include "app/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/SavedOnDisk.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {
namespace {

// The child's way out when the run does not get where it should (the parent then fails).
constexpr int kRunFailed = 3;

// Plays the normal start with the test player and kills this process once the level has ended.
[[noreturn]] void PlayLevelOneAndDie(TestWorld& tw) {
  Engine::SceneManager::LoadScene(Scenes::kStartSceneIndex);
  Engine::GameObject* object = Engine::GameObject::Create("AutoPlayer");
  Engine::Object::DontDestroyOnLoad(object);
  auto* player = object->AddComponent<App::AutoPlayer>();
  player->SetSeed(7);
  const bool ended = tw.RunUntil([player] { return player->Ended(); }, 30000);
  if (!ended || !player->Won()) _exit(kRunFailed);
  std::raise(SIGKILL);
  _exit(kRunFailed);
}

TEST(KilledAfterLevelEnd, TheSaveFileAlreadyHoldsTheWonLevel) {
  TestWorld tw;
  Platform::FakeServices fakes;
  ProjectLayers::Apply();
  fakes.Install();
  Scenes::RegisterAll();
  Engine::UISystem::Current().SetScreenSize({540, 960});

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) PlayLevelOneAndDie(tw);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the run did not win level 1 (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

  auto saved = SavedOnDisk();
  ASSERT_TRUE(saved) << "a killed run left no save file";
  EXPECT_EQ(saved->_gameData->LevelID, 2);
  EXPECT_EQ(saved->_gameData->CurrentLevelID, 2);
  EXPECT_EQ(saved->_levelIdData->CurrentLevelID, 2);
  Platform::Services::Reset();
}

}  // namespace
}  // namespace MF::Test
