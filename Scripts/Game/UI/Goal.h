#pragma once
// One goal icon with its remaining count: on the HUD, in the goal intro and in the end-game
// popup. A met goal shows a check mark instead of its count, with a burst of particles the first
// time only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF {

class Goal : public Engine::Component {
 public:
  // Where the icon stands: the goal intro, the HUD, or the end-game popup (check mark only).
  enum class GoalPlace { Initial = 0, InGame = 1, EndGame = 2 };

  // Scene references, set by the template.
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::GameObject> _checkmark;
  Engine::Ref<Engine::Text> _text;
  Engine::Ref<Engine::ParticleSystem> _completeAnim;

  // Sets the icon up: its picture and count, or (at the end of the game) its check mark.
  void Initialize(std::shared_ptr<const Engine::Sprite> sprite, int count, GoalPlace place);
  // Shows the remaining count, or the check mark once nothing remains.
  void SetCount(int count);

  bool IsCompleteAnimPlayed() const { return _isCompleteAnimPlayed; }

 private:
  void ShowCount(bool show);

  bool _isCompleteAnimPlayed = false;
};

}  // namespace MF
