// A level that cannot be built: the player is never left on an empty board. A returning player
// goes back to the menu; a new player, whom the menu would send straight back here, sees the
// error on screen instead.
#include <exception>
#include <string>

#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF {

namespace {

// Above every canvas of the game scene.
constexpr int ErrorCanvasOrder = 1000;

// A rectangle stretched over its whole parent.
Engine::RectTransform* FullScreen(Engine::GameObject& go) {
  auto* rt = static_cast<Engine::RectTransform*>(go.transform());
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  return rt;
}

void ShowError(const std::string& message) {
  auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("LevelErrorCanvas");
  root->AddComponent<Engine::Canvas>()->sortingOrder = ErrorCanvasOrder;
  auto* shade = Engine::GameObject::CreateWith<Engine::RectTransform>("Shade", root->transform());
  FullScreen(*shade);
  shade->AddComponent<Engine::Image>()->color = {0, 0, 0, 0.9f};
  auto* label = Engine::GameObject::CreateWith<Engine::RectTransform>("Message", root->transform());
  FullScreen(*label);
  auto* text = label->AddComponent<Engine::Text>();
  text->text = message;
  text->richText = false;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = {1, 1, 1, 1};
}

}  // namespace

bool GameManager::TryGenerateLevel() {
  try {
    GenerateLevel();
    return true;
  } catch (const std::exception& e) {
    LeaveUnbuiltLevel(e.what());
    return false;
  }
}

void GameManager::LeaveUnbuiltLevel(const std::string& why) {
  SetCanPlay(false);
  if (SceneLoader::IsTutorialPending()) {
    Engine::Debug::LogError(why + " The game cannot go on.");
    ShowError(why + "\nThe game cannot go on; reinstalling it may help.");
    return;
  }
  Engine::Debug::LogError(why + " Back to the menu.");
  SceneLoader::LoadMenu();
}

}  // namespace MF
