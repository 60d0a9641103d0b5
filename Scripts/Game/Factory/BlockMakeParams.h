#pragma once
// The universal description of a block: a kind and one subtype word read as that kind's own
// list. Used to create, replace and compare blocks and stored in level data.
#include <string>
#include <type_traits>

#include "Scripts/Game/Grid/Blocks/BlockKinds.h"

namespace MF::Factory {

// The block kinds; the numbers also index the saved seen flags and the tutorial's panels.
enum class BlockMakeType : int {
  None = 0,
  Simple = 1,
  Rocket = 2,
  Magnet = 3,
  Stone = 4,
  Brick = 5,
  Slime = 6,
  TeddyBear = 7,
  Collectible = 8,
  WhiteRock = 9,
  MiniRocket = 10,
  Converter = 11,
  Empty = 12,
  Branch = 13,
  Canon = 14,
};

// The kind's name, or nullptr for a number outside the list.
const char* NameOf(BlockMakeType v);

// One signed word read, by block kind, as that kind's own value list. Writing one view and
// reading another gives the same number, so a magnet's subtype compares with a colour directly.
struct BlockMakeSubType {
  // The raw word.
  int _value = 0;

  constexpr BlockMakeSubType() = default;
  constexpr explicit BlockMakeSubType(int value) : _value(value) {}
  // A subtype written through any kind's view.
  template <class E>
  requires std::is_enum_v<E>
  constexpr BlockMakeSubType(E value) : _value(static_cast<int>(value)) {}

  Kinds::Simple SimpleBlockType() const { return static_cast<Kinds::Simple>(_value); }
  Kinds::Rocket RocketType() const { return static_cast<Kinds::Rocket>(_value); }
  Kinds::Magnet MagnetType() const { return static_cast<Kinds::Magnet>(_value); }
  Kinds::Stone StoneType() const { return static_cast<Kinds::Stone>(_value); }
  Kinds::Brick BrickType() const { return static_cast<Kinds::Brick>(_value); }
  Kinds::Slime SlimeType() const { return static_cast<Kinds::Slime>(_value); }
  Kinds::TeddyBear TeddyBearType() const { return static_cast<Kinds::TeddyBear>(_value); }
  Kinds::Collectible CollectibleType() const { return static_cast<Kinds::Collectible>(_value); }
  Kinds::WhiteRock WhiteRockType() const { return static_cast<Kinds::WhiteRock>(_value); }
  Kinds::Canon CanonType() const { return static_cast<Kinds::Canon>(_value); }
  Kinds::Converter ConverterType() const { return static_cast<Kinds::Converter>(_value); }
  Kinds::MiniRocket MiniRocketType() const { return static_cast<Kinds::MiniRocket>(_value); }

  bool operator==(const BlockMakeSubType&) const = default;
  // Diagnostic text: the word read through each view, then the raw number.
  std::string ToString() const;
};

// A block description; the default (both 0) describes no block.
struct BlockMakeParams {
  BlockMakeType BlockType = BlockMakeType::None;
  BlockMakeSubType SubType;

  bool operator==(const BlockMakeParams&) const = default;
  // Diagnostic text: the kind's name, then the subtype text.
  std::string ToString() const;
};

}  // namespace MF::Factory
