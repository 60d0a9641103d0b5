#pragma once
// Turns the text of a level file into a level model. The text is untrusted: every line, token
// and row is checked before it is read, and anything that breaks the format is refused with a
// LevelFileError instead of being half-read. The parser touches no saved state and sends no
// report; the level generator does that around it.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Configuration/VazuvadavorConfiguration.h"
#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "Scripts/Game/Level/LevelData.h"

namespace MF::Level {

// Why a text is not a level file.
class LevelFileError : public std::runtime_error {
 public:
  enum class Kind {
    // No text at all.
    Empty,
    // A missing, empty or unreadable line, row or number.
    Malformed,
    // A block-row token whose first character names no piece.
    UndefinedBlock,
  };
  LevelFileError(Kind kind, const std::string& message, std::string token = {})
      : std::runtime_error(message), kind(kind), token(std::move(token)) {}

  Kind kind;
  // The offending block token (UndefinedBlock only).
  std::string token;
};

// What a level text describes, with what the player will meet on the board.
struct ParsedLevel {
  std::shared_ptr<LevelData> Level;
  // The id written on the first line (may differ from the requested one).
  int FileLevelID = 0;
  // Block kinds and obstacle kinds on the final board, each once, in board order.
  std::vector<Factory::BlockMakeType> SeenBlocks;
  std::vector<Kinds::Obstacle> SeenObstacles;
};

class LevelFileParser {
 public:
  // Every board of a level file is this size.
  static constexpr int Width = 7;
  static constexpr int Height = 7;
  // Limits that keep a hostile file from asking for unbounded memory.
  static constexpr std::size_t MaxTextSize = 64 * 1024;
  static constexpr int MaxZombiesPerLine = 100;
  static constexpr int MaxZombiesPerLevel = 500;

  // The level of the text, numbered levelID; zombies are the almanac records that fill each
  // wave entry (the kind's record, kind - 1). Throws LevelFileError.
  static ParsedLevel Parse(std::string_view text, int levelID, const std::vector<Configuration::Zombies>& zombies);
};

}  // namespace MF::Level
