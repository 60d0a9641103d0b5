#pragma once
// The value lists of every board piece and slot obstacle. They live apart from the classes so
// that descriptions (factory parameters, level goals, level files) can name them without pulling
// in the live components; each class re-exports its list as its nested `Type`. The numbering is
// fixed: it indexes templates, sprites, seen flags and goal checks.
#include <string>

namespace MF::Kinds {

// Colours of simple pieces.
enum class Simple : int { None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Purple = 5 };
// Rocket axes.
enum class Rocket : int { None = 0, Horizontal = 1, Vertical = 2, Bilinear = 3 };
// Magnet colours (numbered as the simple colours).
enum class Magnet : int { None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Purple = 5 };
// Stone damage stages.
enum class Stone : int { Full = 0, DamagedLittle = 1, DamagedMore = 2, Broken = 3, None = 4 };
// Brick kinds.
enum class Brick : int { Brick = 0 };
// Slime kinds.
enum class Slime : int { Slime = 0, None = 1 };
// Teddy-bear stages.
enum class TeddyBear : int { Closed = 0, Open = 1, None = 2 };
// Collectible items.
enum class Collectible : int {
  None = 0,
  Steak = 1,
  Wheat = 2,
  Cheese = 3,
  Donut = 4,
  Apple = 5,
  Whistle = 6,
  FirstAid = 7,
  Pill = 8
};
// White-rock damage stages.
enum class WhiteRock : int { Full = 0, Damaged = 1, Broken = 2, None = 3 };
// Canon axes (the reverse of the rocket's numbering).
enum class Canon : int { None = 0, Vertical = 1, Horizontal = 2 };
// Converter colours (numbered as the simple colours).
enum class Converter : int { None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Purple = 5 };
// Whether a converter has recoloured its neighbours.
enum class ConversionState : int { Idle = 0, Converted = 1 };
// Mini-rocket colours (numbered as the simple colours).
enum class MiniRocket : int { None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Purple = 5 };
// Mini-rocket axes.
enum class MiniRocketDirection : int { None = 0, Horizontal = 1, Vertical = 2 };

// Slot obstacle kinds.
enum class Obstacle : int { None = 0, Bubble = 1, Ice = 2, Grass = 3, Chain = 4, Totem = 5, Branch = 6 };
// Fish-totem pictures.
enum class Totem : int { Fish1 = 0, Fish2 = 1, Fish3 = 2, Fish4 = 3, Fish5 = 4, Fish6 = 5, Fish7 = 6, Fish8 = 7 };

// The four walls of a branch obstacle, each on one side of its own cell.
struct BranchWalls {
  bool HasLeftBranch = false;
  bool HasRightBranch = false;
  bool HasTopBranch = false;
  bool HasBottomBranch = false;
  bool operator==(const BranchWalls&) const = default;
};

// The value's name, or nullptr when the number has no name.
const char* NameOf(Simple v);
const char* NameOf(Rocket v);
const char* NameOf(Magnet v);
const char* NameOf(Stone v);
const char* NameOf(Brick v);
const char* NameOf(Slime v);
const char* NameOf(TeddyBear v);
const char* NameOf(Collectible v);
const char* NameOf(WhiteRock v);
const char* NameOf(Canon v);
const char* NameOf(Converter v);
const char* NameOf(MiniRocket v);
const char* NameOf(Obstacle v);
const char* NameOf(Totem v);

// The value's name, or its number when it has none (as diagnostics print enumerations).
template <class E>
std::string NameOrNumber(E v) {
  const char* n = NameOf(v);
  return n ? std::string(n) : std::to_string(static_cast<int>(v));
}

}  // namespace MF::Kinds
