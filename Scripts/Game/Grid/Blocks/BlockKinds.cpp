/*
 * Gives each piece and obstacle kind its name by using the enum value as an index into a fixed
 * list. The overloads share one bounds-checked lookup that returns nullptr for a value outside the
 * list, so callers must test the result before building a string from it. The names must stay in
 * the order of the enum values.
 */
#include "Scripts/Game/Grid/Blocks/BlockKinds.h"

#include <array>

namespace MF::Kinds {

namespace {
template <size_t N>
const char* Pick(const std::array<const char*, N>& names, int v) {
  // Returns the literal's pointer, which stays valid after a temporary array passed by an overload
  // is gone.
  return v >= 0 && v < static_cast<int>(N) ? names[static_cast<size_t>(v)] : nullptr;
}
// Shared by four kinds, so a change here renames the colour for all of them; value 2 is "Green" in
// each.
constexpr std::array<const char*, 6> kColours = {"None", "Red", "Green", "Blue", "Yellow", "Purple"};
}  // namespace

const char* NameOf(Simple v) { return Pick(kColours, static_cast<int>(v)); }
const char* NameOf(Magnet v) { return Pick(kColours, static_cast<int>(v)); }
const char* NameOf(Converter v) { return Pick(kColours, static_cast<int>(v)); }
const char* NameOf(MiniRocket v) { return Pick(kColours, static_cast<int>(v)); }
const char* NameOf(Rocket v) {
  return Pick(std::array<const char*, 4>{"None", "Horizontal", "Vertical", "Bilinear"}, static_cast<int>(v));
}
// "None" comes last here, at 4, so a zero value means "Full" and not an absent stone.
const char* NameOf(Stone v) {
  return Pick(std::array<const char*, 5>{"Full", "DamagedLittle", "DamagedMore", "Broken", "None"},
              static_cast<int>(v));
}
const char* NameOf(Brick v) { return Pick(std::array<const char*, 1>{"Brick"}, static_cast<int>(v)); }
const char* NameOf(Slime v) { return Pick(std::array<const char*, 2>{"Slime", "None"}, static_cast<int>(v)); }
const char* NameOf(TeddyBear v) {
  return Pick(std::array<const char*, 3>{"Closed", "Open", "None"}, static_cast<int>(v));
}
const char* NameOf(Collectible v) {
  return Pick(
      std::array<const char*, 9>{"None", "Steak", "Wheat", "Cheese", "Donut", "Apple", "Whistle", "FirstAid", "Pill"},
      static_cast<int>(v));
}
const char* NameOf(WhiteRock v) {
  return Pick(std::array<const char*, 4>{"Full", "Damaged", "Broken", "None"}, static_cast<int>(v));
}
const char* NameOf(Canon v) {
  return Pick(std::array<const char*, 3>{"None", "Vertical", "Horizontal"}, static_cast<int>(v));
}
const char* NameOf(Obstacle v) {
  return Pick(std::array<const char*, 7>{"None", "Bubble", "Ice", "Grass", "Chain", "Totem", "Branch"},
              static_cast<int>(v));
}
// Has no "None" entry: 0 is "Fish1" and 8 already yields nullptr.
const char* NameOf(Totem v) {
  return Pick(std::array<const char*, 8>{"Fish1", "Fish2", "Fish3", "Fish4", "Fish5", "Fish6", "Fish7", "Fish8"},
              static_cast<int>(v));
}

}  // namespace MF::Kinds
