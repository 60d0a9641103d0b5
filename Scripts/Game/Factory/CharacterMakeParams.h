#pragma once
// The description of the hero to create: which hero, at which level, with how much health.
#include <string>

namespace MF::Factory {

// The heroes; a hero index (into the hero configuration and the saved hero levels) is the value - 1.
enum class CharacterType : int { None = 0, Billy = 1, Katy = 2, George = 3, Jennifer = 4, John = 5 };

// The hero's name, or nullptr for a number outside the list.
const char* NameOf(CharacterType v);

// The hero to create.
struct CharacterMakeParams {
  Factory::CharacterType CharacterType = Factory::CharacterType::None;
  // The hero's level.
  int CharacterLevel = 0;
  // Health at creation; -1 means full.
  float Health = -1;

  // Diagnostic text: type, level and health.
  std::string ToString() const;
};

}  // namespace MF::Factory
