/*
 * Turns a hero description into diagnostic text, printing the type as a number when it has no
 * name.
 */
#include "Scripts/Game/Factory/CharacterMakeParams.h"

#include "engine/core/StringFormat.h"

namespace MF::Factory {

// The names follow the enum's order, since its number is the index: 5 gives John, 6 gives nullptr.
const char* NameOf(CharacterType v) {
  static constexpr const char* names[] = {"None", "Billy", "Katy", "George", "Jennifer", "John"};
  const int i = static_cast<int>(v);
  return i >= 0 && i <= 5 ? names[i] : nullptr;
}

std::string CharacterMakeParams::ToString() const {
  const char* name = NameOf(CharacterType);
  const std::string type = name ? name : std::to_string(static_cast<int>(CharacterType));
  // "Heatlh" is the diagnostic's established spelling; crash-report readers search for it.
  return "CharacterType: " + type + "\nCharacterLevel: " + std::to_string(CharacterLevel) + "\n" +
         Engine::Format("Heatlh: {0}\n", Health);
}

}  // namespace MF::Factory
