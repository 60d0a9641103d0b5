#pragma once
// The menu's screens, left to right on the strip; the value is the screen's index there.
#include <string>

namespace MF {

enum class MenuTypes { Shop = 0, Hero = 1, Home = 2, Map = 3, Vazuvadavor = 4 };

// How many screens the strip holds.
inline constexpr int kMenuCount = 5;

// The value's name ("Home"), or its number for a value outside the enumeration.
std::string MenuTypeName(MenuTypes type);

}  // namespace MF
