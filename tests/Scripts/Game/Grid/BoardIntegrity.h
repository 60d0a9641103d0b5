#pragma once
// Checks the links between a board's slots and its blocks: every slot's block points back at
// that slot, no slot holds a popped or dead block, no block sits in two slots, and every live,
// unpopped object tagged "Block" is held by a slot (of this board or another live one) that
// points back at it. Returns the faults found.
#include <set>
#include <string>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace MF::Test {

inline std::vector<std::string> CheckBoardIntegrity(const Grid& grid) {
  std::vector<std::string> faults;
  std::set<const Block*> held;
  auto cell = [](int c, int r) { return "(" + std::to_string(c) + ", " + std::to_string(r) + ")"; };
  for (int c = 0; c < static_cast<int>(grid.Slots().size()); ++c)
    for (int r = 0; r < static_cast<int>(grid.Slots()[static_cast<size_t>(c)].size()); ++r) {
      const Slot* slot = grid.Slots()[static_cast<size_t>(c)][static_cast<size_t>(r)].get();
      if (!slot) continue;
      if (slot->Grid() != &grid) faults.push_back("slot " + cell(c, r) + " does not name its board");
      const Block* block = slot->Block();
      if (!block) continue;
      if (block->IsDestroyed() || block->gameObject()->IsDestroyed())
        faults.push_back("slot " + cell(c, r) + " holds a destroyed block");
      if (block->GetSlot() != slot) faults.push_back("the block of slot " + cell(c, r) + " points at another slot");
      if (block->HasPopped()) faults.push_back("slot " + cell(c, r) + " holds a popped block");
      if (!held.insert(block).second) faults.push_back("a block sits in two slots, one of them " + cell(c, r));
    }
  for (const auto& go : Engine::World::Current().Objects()) {
    if (!go || go->IsDestroyed() || !go->CompareTag("Block")) continue;
    const Block* block = go->GetComponent<Block>();
    if (!block || block->HasPopped()) continue;
    const Slot* slot = block->GetSlot();
    const bool placed = slot && slot->Block() == block && slot->Grid() && slot->Grid()->Contains(slot);
    if (!placed || (slot->Grid() == &grid && !held.count(block)))
      faults.push_back("live block '" + go->name + "' is held by no slot");
  }
  return faults;
}

}  // namespace MF::Test
