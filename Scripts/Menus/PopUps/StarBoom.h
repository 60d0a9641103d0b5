#pragma once
// The burst of small stars behind each big star of the won popup: every particle flies up and
// out, spins, swells and fades as it falls.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

class StarBoom : public Engine::Component {
 public:
  // The particles of one burst, each carrying an image.
  std::vector<Engine::Ref<Engine::Transform>> Stars;

  // Throws every particle from where it stands, each with its own random path.
  void StartBoom();
  // Kills the burst's tweens.
  void KillAllTweens();

  // The tweens of the running burst (five per particle).
  const std::vector<Engine::TweenHandle>& Tweens() const { return _tweens; }

  void OnDisable() override { KillAllTweens(); }

 private:
  std::vector<Engine::TweenHandle> _tweens;
};
