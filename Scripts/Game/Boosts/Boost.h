#pragma once
// A boost of the boost bar. For now only its kinds, which the battle reads: the boost bar itself
// comes with the boosts.
#include "engine/core/Component.h"

namespace MF {

class Boost : public Engine::Component {
 public:
  // The boost kinds; a chain's own attack is None.
  enum class BoostType : int { None = 0, Bullet = 1, Bomb = 2, Freeze = 3, GreenBullet = 4, Red = 5 };
};

}  // namespace MF
