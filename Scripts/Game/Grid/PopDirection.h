#pragma once
// The direction of a chain step, a fall or a neighbour hit: one horizontal and/or one vertical
// flag (a block sliding down to the left has Left and Bottom).
#include <string>

struct PopDirection {
  bool Left = false;
  bool Right = false;
  bool Top = false;
  bool Bottom = false;

  bool operator==(const PopDirection&) const = default;
  // The names of the set flags joined without separator ("LeftBottom"); empty when none is set.
  std::string ToString() const {
    std::string s;
    if (Left) s += "Left";
    if (Right) s += "Right";
    if (Top) s += "Top";
    if (Bottom) s += "Bottom";
    return s;
  }
};
