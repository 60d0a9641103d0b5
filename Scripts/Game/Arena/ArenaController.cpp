#include "Scripts/Game/Arena/ArenaController.h"

#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Characters/Zombie.h"

namespace MF {

void ArenaController::SetArena() { _isArenaInitialized = true; }
void ArenaController::Replay() {}
void ArenaController::KillAllZombies() {}
void ArenaController::SpawnZombie(Factory::ZombieType kind, Engine::Vector3 spawnPos, float localSpawnPosX) {
  (void)kind;
  (void)spawnPos;
  (void)localSpawnPosX;
}
int ArenaController::GetLaneWithLeastZombies() const { return 0; }
Zombie* ArenaController::GetRandomZombie() const { return nullptr; }
int ArenaController::GetAliveZombies() const { return 0; }
Zombie* ArenaController::GetClosestZombie() const { return nullptr; }
std::vector<Zombie*> ArenaController::GetFirstZombiesInEachLane() const { return {}; }
std::vector<Zombie*> ArenaController::GetAllZombies() const { return {}; }
std::vector<Engine::Vector3> ArenaController::GetZombiePositionsOnLanes() const { return {}; }

}  // namespace MF
