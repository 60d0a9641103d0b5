/*
 * Takes the chain's length and colour from the scene's chain drawer at each call and keeps nothing
 * between calls.
 */
#include "Scripts/Utilities/_Sound/ChainSoundSource.h"

#include <stdexcept>

#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Misc/References.h"

namespace MF {

ChainReading ChainSoundSource::Read() {
  const DrawChain* chain = References::DrawChain();
  if (!chain) throw std::runtime_error("DrawChain is not present in the current scene");
  return {chain->GetChainCount(), chain->GetChainType()};
}

}  // namespace MF
