#pragma once

namespace MF {

// The almanac's cards, in strip order.
enum class ZombieSubMenu { Zombies = 0, Items = 1, Boosts = 2 };

}  // namespace MF
