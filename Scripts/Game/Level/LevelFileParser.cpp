#include "Scripts/Game/Level/LevelFileParser.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "Scripts/Game/Grid/Blocks/Collectibles.h"
#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"
#include "engine/core/StringFormat.h"

namespace MF::Level {

namespace {

using Factory::BlockMakeParams;
using Factory::BlockMakeType;
using Factory::SlotMakeParams;
using Factory::SlotMakeType;
using Kinds::Obstacle;
using Goal = LevelData::GoalData::GoalType;

[[noreturn]] void Malformed(const std::string& why) { throw LevelFileError(LevelFileError::Kind::Malformed, why); }

// Lines split at line feeds only: a carriage return stays part of its line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Tokens separated by single spaces (two spaces make an empty token).
std::vector<std::string_view> SplitTokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) {
      tokens.push_back(line.substr(start));
      return tokens;
    }
    tokens.push_back(line.substr(start, end - start));
    start = end + 1;
  }
}

std::string_view FirstToken(std::string_view line) { return line.substr(0, line.find(' ')); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; }

// A whole decimal integer with an optional sign; blanks around it (a carriage return of a file
// saved with CRLF line ends) are allowed, anything else or a value outside int is not.
std::optional<int> ParseInt(std::string_view token) {
  while (!token.empty() && IsBlank(token.front())) token.remove_prefix(1);
  while (!token.empty() && IsBlank(token.back())) token.remove_suffix(1);
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return value;
}

// The reader of one text: the line cursor and the checks shared by every section.
class Reader {
 public:
  explicit Reader(std::string_view text) : _lines(SplitLines(text)) {}

  // Line i, which must exist.
  std::string_view Line(std::size_t i) const {
    if (i >= _lines.size()) Malformed(Engine::Format("the file ends before line {0}", i));
    return _lines[i];
  }
  // Line i, which must exist and hold text.
  std::string_view Filled(std::size_t i) const {
    std::string_view line = Line(i);
    if (line.empty()) Malformed(Engine::Format("line {0} is empty", i));
    return line;
  }
  // The integer that starts line i.
  int Integer(std::size_t i) const {
    const std::string_view token = FirstToken(Filled(i));
    const std::optional<int> value = ParseInt(token);
    if (!value) Malformed(Engine::Format("line {0} does not start with a number: {1}", i, std::string(token)));
    return *value;
  }
  // The seven tokens of board row line i (further tokens are not read).
  std::vector<std::string_view> Row(std::size_t i) const {
    std::vector<std::string_view> tokens = SplitTokens(Filled(i));
    if (tokens.size() < static_cast<std::size_t>(LevelFileParser::Width))
      Malformed(
          Engine::Format("row on line {0} has {1} tokens instead of {2}", i, tokens.size(), LevelFileParser::Width));
    tokens.resize(LevelFileParser::Width);
    return tokens;
  }

 private:
  std::vector<std::string_view> _lines;
};

BlockMakeParams Block(BlockMakeType type, Factory::BlockMakeSubType sub) { return {type, sub}; }
BlockMakeParams RandomSimple() { return Block(BlockMakeType::Simple, SimpleBlock::GetRandomType()); }

// The totem picture of the digit "0" to "7" at index 3 of a "TF" token, if there is one.
std::optional<Kinds::Totem> TotemDigit(std::string_view token) {
  if (token.size() < 4 || token[3] < '0' || token[3] > '7') return std::nullopt;
  return static_cast<Kinds::Totem>(token[3] - '0');
}

bool IsTotemToken(std::string_view token) { return token.size() >= 2 && token[0] == 'T' && token[1] == 'F'; }

// A cell covered by an obstacle of the block layer: the obstacle over a random simple block.
void CoverCell(SlotMakeParams& cell, Obstacle obstacle) {
  cell.Type = SlotMakeType::HasItem;
  cell.Obstacles->push_back(obstacle);
  cell.BlockMakeParams = RandomSimple();
}

// Applies a block-layer token to a cleared cell; an unknown first character is an error, and a
// known one with an unknown second character leaves the cell undescribed.
void ApplyBlockToken(SlotMakeParams& cell, std::string_view token) {
  using K = BlockMakeType;
  if (token.empty()) Malformed("a block row holds an empty token");
  const char second = token.size() > 1 ? token[1] : '\0';
  auto regular = [&cell](BlockMakeParams block) {
    cell.Type = SlotMakeType::Regular;
    cell.BlockMakeParams = block;
  };
  switch (token[0]) {
    case '*': cell.Type = SlotMakeType::Invisible; return;
    case '-': regular(RandomSimple()); return;
    case 'a': regular(Block(K::Simple, Kinds::Simple::Green)); return;
    case 'b': regular(Block(K::Simple, Kinds::Simple::Red)); return;
    case 'c': regular(Block(K::Simple, Kinds::Simple::Blue)); return;
    case 'd': regular(Block(K::Simple, Kinds::Simple::Purple)); return;
    case 'e': regular(Block(K::Simple, Kinds::Simple::Yellow)); return;
    case 'f': regular(Block(K::Rocket, Kinds::Rocket::Horizontal)); return;
    case 'g': regular(Block(K::Rocket, Kinds::Rocket::Vertical)); return;
    case 'H':
    case 'h': regular(Block(K::Rocket, Kinds::Rocket::Bilinear)); return;
    case 'i':
      switch (second) {
        case 'a': regular(Block(K::Magnet, Kinds::Magnet::Green)); return;
        case 'b': regular(Block(K::Magnet, Kinds::Magnet::Red)); return;
        case 'c': regular(Block(K::Magnet, Kinds::Magnet::Blue)); return;
        case 'd': regular(Block(K::Magnet, Kinds::Magnet::Purple)); return;
        case 'e': regular(Block(K::Magnet, Kinds::Magnet::Yellow)); return;
        default: return;
      }
    case '0': regular(Block(K::Stone, Kinds::Stone::Full)); return;
    case '1': regular(Block(K::Stone, Kinds::Stone::DamagedLittle)); return;
    case '2': regular(Block(K::Stone, Kinds::Stone::DamagedMore)); return;
    case 'A': regular(Block(K::TeddyBear, Kinds::TeddyBear::Closed)); return;
    case 'B': regular(Block(K::Brick, Kinds::Brick::Brick)); return;
    case 'S': regular(Block(K::Slime, Kinds::Slime::Slime)); return;
    case 'W':
      if (second == '0') regular(Block(K::WhiteRock, Kinds::WhiteRock::Full));
      else if (second == '1' || second == '2') regular(Block(K::WhiteRock, Kinds::WhiteRock::Damaged));
      return;
    case 'L': CoverCell(cell, Obstacle::Bubble); return;
    case 'I': CoverCell(cell, Obstacle::Ice); return;
    case 'G': CoverCell(cell, Obstacle::Grass); return;
    case 'C': CoverCell(cell, Obstacle::Chain); return;
    case 'T':
      if (second != 'F') return;
      CoverCell(cell, Obstacle::Totem);
      cell.TotemType = TotemDigit(token).value_or(Kinds::Totem::Fish1);
      return;
    default: throw LevelFileError(LevelFileError::Kind::UndefinedBlock, "undefined block type", std::string(token));
  }
}

// Applies an obstacle-layer token on top of what the block layer described. An empty token is
// refused as in the block layer: it is what a file cut just before its last token leaves.
void ApplyObstacleToken(SlotMakeParams& cell, std::string_view token) {
  if (token.empty()) Malformed("an obstacle row holds an empty token");
  auto add = [&cell](Obstacle obstacle) {
    cell.Type = SlotMakeType::HasItem;
    cell.Obstacles->push_back(obstacle);
  };
  switch (token[0]) {
    case 'L': add(Obstacle::Bubble); return;
    case 'I': add(Obstacle::Ice); return;
    case 'G': add(Obstacle::Grass); return;
    case 'C':
      add(Obstacle::Chain);
      cell.BlockMakeParams = RandomSimple();
      return;
    case 'T':
      if (!IsTotemToken(token)) return;
      add(Obstacle::Totem);
      cell.BlockMakeParams = RandomSimple();
      if (auto totem = TotemDigit(token)) cell.TotemType = *totem;
      return;
    default: return;
  }
}

// What the final board holds, counted once both layers are applied, so that every derived goal
// names pieces that really are on the board.
struct BoardCounts {
  int stones = 0, slime = 0, teddyBears = 0, collectibles = 0, whiteRocks = 0;
  int ice = 0, bubbles = 0, grass = 0, chains = 0, totems = 0;
  std::vector<BlockMakeType> seenBlocks;
  std::vector<Obstacle> seenObstacles;

  void Count(const SlotMakeParams& cell) {
    switch (cell.BlockMakeParams.BlockType) {
      case BlockMakeType::Stone:
        ++stones;
        Seen(BlockMakeType::Stone);
        break;
      case BlockMakeType::Slime:
        ++slime;
        Seen(BlockMakeType::Slime);
        break;
      case BlockMakeType::TeddyBear:
        ++teddyBears;
        Seen(BlockMakeType::TeddyBear);
        break;
      case BlockMakeType::Collectible:
        ++collectibles;
        Seen(BlockMakeType::Collectible);
        break;
      case BlockMakeType::WhiteRock:
        ++whiteRocks;
        Seen(BlockMakeType::WhiteRock);
        break;
      case BlockMakeType::Brick: Seen(BlockMakeType::Brick); break;
      default: break;
    }
    if (!cell.Obstacles) return;
    for (Obstacle o : *cell.Obstacles) {
      switch (o) {
        case Obstacle::Ice: ++ice; break;
        case Obstacle::Bubble: ++bubbles; break;
        case Obstacle::Grass: ++grass; break;
        case Obstacle::Chain: ++chains; break;
        case Obstacle::Totem: ++totems; break;
        default: break;
      }
      if (std::find(seenObstacles.begin(), seenObstacles.end(), o) == seenObstacles.end()) seenObstacles.push_back(o);
    }
  }

 private:
  void Seen(BlockMakeType t) {
    if (std::find(seenBlocks.begin(), seenBlocks.end(), t) == seenBlocks.end()) seenBlocks.push_back(t);
  }
};

std::shared_ptr<LevelData::GoalData> WrittenGoal(std::string_view code) {
  auto blockGoal = [](Kinds::Simple colour) {
    auto g = std::make_shared<LevelData::BlockGoalData>();
    g->Type = Goal::PopBlock;
    g->BlockType = colour;
    return g;
  };
  auto rocketGoal = [](Kinds::Rocket axis) {
    auto g = std::make_shared<LevelData::ComboGoalData>();
    g->Type = Goal::CreateCombo;
    g->RocketType = axis;
    return g;
  };
  auto magnetGoal = [](Kinds::Magnet colour) {
    auto g = std::make_shared<LevelData::ComboGoalData>();
    g->Type = Goal::CreateCombo;
    g->MagnetType = colour;
    return g;
  };
  if (code == "b") return blockGoal(Kinds::Simple::Red);
  if (code == "a") return blockGoal(Kinds::Simple::Green);
  if (code == "c") return blockGoal(Kinds::Simple::Blue);
  if (code == "e") return blockGoal(Kinds::Simple::Yellow);
  if (code == "d") return blockGoal(Kinds::Simple::Purple);
  if (code == "f") return rocketGoal(Kinds::Rocket::Horizontal);
  if (code == "g") return rocketGoal(Kinds::Rocket::Vertical);
  if (code == "H" || code == "h") return rocketGoal(Kinds::Rocket::Bilinear);
  if (code == "ib") return magnetGoal(Kinds::Magnet::Red);
  if (code == "ia") return magnetGoal(Kinds::Magnet::Green);
  if (code == "ic") return magnetGoal(Kinds::Magnet::Blue);
  if (code == "ie") return magnetGoal(Kinds::Magnet::Yellow);
  if (code == "id") return magnetGoal(Kinds::Magnet::Purple);
  return nullptr;
}

template <class G>
std::shared_ptr<G> DerivedGoal(Goal type, int count) {
  auto g = std::make_shared<G>();
  g->Type = type;
  g->Count = count;
  return g;
}

std::shared_ptr<LevelData::SlotGoalData> ObstacleGoal(Obstacle obstacle, int count) {
  auto g = DerivedGoal<LevelData::SlotGoalData>(Goal::PopObstacle, count);
  g->ObstacleType = obstacle;
  return g;
}

// The waves section from line `first`; returns the line after its closing "#".
std::size_t ReadWaves(const Reader& in, std::size_t first, const std::vector<Configuration::Zombies>& zombies,
                      LevelData& level) {
  if (in.Filled(first)[0] != 'W')
    Malformed(Engine::Format("the waves section on line {0} does not open a wave", first));
  int total = 0;
  for (std::size_t i = first;; ++i) {
    const std::string_view line = in.Filled(i);
    if (line[0] == '#') return i + 1;
    if (line[0] == 'W') {
      level.Waves.emplace_back();
      continue;
    }
    const std::vector<std::string_view> tokens = SplitTokens(line);
    const std::optional<int> kind = ParseInt(tokens[0]);
    const std::optional<int> count = tokens.size() >= 2 ? ParseInt(tokens[1]) : std::nullopt;
    if (!kind || !count) Malformed(Engine::Format("line {0} is not a zombie line (kind and count)", i));
    const int type = *kind == 0 ? 1 : *kind;
    if (type < 1 || type > Factory::MaxZombieType)
      Malformed(Engine::Format("line {0} names zombie kind {1}", i, *kind));
    if (static_cast<std::size_t>(type) > zombies.size())
      Malformed(Engine::Format("zombie kind {0} on line {1} has no almanac record", type, i));
    if (*count > LevelFileParser::MaxZombiesPerLine ||
        total + std::max(*count, 0) > LevelFileParser::MaxZombiesPerLevel)
      Malformed(Engine::Format("line {0} asks for too many zombies", i));
    const Configuration::Zombies& record = zombies[static_cast<std::size_t>(type - 1)];
    LevelData::WaveData& wave = level.Waves.back();
    for (int k = 0; k < *count; ++k) {
      Factory::ZombieMakeParams params;
      params.Health = record.Life;
      params.Power = record.Power;
      params.Life = record.Life;
      params.Speed = record.Speed;
      params.StepSize = record.StepSize;
      params.GoldValue = record.GoldValue;
      params.StarValue = record.StarValue;
      wave.Zombies.push_back(static_cast<Factory::ZombieType>(type));
      wave.ZombieMakeParams.push_back(params);
      ++total;
    }
  }
}

// Where the header's values stand: one value per line, the first token of the line.
namespace HeaderLine {
constexpr std::size_t Id = 0;
constexpr std::size_t GoalCount = 1;
constexpr std::size_t GoalCode = 2;
constexpr std::size_t Background = 3;
constexpr std::size_t Moves = 4;
// A free note for the designer, never read, but it must be there.
constexpr std::size_t Note = 5;
// "Collectables" opens the collectibles section; anything else is a note.
constexpr std::size_t SectionMarker = 6;
// The first line after the header.
constexpr std::size_t End = 7;
}  // namespace HeaderLine

// The collectibles section, counted from its first line.
namespace CollectibleLine {
constexpr std::size_t Type = 0;
constexpr std::size_t Index = 1;
// Seven rows of the board, top row first.
constexpr std::size_t Rows = 2;
// Two spare lines after the rows, never read, but they must be there.
constexpr std::size_t Spare = Rows + LevelFileParser::Height;
constexpr std::size_t Length = Spare + 2;
}  // namespace CollectibleLine

constexpr std::string_view kCollectiblesMarker = "Collectables";

// Row i of a board layer (0 = top) is board row Height - 1 - i.
constexpr int BoardRow(int fileRow) { return LevelFileParser::Height - 1 - fileRow; }

struct Header {
  int fileLevelId = 0;
  int goalCount = 0;
  std::string_view goalCode;
  std::string background;
  int moves = 0;
};

Header ReadHeader(const Reader& in) {
  Header h;
  h.fileLevelId = in.Integer(HeaderLine::Id);
  h.goalCount = in.Integer(HeaderLine::GoalCount);
  h.goalCode = FirstToken(in.Filled(HeaderLine::GoalCode));
  h.background = std::string(FirstToken(in.Filled(HeaderLine::Background)));
  h.moves = in.Integer(HeaderLine::Moves);
  in.Line(HeaderLine::Note);
  return h;
}

// The cells that hold a collectible, by (column, board row), and the one kind they all hold.
struct CollectibleCells {
  std::vector<std::vector<bool>> at =
      std::vector<std::vector<bool>>(LevelFileParser::Width, std::vector<bool>(LevelFileParser::Height, false));
  Kinds::Collectible kind = Kinds::Collectible::None;
};

// The collectibles section from line `first`; returns the line after it. The kind is drawn once
// for the level so that every cell and the goal agree on it.
std::size_t ReadCollectibles(const Reader& in, std::size_t first, CollectibleCells& cells) {
  const std::string typeToken(FirstToken(in.Filled(first + CollectibleLine::Type)));
  const std::string indexToken(FirstToken(in.Filled(first + CollectibleLine::Index)));
  bool any = false;
  for (int i = 0; i < LevelFileParser::Height; ++i) {
    const std::vector<std::string_view> row = in.Row(first + CollectibleLine::Rows + static_cast<std::size_t>(i));
    for (int j = 0; j < LevelFileParser::Width; ++j)
      if (!row[j].empty() && row[j][0] == 'X') cells.at[j][BoardRow(i)] = any = true;
  }
  if (any) cells.kind = Collectibles::GetType(typeToken, indexToken);
  in.Line(first + CollectibleLine::Spare);
  in.Line(first + CollectibleLine::Spare + 1);
  return first + CollectibleLine::Length;
}

// The block layer from line `first`; returns the line after its seven rows.
std::size_t ReadBlockLayer(const Reader& in, std::size_t first, const CollectibleCells& collectibles,
                           Factory::GridMakeParams& grid) {
  for (int i = 0; i < LevelFileParser::Height; ++i) {
    const std::vector<std::string_view> row = in.Row(first + static_cast<std::size_t>(i));
    for (int j = 0; j < LevelFileParser::Width; ++j) {
      SlotMakeParams& cell = grid.At(j, BoardRow(i));
      cell = SlotMakeParams{};
      cell.Obstacles.emplace();
      if (collectibles.at[j][BoardRow(i)]) {
        cell.Type = SlotMakeType::Regular;
        cell.BlockMakeParams = Block(BlockMakeType::Collectible, collectibles.kind);
        continue;
      }
      ApplyBlockToken(cell, row[j]);
    }
  }
  return first + LevelFileParser::Height;
}

// The marker line at `marker` and, unless it ends the file ("E"), the obstacle layer after it.
void ReadObstacleLayer(const Reader& in, std::size_t marker, Factory::GridMakeParams& grid) {
  if (in.Filled(marker)[0] == 'E') return;
  for (int i = 0; i < LevelFileParser::Height; ++i) {
    const std::vector<std::string_view> row = in.Row(marker + 1 + static_cast<std::size_t>(i));
    for (int j = 0; j < LevelFileParser::Width; ++j) ApplyObstacleToken(grid.At(j, BoardRow(i)), row[j]);
  }
}

template <class Field, class Value>
std::shared_ptr<LevelData::BlockGoalData> PieceGoal(int count, Field LevelData::BlockGoalData::*field, Value value) {
  auto g = DerivedGoal<LevelData::BlockGoalData>(Goal::PopBlock, count);
  (*g).*field = value;
  return g;
}

// The goals, in the order the HUD shows them: the kill goal, the written goal, then one for each
// kind of piece or obstacle the board holds.
void AddGoals(LevelData& level, const Header& header, const BoardCounts& counts, Kinds::Collectible collectibleKind) {
  int zombieCount = 0;
  for (const auto& wave : level.Waves) zombieCount += static_cast<int>(wave.Zombies.size());
  level.Goals.push_back(DerivedGoal<LevelData::ZombieGoalData>(Goal::KillZombie, zombieCount));
  if (auto written = WrittenGoal(header.goalCode)) {
    written->Count = header.goalCount;
    level.Goals.push_back(written);
  }
  using BG = LevelData::BlockGoalData;
  if (counts.stones > 0) level.Goals.push_back(PieceGoal(counts.stones, &BG::StoneType, Kinds::Stone::Full));
  if (counts.slime > 0) level.Goals.push_back(PieceGoal(counts.slime, &BG::SlimeType, Kinds::Slime::Slime));
  if (counts.teddyBears > 0)
    level.Goals.push_back(PieceGoal(counts.teddyBears, &BG::TeddyBearType, Kinds::TeddyBear::Open));
  if (counts.ice > 0) level.Goals.push_back(ObstacleGoal(Obstacle::Ice, counts.ice));
  if (counts.bubbles > 0) level.Goals.push_back(ObstacleGoal(Obstacle::Bubble, counts.bubbles));
  if (counts.grass > 0) level.Goals.push_back(ObstacleGoal(Obstacle::Grass, counts.grass));
  if (counts.collectibles > 0)
    level.Goals.push_back(PieceGoal(counts.collectibles, &BG::CollectibleType, collectibleKind));
  if (counts.chains > 0) level.Goals.push_back(ObstacleGoal(Obstacle::Chain, counts.chains));
  if (counts.totems > 0) level.Goals.push_back(ObstacleGoal(Obstacle::Totem, counts.totems));
  if (counts.whiteRocks > 0) level.Goals.push_back(PieceGoal(counts.whiteRocks, &BG::RockType, Kinds::WhiteRock::Full));
}

}  // namespace

ParsedLevel LevelFileParser::Parse(std::string_view text, int levelID,
                                   const std::vector<Configuration::Zombies>& zombies) {
  if (text.empty()) throw LevelFileError(LevelFileError::Kind::Empty, "the file is empty");
  if (text.size() > MaxTextSize) Malformed("the file is too long for a level file");
  const Reader in(text);

  const Header header = ReadHeader(in);
  auto level = std::make_shared<LevelData>();
  level->LevelID = levelID;
  level->GridMakeParams = Factory::GridMakeParams(Width, Height);
  level->BgID = header.background;
  level->RemainingMoves = header.moves;

  CollectibleCells collectibles;
  std::size_t next = HeaderLine::End;
  if (in.Line(HeaderLine::SectionMarker) == kCollectiblesMarker) next = ReadCollectibles(in, next, collectibles);
  next = ReadWaves(in, next, zombies, *level);
  next = ReadBlockLayer(in, next, collectibles, level->GridMakeParams);
  ReadObstacleLayer(in, next, level->GridMakeParams);

  BoardCounts counts;
  for (int j = 0; j < Width; ++j)
    for (int r = 0; r < Height; ++r) counts.Count(level->GridMakeParams.At(j, r));
  AddGoals(*level, header, counts, collectibles.kind);

  ParsedLevel result;
  result.FileLevelID = header.fileLevelId;
  result.Level = std::move(level);
  result.SeenBlocks = std::move(counts.seenBlocks);
  result.SeenObstacles = std::move(counts.seenObstacles);
  return result;
}

}  // namespace MF::Level
