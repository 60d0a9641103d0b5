#pragma once
// The one list of live block kinds: X(Class, MakeType, SubTypeReader) per kind, where MakeType is
// the factory's word for the kind (Factory::BlockMakeType) and SubTypeReader the member that reads
// the block's current subtype back. The visitors' overloads and the reading of a block back into
// its description are written from it, so a new kind is one line here and its class.
#define MF_BLOCK_KINDS(X)                       \
  X(SimpleBlock, Simple, SimpleBlockType)       \
  X(Rocket, Rocket, RocketType)                 \
  X(Magnet, Magnet, MagnetType)                 \
  X(Stone, Stone, StoneType)                    \
  X(Brick, Brick, BrickType)                    \
  X(Slime, Slime, SlimeType)                    \
  X(TeddyBear, TeddyBear, TeddyBearType)        \
  X(Collectibles, Collectible, CollectibleType) \
  X(WhiteRock, WhiteRock, RockType)             \
  X(Converter, Converter, ConverterType)        \
  X(MiniRocket, MiniRocket, MiniRocketType)     \
  X(Canon, Canon, CanonType)

// Declares a visitor's override for one kind of the list (MF_BLOCK_KINDS(MF_BLOCK_VISIT_OVERRIDE)
// in a visitor that answers for every kind).
#define MF_BLOCK_VISIT_OVERRIDE(Class, MakeType, SubTypeReader) void Visit(Class& block) override;
