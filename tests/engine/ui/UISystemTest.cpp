/*
 * Checks that an overlay canvas is resized to the current main camera on every refresh, not just
 * the first. Each case builds two tagged cameras and a canvas in a new world, refreshes once to
 * get the first camera's size, applies one change and refreshes again. The canvas's sizeDelta then
 * tells which camera, if any, was used.
 */
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Returns the object, not the camera, so that a case can re-tag, deactivate or destroy it, or
// reach the camera through it.
GameObject* MakeCamera(const std::string& name, int width, int height, const std::string& tag = "MainCamera") {
  GameObject* go = GameObject::Create(name);
  go->tag = tag;
  go->AddComponent<Camera>()->SetPixelSize(width, height);
  return go;
}

// An overlay canvas takes the main camera's size each refresh (the first live tagged camera, here
// "first" before "second"); the refresh looks the camera up once per pass, so a camera switched
// between two refreshes must show in the second one.
TEST(UISystemScreen, OverlayFollowsTheMainCameraChangedBetweenRefreshes) {
  struct Case {
    const char* what;
    std::function<void(GameObject* first, GameObject* second)> change;
    Vector2 expected;
  };
  const Case cases[] = {
      {"unchanged", [](GameObject*, GameObject*) {}, {600, 900}},
      {"first camera disabled",
       [](GameObject* a, GameObject*) { a->GetComponent<Camera>()->SetEnabled(false); },
       {700, 1200}},
      {"first camera object inactive", [](GameObject* a, GameObject*) { a->SetActive(false); }, {700, 1200}},
      {"first camera destroyed", [](GameObject* a, GameObject*) { Object::Destroy(a); }, {700, 1200}},
      {"first camera re-tagged", [](GameObject* a, GameObject*) { a->tag = "Untagged"; }, {700, 1200}},
      {"no main camera left",
       [](GameObject* a, GameObject* b) {
         // The two cameras drop out in different ways, one by its tag and one by being disabled.
         // The expected 1080 x 1920 matches no camera in this test, so it cannot be a size left
         // from one of them.
         a->tag = "Untagged";
         b->GetComponent<Camera>()->SetEnabled(false);
       },
       {1080, 1920}},
      {"first camera resized",
       [](GameObject* a, GameObject*) { a->GetComponent<Camera>()->SetPixelSize(300, 400); },
       {300, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made inside the loop and ahead of the objects, so cameras of one case cannot be found in the
    // next.
    MF::Test::TestWorld tw;
    GameObject* first = MakeCamera("first", 600, 900);
    GameObject* second = MakeCamera("second", 700, 1200);
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("canvas");
    canvasObject->AddComponent<Canvas>();
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rt = static_cast<RectTransform*>(canvasObject->transform());
    UISystem& ui = UISystem::Current();
    ui.Refresh();
    // Confirms the starting size, without which the unchanged case and the switches would prove
    // little. A failure here ends the whole test, not just this case.
    ASSERT_EQ(rt->sizeDelta, (Vector2{600, 900}));
    c.change(first, second);
    ui.Refresh();
    EXPECT_EQ(rt->sizeDelta, c.expected);
  }
}

}  // namespace
