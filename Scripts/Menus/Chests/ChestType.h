#pragma once

namespace MF {

// Which chest a home-screen button or an opening belongs to; the chest screen's pictures are
// indexed by the value minus one.
enum class ChestType { None = 0, Zombie = 1, Star = 2 };

}  // namespace MF
