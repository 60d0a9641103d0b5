#pragma once
// The model of the level being played. For now it holds only the level id: the board
// description, goals and waves come with the level loader, so no model counts as valid yet.

namespace MF::Level {

class LevelData {
 public:
  // The level's id (1-based).
  int LevelID = 0;

  // True when the model describes a playable level (never yet: it has no board, goals or waves).
  bool IsValid() const { return false; }
};

}  // namespace MF::Level
