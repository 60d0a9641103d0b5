/*
 * Turns a screen's enumeration value into readable text, which the screen change passes on as the
 * crash report's state.
 */
#include "Scripts/Menus/MainMenu/MenuTypes.h"

namespace MF {

std::string MenuTypeName(MenuTypes type) {
  switch (type) {
    case MenuTypes::Shop: return "Shop";
    case MenuTypes::Hero: return "Hero";
    case MenuTypes::Home: return "Home";
    case MenuTypes::Map: return "Map";
    case MenuTypes::Vazuvadavor: return "Vazuvadavor";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace MF
