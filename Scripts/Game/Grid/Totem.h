#pragma once
// A fish-totem obstacle: one of eight pictures, cleared at once by the pop of the piece under it.
#include "Scripts/Game/Grid/Obstacle.h"

namespace MF {

class Totem : public Obstacle {
 public:
  // The totem pictures.
  using TType = Kinds::Totem;

  Totem() { _obstacleType = Type::Totem; }

  TType TotemType() const { return _totemType; }
  // Sets the picture from the scene registry's totem sprites; an unknown value keeps the sprite.
  void SetType(Kinds::Totem totemType) override;

 private:
  TType _totemType = TType::Fish1;
};

}  // namespace MF
