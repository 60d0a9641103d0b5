#include "Scripts/Utilities/_Sound/ChainSoundSource.h"

#include <stdexcept>
#include <utility>

namespace MF {

ChainReading ChainSoundSource::Read() {
  if (!s_reader) throw std::runtime_error("DrawChain is not present in the current scene");
  return s_reader();
}

void ChainSoundSource::SetReader(std::function<ChainReading()> reader) { s_reader = std::move(reader); }

}  // namespace MF
