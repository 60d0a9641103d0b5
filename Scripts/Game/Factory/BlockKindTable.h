#pragma once
// The block kinds that make a live piece, with the subtype words each accepts, read from the
// kinds list. The factory refuses every pair outside it; the board's templates and the test
// boards make one template per pair of it. A new colour or stage of a listed kind is its range in
// the kinds list; a new kind is its line there, its class, its values in BlockKinds.h and
// BlockMakeType, and its template recipe in the board templates and the test boards.
#include <array>
#include <vector>

#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Visitors/BlockKindList.h"

namespace MF::Factory {

// The subtype words a kind accepts, both ends included.
struct BlockKindRange {
  BlockMakeType Kind;
  int Low;
  int High;
  // One template whatever the subtype word says (brick, slime, teddy bear).
  bool IgnoresSubType = false;
};

#define MF_BLOCK_KIND_RANGE(Class, MakeType, SubTypeReader, Low, High, IgnoresSubType) \
  BlockKindRange{BlockMakeType::MakeType, Low, High, IgnoresSubType},
inline constexpr std::array kBlockKindRanges = {MF_BLOCK_KINDS(MF_BLOCK_KIND_RANGE)};
#undef MF_BLOCK_KIND_RANGE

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
