#pragma once
// The only way between scenes. A request for the menu or the game stores its target and opens the
// transition scene, whose loader loads the target in the background while the bar fills, holds the
// full bar for two seconds and then switches. The start scene's loader makes the first load of the
// run. While the tutorial is not finished, every load that was not a menu request goes to the game.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Menus/SceneLoading/LoadingBar.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Coroutine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

namespace MF {

class SceneLoader : public Engine::Component {
 public:
  // A text of the loading screen (not driven by code).
  Engine::Ref<Engine::Text> LoadingText;
  Engine::Ref<MF::LoadingBar> Bar;
  // The tip objects: entries 0-4 are the rare group, 5 and up the common one.
  std::vector<Engine::Ref<Engine::GameObject>> Tutorials;
  // The loading screen's background (inactive in the scene).
  Engine::Ref<Engine::GameObject> Background;

  // Asks for the menu: always reaches it, tutorial or not.
  static void LoadMenu();
  // Asks for the game scene.
  static void LoadGame();
  // Build index and name of the active scene.
  static int GetActiveScene();
  static std::string GetActiveSceneName();
  // True while the player has not finished the first tutorial, which every load outside the game
  // scene sends back to it.
  static bool IsTutorialPending();

  // Passes a progress to the bar.
  void UpdateSceneLoadingSlider(float progress);

  void Start() override;
  void OnDisable() override;

 private:
  static constexpr float _loadReadyPercentage = 0.9f;
  std::shared_ptr<Engine::AsyncOperation> _sceneAO;

  // Activates the background and one tip, chosen at random from the common group four times in five.
  void ShowOneTip();
  // Waits, redirects a player still in the tutorial, loads the target and holds the full bar.
  Engine::Coroutine LoadRoutine(std::string target);
  // True when this load must go to the game scene because the tutorial is not finished.
  static bool RedirectToTutorial();
};

}  // namespace MF
