/*
 * Loads scenes by name, by build index and in the background, and checks when the swap happens,
 * which objects survive it and what a bad request reports. The fixture registers two scenes whose
 * callbacks create Recorders that share one journal, so the order of lifecycle calls can be read
 * from positions in it. A request is made first and tw.Step() then runs the frames in which it
 * takes effect; assertions between the two look at the pending state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using MF::Test::Journal;

namespace {

class SceneTest : public ::testing::Test {
 protected:
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  // The callbacks run when a scene is loaded, not here, and reach the journal through this.
  void SetUp() override {
    SceneManager::RegisterScene(0, "Start", [this] { MF::Test::MakeRecorder(j, "start"); });
    SceneManager::RegisterScene(1, "Menu", [this] {
      auto* a = MF::Test::MakeRecorder(j, "menuA");
      a->recordFrames = false;
      MF::Test::MakeRecorder(j, "menuB")->recordFrames = false;
    });
  }
};

TEST_F(SceneTest, LoadReplacesSceneAtEndOfFrameAndKeepsPersistentObjects) {
  SceneManager::LoadScene("Start");
  EXPECT_FALSE(SceneManager::GetActiveScene().IsValid()) << "a load waits for the end of the frame";
  tw.Step();
  EXPECT_EQ(SceneManager::GetActiveScene(), (Scene{0, "Start"}));
  auto* keeper = GameObject::Create("keeper");
  Object::DontDestroyOnLoad(keeper);
  // The Ref tests false once its object is destroyed, so the old object can be asked about after
  // the swap without following a raw pointer.
  Ref<GameObject> start(GameObject::Find("start"));
  ASSERT_TRUE(start);

  std::vector<Scene> loaded;
  auto sub = SceneManager::sceneLoaded.Subscribe([&](Scene s, LoadSceneMode) {
    loaded.push_back(s);
    // Scene objects are awake, not yet started, when the notification comes.
    EXPECT_NE(std::find(j.begin(), j.end(), "menuB.Awake"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "menuA.Start"), j.end());
  });
  // Drops the lines of the first load, so the searches below see just the swap to Menu.
  j.clear();
  SceneManager::LoadScene(1);
  tw.Step();
  EXPECT_EQ(loaded, (std::vector<Scene>{{1, "Menu"}}));
  EXPECT_FALSE(start);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("menuA")->sceneBuildIndex(), 1);
  EXPECT_EQ(keeper->sceneBuildIndex(), -1);
  // Old scene torn down before the new one awakes.
  auto destroyed = std::find(j.begin(), j.end(), "start.OnDestroy");
  auto awoken = std::find(j.begin(), j.end(), "menuA.Awake");
  // A missing OnDestroy line would give j.end(), the largest position, and fail here too.
  EXPECT_LT(destroyed - j.begin(), awoken - j.begin());
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  auto op = SceneManager::LoadSceneAsync("Menu");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  bool completed = false;
  op->completed = [&](AsyncOperation&) { completed = true; };
  tw.Step(20);
  EXPECT_EQ(op->progress, 0.9f) << "callers test progress >= 0.9: no rounding below it";
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::Find("menuA"), nullptr);
  op->allowSceneActivation = true;
  tw.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
  SceneManager::LoadScene("Nowhere");
  EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
  tw.Step();
  // One error comes from the unknown name and one from the unregistered index 7.
  EXPECT_EQ(tw.logs().Count(LogType::Error), 2u);
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

}  // namespace
