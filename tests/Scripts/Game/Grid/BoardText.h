#pragma once
// Boards written as text for tests: one row per string, top row first, one token per cell
// separated by single spaces (the level files' block tokens). A second, optional set of rows adds
// obstacles as the level files' obstacle layer does.
//
// Block tokens: "*" invisible, "-" random colour, "a" Green "b" Red "c" Blue "d" Purple "e" Yellow,
// "f"/"g"/"h" rockets, "ia".."ie" magnets, "0"/"1"/"2" stones, "A" teddy bear, "B" brick,
// "S" slime, "W0"/"W1" white rocks, "L"/"I"/"G"/"C" bubble/ice/grass/chain over a random colour,
// "TFx<digit>" totem over a random colour. Tokens only tests use (no level-file form): "." a cell
// with no block, "_" no slot at all, "X<n>" collectible n, "K1"/"K2" canon, "V4"/"V5" converter,
// "M1".."M3" mini rocket, "Y<l><r><t><b>" a branch with walls where the digit is 1 (over a random
// colour; as an obstacle token it adds the branch to the cell).
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Game/Factory/GridMakeParams.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"

namespace MF::Test {

inline std::vector<std::string> SplitTokens(const std::string& row) {
  std::vector<std::string> out;
  std::istringstream in(row);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

inline Kinds::BranchWalls ParseWalls(const std::string& t) {
  auto bit = [&t](size_t i) { return t.size() > i && t[i] == '1'; };
  return {bit(1), bit(2), bit(3), bit(4)};
}

inline void AddObstacle(Factory::SlotMakeParams& cell, Kinds::Obstacle kind) {
  if (!cell.Obstacles) cell.Obstacles.emplace();
  cell.Obstacles->push_back(kind);
  cell.Type = Factory::SlotMakeType::HasItem;
}

inline Factory::BlockMakeParams RandomSimple() {
  return {Factory::BlockMakeType::Simple, SimpleBlock::GetRandomType()};
}

// The cell a block-layer token describes.
inline Factory::SlotMakeParams ParseCell(const std::string& t) {
  using K = Factory::BlockMakeType;
  Factory::SlotMakeParams cell;
  cell.Type = Factory::SlotMakeType::Regular;
  cell.Obstacles.emplace();
  auto block = [&cell](K kind, int sub) { cell.BlockMakeParams = {kind, Factory::BlockMakeSubType(sub)}; };
  const char c0 = t.empty() ? '?' : t[0];
  const char c1 = t.size() > 1 ? t[1] : '\0';
  switch (c0) {
    case '*': cell.Type = Factory::SlotMakeType::Invisible; break;
    case '_': cell.Type = Factory::SlotMakeType::None; break;
    case '.': break;
    case '-': cell.BlockMakeParams = RandomSimple(); break;
    case 'a': block(K::Simple, 2); break;
    case 'b': block(K::Simple, 1); break;
    case 'c': block(K::Simple, 3); break;
    case 'd': block(K::Simple, 5); break;
    case 'e': block(K::Simple, 4); break;
    case 'f': block(K::Rocket, 1); break;
    case 'g': block(K::Rocket, 2); break;
    case 'h':
    case 'H': block(K::Rocket, 3); break;
    case 'i': {
      const auto pos = std::string("bacde").find(c1);
      if (pos == std::string::npos) throw std::invalid_argument("bad magnet token " + t);
      const int byLetter[] = {1, 2, 3, 5, 4};  // b Red, a Green, c Blue, d Purple, e Yellow
      block(K::Magnet, byLetter[pos]);
      break;
    }
    case '0':
    case '1':
    case '2': block(K::Stone, c0 - '0'); break;
    case 'A': block(K::TeddyBear, 0); break;
    case 'B': block(K::Brick, 0); break;
    case 'S': block(K::Slime, 0); break;
    case 'W': block(K::WhiteRock, c1 == '0' ? 0 : 1); break;
    case 'L':
      cell.BlockMakeParams = RandomSimple();
      AddObstacle(cell, Kinds::Obstacle::Bubble);
      break;
    case 'I':
      cell.BlockMakeParams = RandomSimple();
      AddObstacle(cell, Kinds::Obstacle::Ice);
      break;
    case 'G':
      cell.BlockMakeParams = RandomSimple();
      AddObstacle(cell, Kinds::Obstacle::Grass);
      break;
    case 'C':
      cell.BlockMakeParams = RandomSimple();
      AddObstacle(cell, Kinds::Obstacle::Chain);
      break;
    case 'T':
      cell.BlockMakeParams = RandomSimple();
      AddObstacle(cell, Kinds::Obstacle::Totem);
      if (t.size() > 3 && t[3] >= '0' && t[3] <= '7') cell.TotemType = static_cast<Kinds::Totem>(t[3] - '0');
      break;
    case 'X': block(K::Collectible, std::stoi(t.substr(1))); break;
    case 'K': block(K::Canon, c1 - '0'); break;
    case 'V': block(K::Converter, c1 - '0'); break;
    case 'M': block(K::MiniRocket, c1 - '0'); break;
    case 'Y':
      cell.BlockMakeParams = RandomSimple();
      AddObstacle(cell, Kinds::Obstacle::Branch);
      cell.BranchType = ParseWalls(t);
      break;
    default: throw std::invalid_argument("unknown board token " + t);
  }
  return cell;
}

// Applies an obstacle-layer token to a described cell.
inline void ApplyObstacleToken(Factory::SlotMakeParams& cell, const std::string& t) {
  if (t == "L") AddObstacle(cell, Kinds::Obstacle::Bubble);
  else if (t == "I") AddObstacle(cell, Kinds::Obstacle::Ice);
  else if (t == "G") AddObstacle(cell, Kinds::Obstacle::Grass);
  else if (t == "C") {
    AddObstacle(cell, Kinds::Obstacle::Chain);
    cell.BlockMakeParams = RandomSimple();
  } else if (t.rfind("TF", 0) == 0) {
    AddObstacle(cell, Kinds::Obstacle::Totem);
    cell.BlockMakeParams = RandomSimple();
    if (t.size() > 3 && t[3] >= '0' && t[3] <= '7') cell.TotemType = static_cast<Kinds::Totem>(t[3] - '0');
  } else if (!t.empty() && t[0] == 'Y') {
    AddObstacle(cell, Kinds::Obstacle::Branch);
    cell.BranchType = ParseWalls(t);
  }
}

// A board description from text rows (top row first); every row needs the same token count.
inline Factory::GridMakeParams ParseBoard(const std::vector<std::string>& rows,
                                          const std::vector<std::string>& obstacleRows = {}) {
  const int height = static_cast<int>(rows.size());
  const int width = height ? static_cast<int>(SplitTokens(rows[0]).size()) : 0;
  Factory::GridMakeParams params(width, height);
  for (int i = 0; i < height; ++i) {
    const auto tokens = SplitTokens(rows[static_cast<size_t>(i)]);
    if (static_cast<int>(tokens.size()) != width)
      throw std::invalid_argument("ragged board row " + rows[static_cast<size_t>(i)]);
    for (int c = 0; c < width; ++c) params.At(c, height - 1 - i) = ParseCell(tokens[static_cast<size_t>(c)]);
  }
  for (int i = 0; i < static_cast<int>(obstacleRows.size()) && i < height; ++i) {
    const auto tokens = SplitTokens(obstacleRows[static_cast<size_t>(i)]);
    for (int c = 0; c < width && c < static_cast<int>(tokens.size()); ++c)
      ApplyObstacleToken(params.At(c, height - 1 - i), tokens[static_cast<size_t>(c)]);
  }
  return params;
}

}  // namespace MF::Test
