#pragma once
// The one list of block kinds that make a live piece, with the subtype words each accepts. The
// factory refuses every pair outside it, the board's templates and the test boards make one
// template per pair of it, so adding a kind or a colour is one line here.
#include <array>
#include <vector>

#include "Scripts/Game/Factory/BlockMakeParams.h"

namespace MF::Factory {

// The subtype words a kind accepts, both ends included.
struct BlockKindRange {
  BlockMakeType Kind;
  int Low;
  int High;
  // Brick, slime and teddy bear have one template whatever their subtype word says.
  bool IgnoresSubType = false;
};

inline constexpr std::array<BlockKindRange, 12> kBlockKindRanges = {{
    {BlockMakeType::Simple, 0, 5},  // None is the placeholder
    {BlockMakeType::Rocket, 0, 3},  // None is the placeholder
    {BlockMakeType::Magnet, 1, 5},  // the five colours
    {BlockMakeType::Stone, 0, 2},   // Full to DamagedMore; a broken stone is gone
    {BlockMakeType::Brick, 0, 0, true},
    {BlockMakeType::Slime, 0, 0, true},
    {BlockMakeType::TeddyBear, 0, 0, true},
    {BlockMakeType::Collectible, 1, 8},  // Steak to Pill
    {BlockMakeType::WhiteRock, 0, 1},    // Full, Damaged
    {BlockMakeType::MiniRocket, 1, 3},   // Red, Green, Blue
    {BlockMakeType::Converter, 4, 5},    // Yellow, Purple
    {BlockMakeType::Canon, 1, 2},        // Vertical, Horizontal
}};

// The kind's entry, or nullptr for None, Empty, Branch and numbers outside the list.
constexpr const BlockKindRange* FindBlockKindRange(BlockMakeType kind) {
  for (const auto& range : kBlockKindRanges)
    if (range.Kind == kind) return &range;
  return nullptr;
}

// True when the table accepts the pair.
constexpr bool IsAcceptedBlockPair(BlockMakeType kind, int subType) {
  const BlockKindRange* range = FindBlockKindRange(kind);
  return range && (range->IgnoresSubType || (subType >= range->Low && subType <= range->High));
}

// Every accepted pair, in table order (one subtype for the kinds that ignore it).
inline std::vector<BlockMakeParams> AcceptedBlockPairs() {
  std::vector<BlockMakeParams> out;
  for (const auto& range : kBlockKindRanges)
    for (int sub = range.Low; sub <= range.High; ++sub) out.push_back({range.Kind, BlockMakeSubType(sub)});
  return out;
}

}  // namespace MF::Factory
