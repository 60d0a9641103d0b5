#pragma once
// Why a remote test level record gives no level.
#include <stdexcept>
#include <string>

namespace MF::Level {

class TestLevelError : public std::runtime_error {
 public:
  enum class Kind {
    // A grid character that names no cell: no level is built.
    UndefinedBlock,
    // An index, size, count or kind outside what the game can build: the level's file is
    // played instead.
    OutOfRange,
  };
  TestLevelError(Kind kind, const std::string& message, char character = '\0')
      : std::runtime_error(message), kind(kind), character(character) {}

  Kind kind;
  // The offending grid character (UndefinedBlock only).
  char character;
};

}  // namespace MF::Level
