#pragma once
// The one list of live block kinds, one line each:
//   X(Class, MakeType, SubTypeReader, Low, High, IgnoresSubType)
// MakeType is the factory's word for the kind (Factory::BlockMakeType), SubTypeReader the member
// that reads the block's current subtype back, Low..High the subtype words the factory accepts
// (both ends included) and IgnoresSubType true for kinds with one template whatever the word says.
// The visitors' overloads, the reading of a block back into its description and the factory's
// table of accepted pairs are written from it. The order is the order templates are made in.
#define MF_BLOCK_KINDS(X)                                                            \
  X(SimpleBlock, Simple, SimpleBlockType, 0, 5, false) /* None is the placeholder */ \
  X(Rocket, Rocket, RocketType, 0, 3, false)           /* None is the placeholder */ \
  X(Magnet, Magnet, MagnetType, 1, 5, false)           /* the five colours */        \
  X(Stone, Stone, StoneType, 0, 2, false)              /* a broken stone is gone */  \
  X(Brick, Brick, BrickType, 0, 0, true)                                             \
  X(Slime, Slime, SlimeType, 0, 0, true)                                             \
  X(TeddyBear, TeddyBear, TeddyBearType, 0, 0, true)                                 \
  X(Collectibles, Collectible, CollectibleType, 1, 8, false) /* Steak to Pill */     \
  X(WhiteRock, WhiteRock, RockType, 0, 1, false)             /* Full, Damaged */     \
  X(MiniRocket, MiniRocket, MiniRocketType, 1, 3, false)     /* Red, Green, Blue */  \
  X(Converter, Converter, ConverterType, 4, 5, false)        /* Yellow, Purple */    \
  X(Canon, Canon, CanonType, 1, 2, false)                    /* Vertical, Horizontal */

// Declares a visitor's override for one kind of the list (MF_BLOCK_KINDS(MF_BLOCK_VISIT_OVERRIDE)
// in a visitor that answers for every kind).
#define MF_BLOCK_VISIT_OVERRIDE(Class, ...) void Visit(Class& block) override;
