#pragma once
// One of the arena's five lanes: its zombies in spawn order. A zombie stays in its lane's list
// until it dies.
#include <vector>

#include "engine/core/Ref.h"

namespace MF {

class Zombie;

class Lane {
 public:
  std::vector<Engine::Ref<Zombie>> Enemies;
};

}  // namespace MF
