#pragma once
// What the chain sound reads from the game scene's chain drawer: the length of the chain being
// drawn and its colour. The chain drawer is not built yet, so whoever owns it installs a reader
// here; until then (or in a scene without one) reading raises an error, which the sound
// service's guard reports like any other missing scene part.
#include <functional>

namespace MF {

// The chain drawer's readings at one moment.
struct ChainReading {
  // Blocks in the chain being drawn.
  int ChainCount = 0;
  // The chain's colour: red 0, green 1, purple 2, blue 3, yellow 4, no colour 5.
  int ChainType = 5;
};

class ChainSoundSource {
 public:
  // The chain being drawn now; raises std::runtime_error when no chain drawer is installed.
  static ChainReading Read();
  // Installs the reader of the scene's chain drawer; nullptr removes it.
  static void SetReader(std::function<ChainReading()> reader);

 private:
  static inline std::function<ChainReading()> s_reader;
};

}  // namespace MF
