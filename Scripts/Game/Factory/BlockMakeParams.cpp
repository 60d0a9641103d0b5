/*
 * Builds diagnostic text for block descriptions, nesting the subtype's text inside the
 * description's; a kind without a name prints as its number.
 */
#include "Scripts/Game/Factory/BlockMakeParams.h"

#include <array>

namespace MF::Factory {

// The enum number is the index, so the names must keep the enum's order: 14 gives Canon, while 15
// or a negative number gives nullptr.
const char* NameOf(BlockMakeType v) {
  static constexpr std::array<const char*, 15> names = {
      "None",        "Simple",    "Rocket",     "Magnet",    "Stone", "Brick",  "Slime", "TeddyBear",
      "Collectible", "WhiteRock", "MiniRocket", "Converter", "Empty", "Branch", "Canon"};
  const int i = static_cast<int>(v);
  return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : nullptr;
}

std::string BlockMakeSubType::ToString() const {
  using Kinds::NameOrNumber;
  // The word does not know its own kind, so one number is read through several lists, and the raw
  // value closes the text.
  std::string s;
  s += "SimpleBlockType: " + NameOrNumber(SimpleBlockType()) + "\n";
  s += "MagnetType: " + NameOrNumber(MagnetType()) + "\n";
  s += "RocketType: " + NameOrNumber(RocketType()) + "\n";
  s += "StoneType: " + NameOrNumber(StoneType()) + "\n";
  s += "BrickType: " + NameOrNumber(BrickType()) + "\n";
  s += "SlimeType: " + NameOrNumber(SlimeType()) + "\n";
  s += "TeddyBearType: " + NameOrNumber(TeddyBearType()) + "\n";
  s += "CollectibleType: " + NameOrNumber(CollectibleType()) + "\n";
  s += "RockType: " + NameOrNumber(WhiteRockType()) + "\n";
  s += "_value: " + std::to_string(_value) + "\n";
  return s;
}

std::string BlockMakeParams::ToString() const {
  const char* kind = NameOf(BlockType);
  return std::string("BlockType: ") + (kind ? kind : std::to_string(static_cast<int>(BlockType))) + "\n" +
         "SubType: " + SubType.ToString() + "\n";
}

}  // namespace MF::Factory
