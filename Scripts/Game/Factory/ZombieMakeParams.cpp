/*
 * Names the zombie kinds and builds a description's diagnostic text, which shows the number of a
 * kind that has no name.
 */
#include "Scripts/Game/Factory/ZombieMakeParams.h"

namespace MF::Factory {

const char* NameOf(ZombieType v) {
  static constexpr const char* names[] = {"None", "Z1",  "Z2",  "Z3",  "Z4",  "Z5",  "Z6",  "Z7", "Z8",
                                          "Z9",   "Z10", "Z11", "Z12", "Z13", "Z14", "Z15", "Z16"};
  const int i = static_cast<int>(v);
  // The table holds 17 names, 0 to 16, so it must grow together with MaxZombieType.
  return i >= 0 && i <= MaxZombieType ? names[i] : nullptr;
}

std::string ZombieMakeParams::ToString() const {
  const char* name = NameOf(ZombieType);
  const std::string kind = name ? name : std::to_string(static_cast<int>(ZombieType));
  return "ZombieType: " + kind + "\nLane: " + std::to_string(Lane) + "\n";
}

}  // namespace MF::Factory
