#pragma once
// What each boost kind charges on, strikes, costs in pops, sounds like and says in its purchase
// popup.
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"
#include "Scripts/Utilities/_Sound/AudioNames.h"

namespace MF::BoostKinds {

struct Kind {
  // Simple blocks of this colour charge the boost.
  Kinds::Simple chargeColour;
  // Every block of this colour is struck.
  Kinds::Simple popColour;
  // Pops to charge, in a shipped level and in a test level.
  int blockCount;
  int testBlockCount;
  // Played when the boost fires.
  AudioNames sound;
  // Text key of the purchase popup's explanation (empty: no text).
  const char* infoKey;
  // The special block a test level's boost leaves on the board.
  Factory::BlockMakeParams testBlock;
};

// The kind's row, or nullptr for a kind outside Bullet to Red.
const Kind* Of(Boost::BoostType type);

}  // namespace MF::BoostKinds
