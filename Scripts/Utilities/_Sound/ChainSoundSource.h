#pragma once
// What the chain sound reads from the game scene's chain drawer (References::DrawChain): the
// length of the chain being drawn and its colour. In a scene without a chain drawer reading raises
// an error, which the sound service's guard reports like any other missing scene part.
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
  // The chain being drawn now; raises std::runtime_error when the scene has no chain drawer.
  static ChainReading Read();
};

}  // namespace MF
