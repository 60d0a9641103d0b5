// Writes the shipped level files (content/StreamingAssets/MF/<id>.txt) from the designs below and
// prints a table of them. The designs are the source of truth; the files are its output and are
// committed, so the game never runs this. Build and run by hand:
//   g++ -std=c++20 -O1 -Wall -Wextra -Werror app/tools/levels/LevelDesigner.cpp -o build/LevelDesigner
//   build/LevelDesigner content/StreamingAssets/MF
//
// Four worlds of fifteen levels (the map's pages). Each world brings its new pieces one at a
// time, each first alone on a forgiving board, then mixed with what came before; the moves get
// tighter and the waves longer as the ids rise, and each world ends with a boss wave. Boards use
// (column, row) with row 0 at the bottom; "-" is a random colour. The scripted tutorial levels
// (1 to 5) place exact colours on every cell their chains use, including the cells that the
// chains' blocks fall into after the first scripted chain.
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// Holds one level's starting grid as two layers, blocks and the obstacles lying over them. Each
// method returns the board itself, so a design is one chain of calls applied from left to right,
// and a later call replaces what an earlier one put in the same cell of the same layer.
// Coordinates go straight into the arrays unchecked, so columns and rows must stay within 0 to 6.
struct Board {
  std::array<std::array<std::string, 7>, 7> block;     // [column][row]
  std::array<std::array<std::string, 7>, 7> obstacle;  // [column][row], "-" for none
  // Chooses the ending Text writes: the obstacle grid when true, a lone "E" when false. Nothing
  // sets it back, so even placing "-" through Over makes the grid appear.
  bool hasObstacles = false;

  // A default std::string is empty, and Row would then write nothing between two spaces. Filling
  // with "-" gives every cell a token, so each line keeps seven entries.
  Board() {
    for (auto& column : block) column.fill("-");
    for (auto& column : obstacle) column.fill("-");
  }
  // Touches the block layer alone; an obstacle already placed over the cell stays.
  Board& Put(int c, int r, const std::string& t) {
    block[c][r] = t;
    return *this;
  }
  Board& Cells(std::initializer_list<Cell> cells, const std::string& t) {
    for (auto [c, r] : cells) Put(c, r, t);
    return *this;
  }
  // Both (c, r) and its mirror (6 - c, r).
  Board& Mirror(std::initializer_list<Cell> cells, const std::string& t) {
    // Column 1 pairs with 5 and column 2 with 4, so {1, 3} fills (1, 3) and (5, 3). Column 3 is
    // its own mirror and simply gets the same text twice.
    for (auto [c, r] : cells) Put(c, r, t).Put(6 - c, r, t);
    return *this;
  }
  // Both ends are included: Rect(2, 0, 4, 2, "I") fills nine cells. The smaller column and row
  // must come first, because reversed bounds run no loop and place nothing.
  Board& Rect(int c0, int r0, int c1, int r1, const std::string& t) {
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) Put(c, r, t);
    return *this;
  }
  Board& Corners(const std::string& t) { return Cells({{0, 0}, {6, 0}, {0, 6}, {6, 6}}, t); }
  // The obstacle counterpart of Put, and the one place that raises hasObstacles. OverCells and
  // OverRect go through it, so an obstacle written to the array directly would never reach the
  // file.
  Board& Over(int c, int r, const std::string& t) {
    obstacle[c][r] = t;
    hasObstacles = true;
    return *this;
  }
  // There is no mirrored form for obstacles, so symmetrical designs list both sides by hand, such
  // as {1, 1} and {5, 1}.
  Board& OverCells(std::initializer_list<Cell> cells, const std::string& t) {
    for (auto [c, r] : cells) Over(c, r, t);
    return *this;
  }
  Board& OverRect(int c0, int r0, int c1, int r1, const std::string& t) {
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) Over(c, r, t);
    return *this;
  }
};

// The type and index are copied to the file as text, one line each, and together they select the
// item: the designs use "0", "0" for steaks and "0", "1" for wheat. The order of the cells doesn't
// matter, and a cell outside the 7 by 7 grid would be dropped silently, since Text only looks up
// cells it visits.
struct Collectibles {
  std::string type, index;
  std::vector<Cell> cells;
};

// One design, before it is turned into text. Neither the id nor the world is stored here: the id
// is the key in the Designs map, and Text works the world out from it.
struct Level {
  std::string note;
  // Uses the same codes as the blocks. Going by the designs' notes, "a" to "e" are green, red,
  // blue, purple and yellow, "f", "g" and "h" are horizontal, vertical and two-way rockets, and
  // "i" plus a colour letter is a magnet, so "ib" is a red one.
  std::string goal = "0";
  int goalCount = 0;
  int moves = 20;
  // Waves of (zombie kind, count) lines.
  std::vector<std::vector<std::pair<int, int>>> waves;
  Board board;
  // Left empty, it makes Text write a single "-" line in place of the whole collectibles section.
  std::optional<Collectibles> collectibles;
};

// Storage is by column but the file is by row, so this picks entry r from each column in turn. The
// space goes before every column but the first, which leaves none at the end of the line. Row 3 of
// level 22 comes out as "- - L L L - -".
std::string Row(const std::array<std::array<std::string, 7>, 7>& layer, int r) {
  std::string line;
  for (int c = 0; c < 7; ++c) line += (c ? " " : "") + layer[c][r];
  return line;
}

// Builds the whole file in a fixed order: six header lines, collectibles, waves, "#", the block
// grid, then the obstacle grid or "E". The header carries no labels, so a line's position is its
// meaning; note that the goal count comes before the goal. The note must not contain a line break,
// or everything after it would shift.
std::string Text(int id, const Level& l) {
  // Integer division puts fifteen ids in each world. Id 15 gives 14 / 15 + 1 = 1 and id 16 gives
  // 15 / 15 + 1 = 2, so renumbering a level can also move it to another world.
  const int world = (id - 1) / 15 + 1;
  std::string t;
  t += std::to_string(id) + "\n" + std::to_string(l.goalCount) + "\n" + l.goal + "\n" + std::to_string(world) + "\n";
  t += std::to_string(l.moves) + "\n" + l.note + "\n";
  if (l.collectibles) {
    t += "Collectables\n" + l.collectibles->type + "\n" + l.collectibles->index + "\n";
    // Row 0 is the bottom of the board, so counting down writes the grid as it looks on screen.
    // Level 20, with cells in row 6, gets "- X - X - X -" as its first line.
    for (int r = 6; r >= 0; --r) {
      for (int c = 0; c < 7; ++c) {
        bool x = false;
        // The results are or-ed together, so a cell listed twice still gives one "X".
        for (auto cell : l.collectibles->cells) x = x || cell == Cell{c, r};
        t += std::string(c ? " " : "") + (x ? "X" : "-");
      }
      t += "\n";
    }
    // The section closes with two "-" lines, while a level without collectibles has just one "-"
    // at this point. Keep that difference when editing either branch.
    t += "-\n-\n";
  } else {
    t += "-\n";
  }
  // Each wave opens with its own "W" line, which is what separates it from the one before. Level
  // 10 becomes "W", "1 2", "W", "4 1", "1 1", "W", "2 2", each on its own line.
  for (const auto& wave : l.waves) {
    t += "W\n";
    for (auto [kind, count] : wave) t += std::to_string(kind) + " " + std::to_string(count) + "\n";
  }
  // Ends the wave list, whose length is not written anywhere, and is present even if there are no
  // waves.
  t += "#\n";
  for (int r = 6; r >= 0; --r) t += Row(l.board.block, r) + "\n";
  // "E" stands in for the obstacle section, so a file has either "E" or "O" with seven rows, never
  // both.
  if (!l.board.hasObstacles) return t + "E\n";
  t += "O\n";
  for (int r = 6; r >= 0; --r) t += Row(l.board.obstacle, r) + "\n";
  return t;
}

// The map keeps levels sorted by id, so main writes files and prints the table in that order
// wherever a block stands in this function.
std::map<int, Level> Designs() {
  std::map<int, Level> d;
  // Creates a default Level the first time an id is used and returns a reference to it. Map
  // references stay valid as more levels are added. Using an id twice would not fail: the second
  // block would edit the same level, replacing its goal and waves but adding to the cells already
  // on its board.
  auto L = [&d](int id) -> Level& { return d[id]; };

  // ---- World 1: the town. Chains, rockets, magnets, combos; stones, bubbles, ice, teddy bears.
  {  // first chains (tutorial): yellow three, then red four
    Level& l = L(1);
    l.note = "tutorial: first chains";
    l.goal = "e";
    l.goalCount = 8;
    l.moves = 12;
    // The outer braces hold the waves, the next ones a wave's lines, and the inner pairs a kind
    // and a count. Here one zombie of kind 1 comes first, then two of them.
    l.waves = {{{1, 1}}, {{1, 2}}};
    // Clearing the yellow (2, 3), (3, 3) and (4, 2) lowers column 2 by one: "c" drops from (2, 4)
    // to (2, 3) and the red block from (2, 5) to (2, 4). The reds then run (1, 5), (2, 4), (1, 3),
    // (2, 2), each touching the next diagonally. The "c" is there so that no random colour lands
    // between them.
    l.board.Cells({{2, 3}, {3, 3}, {4, 2}}, "e").Cells({{1, 5}, {2, 5}, {1, 3}, {2, 2}}, "b").Put(2, 4, "c");
  }
  {  // a six-chain makes a rocket (tutorial)
    Level& l = L(2);
    l.note = "tutorial: long chain makes a rocket";
    l.goal = "c";
    l.goalCount = 14;
    l.moves = 14;
    l.waves = {{{1, 2}}, {{1, 2}}};
    // The six cells are listed in chain order, each touching the next straight or diagonally. The
    // "e" and "b" blocks have no chained cell beneath them, so clearing the chain doesn't move
    // them.
    l.board.Cells({{2, 5}, {3, 5}, {4, 5}, {5, 4}, {4, 3}, {4, 2}}, "c")
        .Cells({{3, 3}, {2, 3}}, "e")
        .Cells({{1, 4}, {1, 3}}, "b");
  }
  {  // an eight-chain (tutorial)
    Level& l = L(3);
    l.note = "tutorial: eight-chain";
    l.goal = "a";
    l.goalCount = 18;
    l.moves = 15;
    l.waves = {{{1, 2}}, {{1, 3}}};
    // The side blocks are placed for where they fall. If all eight chained cells empty, "e" drops
    // from (3, 3) to (3, 2) and from (4, 4) to (4, 2), while the "d" pair in column 5 moves down
    // one row together.
    l.board.Cells({{2, 4}, {2, 3}, {2, 2}, {2, 1}, {3, 2}, {4, 2}, {4, 1}, {5, 1}}, "a")
        .Cells({{3, 3}, {4, 4}, {1, 2}, {1, 3}}, "e")
        .Cells({{5, 3}, {5, 4}}, "d");
  }
  {  // a ten-chain makes a magnet (tutorial); the crawler arrives
    Level& l = L(4);
    l.note = "tutorial: ten-chain makes a magnet";
    l.goal = "d";
    l.goalCount = 20;
    l.moves = 16;
    l.waves = {{{1, 2}}, {{2, 1}, {1, 1}}};
    // All ten cells follow one unbroken path from (0, 5) to (6, 2). Clearing (1, 3) lets the "a"
    // at (1, 4) drop onto the one at (1, 2), and the pair at (4, 3) and (5, 3) sinks one row and
    // stays level.
    l.board.Cells({{0, 5}, {0, 4}, {1, 3}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}}, "d")
        .Cells({{4, 3}, {5, 3}, {1, 4}, {1, 2}}, "a");
  }
  {  // two rockets side by side merge into a combo (tutorial)
    Level& l = L(5);
    l.note = "tutorial: neighbouring specials combine";
    l.goal = "e";
    l.goalCount = 15;
    l.moves = 15;
    l.waves = {{{1, 2}}, {{2, 2}}};
    // The rockets stand in columns 4 and 5, clear of the chain in columns 1 to 3, so playing the
    // chain doesn't pull the pair apart.
    l.board.Cells({{1, 3}, {2, 3}, {3, 3}}, "e").Put(4, 5, "f").Put(5, 5, "g");
  }
  {  // first combo goal: horizontal rockets
    Level& l = L(6);
    l.note = "make rockets";
    l.goal = "f";
    l.goalCount = 2;
    l.moves = 18;
    // The board is left as constructed, so the file gets seven rows of "-" followed by "E".
    l.waves = {{{1, 2}}, {{2, 2}}};
  }
  {  // stones
    Level& l = L(7);
    l.note = "new: stones";
    l.goal = "b";
    l.goalCount = 15;
    l.moves = 18;
    l.waves = {{{1, 2}}, {{2, 2}}};
    l.board.Cells({{3, 4}, {2, 3}, {4, 3}, {3, 2}}, "0");
  }
  {  // bubbles
    Level& l = L(8);
    l.note = "new: bubbles";
    l.goal = "c";
    l.goalCount = 15;
    l.moves = 18;
    l.waves = {{{1, 3}}, {{2, 2}}};
    l.board.Rect(1, 0, 5, 0, "L").Cells({{2, 1}, {4, 1}}, "L");
  }
  {  // magnets on the board and a magnet goal
    Level& l = L(9);
    l.note = "make red magnets";
    l.goal = "ib";
    // With a special piece as the goal, the count is in those pieces rather than in coloured
    // blocks, which is why it is 2 here and 15 or more for a colour.
    l.goalCount = 2;
    l.moves = 20;
    l.waves = {{{1, 2}, {2, 1}}, {{2, 2}}};
    l.board.Put(3, 3, "ib").Cells({{1, 1}, {5, 1}}, "0");
  }
  {  // the first boost (tutorial); the sprinter arrives
    Level& l = L(10);
    l.note = "tutorial: boost; new: sprinter";
    l.goal = "d";
    l.goalCount = 18;
    l.moves = 18;
    l.waves = {{{1, 2}}, {{4, 1}, {1, 1}}, {{2, 2}}};
    l.board.Cells({{1, 4}, {5, 4}}, "0").Rect(2, 0, 4, 0, "L");
  }
  {  // ice
    Level& l = L(11);
    l.note = "new: ice";
    l.goal = "a";
    l.goalCount = 15;
    l.moves = 18;
    l.waves = {{{1, 2}, {4, 1}}, {{2, 2}}};
    l.board.Rect(2, 0, 4, 2, "I");
  }
  {  // teddy bears
    Level& l = L(12);
    l.note = "new: teddy bears";
    l.goal = "e";
    l.goalCount = 15;
    l.moves = 18;
    l.waves = {{{1, 2}}, {{2, 2}, {4, 1}}};
    l.board.Cells({{1, 1}, {5, 1}, {1, 5}, {5, 5}}, "A");
  }
  {  // two-way rockets
    Level& l = L(13);
    l.note = "make two-way rockets";
    l.goal = "h";
    l.goalCount = 2;
    l.moves = 20;
    l.waves = {{{2, 2}}, {{4, 2}, {1, 1}}};
    l.board.Put(3, 3, "h").Cells({{0, 2}, {6, 2}}, "A");
  }
  {  // cracked stones and ice together
    Level& l = L(14);
    l.note = "stones in every stage with ice";
    l.goal = "b";
    l.goalCount = 18;
    l.moves = 20;
    l.waves = {{{1, 2}, {2, 1}}, {{4, 2}}, {{2, 2}}};
    // The digits are the stone's stages and are separate block codes. Row 5 reads "- - 1 2 1 - -",
    // with the plain "0" stones one row lower in columns 1 and 5.
    l.board.Mirror({{1, 4}}, "0").Mirror({{2, 5}}, "1").Put(3, 5, "2").Rect(1, 0, 5, 1, "I");
  }
  {  // boss: the brute
    Level& l = L(15);
    l.note = "boss: brute";
    l.goal = "c";
    l.goalCount = 20;
    l.moves = 22;
    l.waves = {{{1, 3}}, {{2, 2}, {4, 1}}, {{3, 1}, {1, 2}}};
    // Mirroring two neighbouring cells leaves a gap in the middle: row 0 becomes "L L - - - L L".
    l.board.Mirror({{1, 3}}, "0").Mirror({{0, 0}, {1, 0}}, "L").Put(3, 5, "A");
  }

  // ---- World 2: the forest. Grass, bricks and holes, slime, collectibles, chains, stacked obstacles.
  {
    Level& l = L(16);
    l.note = "new: grass; new: bloater";
    l.goal = "d";
    l.goalCount = 18;
    l.moves = 20;
    l.waves = {{{1, 2}, {2, 1}}, {{5, 1}, {1, 1}}};
    l.board.Rect(0, 0, 6, 0, "G").Cells({{1, 1}, {3, 1}, {5, 1}}, "G");
  }
  {
    Level& l = L(17);
    l.note = "new: bricks and holes";
    l.goal = "b";
    l.goalCount = 18;
    l.moves = 20;
    l.waves = {{{1, 2}, {4, 1}}, {{5, 1}, {2, 1}}};
    l.board.Corners("*").Mirror({{0, 3}}, "B").Put(3, 3, "B");
  }
  {
    Level& l = L(18);
    l.note = "new: slime";
    l.goal = "a";
    l.goalCount = 18;
    l.moves = 20;
    l.waves = {{{2, 2}}, {{5, 1}, {4, 1}}};
    l.board.Rect(2, 0, 4, 0, "S").Cells({{3, 1}}, "S");
  }
  {
    Level& l = L(19);
    l.note = "make vertical rockets";
    l.goal = "g";
    l.goalCount = 3;
    l.moves = 22;
    l.waves = {{{1, 2}, {2, 2}}, {{5, 2}}};
    l.board.Put(3, 3, "g").Mirror({{1, 0}}, "G").Mirror({{2, 2}}, "0");
  }
  {
    Level& l = L(20);
    l.note = "new: collectibles (steaks)";
    l.goal = "e";
    l.goalCount = 15;
    l.moves = 22;
    l.waves = {{{1, 2}, {4, 1}}, {{5, 1}, {2, 2}}, {{3, 1}}};
    // Row 6 is the top row, so each item starts with its full column below it. The other
    // collectible levels also start theirs there.
    l.collectibles = Collectibles{"0", "0", {{1, 6}, {3, 6}, {5, 6}}};
  }
  {
    Level& l = L(21);
    l.note = "new: chains";
    l.goal = "c";
    l.goalCount = 18;
    l.moves = 22;
    l.waves = {{{2, 2}, {4, 1}}, {{5, 2}}};
    l.board.Rect(1, 1, 5, 1, "C");
  }
  {
    Level& l = L(22);
    l.note = "slime and bubbles; new: shieldbearer";
    l.goal = "b";
    l.goalCount = 18;
    l.moves = 22;
    l.waves = {{{1, 2}, {2, 1}}, {{8, 1}, {4, 1}}};
    l.board.Mirror({{1, 0}, {2, 0}}, "S").Rect(2, 3, 4, 3, "L");
  }
  {
    Level& l = L(23);
    l.note = "make blue magnets; teddy bears in the grass";
    l.goal = "ic";
    l.goalCount = 2;
    l.moves = 22;
    l.waves = {{{2, 2}, {5, 1}}, {{8, 1}, {1, 2}}};
    l.board.Mirror({{1, 2}}, "A").Rect(0, 0, 6, 0, "G");
  }
  {
    Level& l = L(24);
    l.note = "collectibles (wheat) between bricks";
    l.goal = "a";
    l.goalCount = 18;
    l.moves = 22;
    l.waves = {{{4, 2}, {5, 1}}, {{8, 1}, {2, 2}}};
    l.collectibles = Collectibles{"0", "1", {{2, 6}, {4, 6}}};
    // The bricks stand in columns 1, 3 and 5 while the wheat starts in columns 2 and 4, so no item
    // begins directly above a brick. Moving either set changes how hard the items are to bring
    // down.
    l.board.Mirror({{1, 3}}, "B").Put(3, 3, "B").Corners("*");
  }
  {
    Level& l = L(25);
    l.note = "new: stacked obstacles (ice under grass)";
    l.goal = "d";
    l.goalCount = 18;
    l.moves = 24;
    l.waves = {{{1, 3}, {2, 1}}, {{8, 1}, {5, 1}}};
    // Ice goes in the block layer and grass in the obstacle layer, so the six shared cells keep
    // both. Using Rect for the grass would replace the ice instead of covering it.
    l.board.Rect(1, 0, 5, 1, "I").OverRect(2, 0, 4, 1, "G");
  }
  {
    Level& l = L(26);
    l.note = "chains and grass; new: screamer";
    l.goal = "e";
    l.goalCount = 20;
    l.moves = 24;
    l.waves = {{{2, 2}, {4, 1}}, {{9, 1}, {5, 1}}, {{9, 1}, {8, 1}}};
    l.board.Mirror({{1, 2}, {2, 2}}, "C").Rect(0, 0, 6, 0, "G");
  }
  {
    Level& l = L(27);
    l.note = "teddy bears frozen in ice";
    l.goal = "b";
    l.goalCount = 20;
    l.moves = 24;
    l.waves = {{{5, 2}}, {{9, 1}, {8, 1}, {1, 1}}};
    // The obstacle list must match the mirrored bears cell for cell: {1, 1} and {2, 4} become four
    // bears, and all four are covered.
    l.board.Mirror({{1, 1}, {2, 4}}, "A").OverCells({{1, 1}, {5, 1}, {2, 4}, {4, 4}}, "I");
  }
  {
    Level& l = L(28);
    l.note = "make two-way rockets; slime and chains";
    l.goal = "h";
    l.goalCount = 3;
    l.moves = 24;
    l.waves = {{{2, 2}, {9, 1}}, {{8, 2}}};
    l.board.Rect(2, 0, 4, 0, "S").Mirror({{0, 2}, {1, 2}}, "C");
  }
  {
    Level& l = L(29);
    l.note = "forest mix";
    l.goal = "c";
    l.goalCount = 22;
    l.moves = 24;
    l.waves = {{{1, 2}, {2, 2}}, {{5, 1}, {9, 1}}, {{8, 2}}};
    // The obstacle covers just the middle one of the three bubbles in row 5.
    l.board.Mirror({{0, 4}}, "B").Mirror({{1, 1}}, "0").Put(3, 1, "S").Rect(2, 5, 4, 5, "L").OverCells({{3, 5}}, "G");
  }
  {
    Level& l = L(30);
    l.note = "boss: hurler";
    l.goal = "a";
    l.goalCount = 22;
    l.moves = 26;
    l.waves = {{{2, 2}, {4, 1}}, {{9, 1}, {8, 1}}, {{6, 1}, {1, 2}}};
    l.board.Corners("*").Mirror({{1, 1}}, "A").Rect(2, 0, 4, 0, "C").OverCells({{3, 0}}, "L");
  }

  // ---- World 3: the desert. White rocks, totems, more collectibles, chain throwers.
  {
    Level& l = L(31);
    l.note = "new: white rocks";
    l.goal = "d";
    l.goalCount = 20;
    l.moves = 22;
    l.waves = {{{1, 2}, {2, 2}}, {{5, 1}, {8, 1}}};
    l.board.Mirror({{1, 2}, {2, 4}}, "W0");
  }
  {
    Level& l = L(32);
    l.note = "new: fish totems";
    l.goal = "e";
    l.goalCount = 20;
    l.moves = 22;
    l.waves = {{{2, 2}, {4, 1}}, {{9, 1}, {5, 1}}};
    l.board.Cells({{2, 0}, {4, 0}}, "TF_0").Put(3, 1, "TF_1");
  }
  {
    Level& l = L(33);
    l.note = "cracked white rocks among stones";
    l.goal = "b";
    l.goalCount = 22;
    l.moves = 24;
    l.waves = {{{1, 2}, {8, 1}}, {{9, 1}, {5, 1}}, {{2, 2}}};
    l.board.Mirror({{1, 3}}, "W1").Mirror({{2, 1}}, "0").Put(3, 4, "W0");
  }
  {
    Level& l = L(34);
    l.note = "new: miner";
    l.goal = "c";
    l.goalCount = 22;
    l.moves = 24;
    l.waves = {{{2, 2}, {5, 1}}, {{10, 1}, {4, 1}}};
    l.board.Rect(1, 0, 5, 0, "I").Mirror({{1, 4}}, "W0");
  }
  {
    Level& l = L(35);
    l.note = "collectibles (whistles)";
    l.goal = "a";
    l.goalCount = 22;
    l.moves = 24;
    l.waves = {{{8, 1}, {2, 2}}, {{10, 1}, {9, 1}}};
    l.collectibles = Collectibles{"1", "0", {{1, 6}, {3, 6}, {5, 6}}};
    l.board.Mirror({{0, 2}}, "W0");
  }
  {
    Level& l = L(36);
    l.note = "totems and chains";
    l.goal = "d";
    l.goalCount = 22;
    l.moves = 24;
    l.waves = {{{5, 1}, {4, 2}}, {{10, 1}, {8, 1}}};
    l.board.Cells({{1, 0}, {5, 0}}, "TF_2").Put(3, 0, "TF_3").Mirror({{2, 2}}, "C");
  }
  {
    Level& l = L(37);
    l.note = "make yellow magnets; white rocks";
    l.goal = "ie";
    l.goalCount = 2;
    l.moves = 24;
    l.waves = {{{9, 1}, {2, 2}}, {{10, 1}, {5, 1}}};
    l.board.Put(3, 3, "ie").Mirror({{1, 1}, {2, 5}}, "W0");
  }
  {
    Level& l = L(38);
    l.note = "new: chainer";
    l.goal = "e";
    l.goalCount = 22;
    l.moves = 26;
    l.waves = {{{2, 2}, {8, 1}}, {{11, 1}, {4, 1}}, {{9, 1}, {5, 1}}};
    l.board.Mirror({{1, 2}}, "W0").Rect(2, 0, 4, 0, "S");
  }
  {
    Level& l = L(39);
    l.note = "stones under ice, grass below";
    l.goal = "b";
    l.goalCount = 22;
    l.moves = 26;
    l.waves = {{{10, 1}, {1, 2}}, {{11, 1}, {8, 1}}};
    // The stones and the ice over them are two separate lists, so a stone moved in one has to be
    // moved in the other, or the ice ends up over a random block.
    l.board.Mirror({{1, 3}, {2, 4}}, "0").OverCells({{1, 3}, {5, 3}, {2, 4}, {4, 4}}, "I").Rect(0, 0, 6, 0, "G");
  }
  {
    Level& l = L(40);
    l.note = "boss: hurler with a miner";
    l.goal = "c";
    l.goalCount = 24;
    l.moves = 26;
    l.waves = {{{2, 2}, {9, 1}}, {{10, 1}, {8, 1}}, {{6, 1}, {11, 1}}};
    l.board.Corners("*").Mirror({{1, 2}}, "W1").Cells({{2, 0}, {4, 0}}, "TF_4").Put(3, 3, "A");
  }
  {
    Level& l = L(41);
    l.note = "make purple magnets; teddy bears and bubbles";
    l.goal = "id";
    l.goalCount = 3;
    l.moves = 26;
    l.waves = {{{5, 1}, {9, 1}}, {{10, 1}, {11, 1}}};
    l.board.Mirror({{1, 3}}, "A").Rect(1, 0, 5, 0, "L");
  }
  {
    Level& l = L(42);
    l.note = "collectibles (first-aid kits) and chains";
    l.goal = "d";
    l.goalCount = 24;
    l.moves = 26;
    l.waves = {{{8, 1}, {2, 2}}, {{11, 1}, {10, 1}}};
    l.collectibles = Collectibles{"2", "0", {{0, 6}, {3, 6}, {6, 6}}};
    l.board.Mirror({{1, 1}, {2, 1}}, "C");
  }
  {
    Level& l = L(43);
    l.note = "totems in the grass; new: firestarter";
    l.goal = "a";
    l.goalCount = 24;
    l.moves = 26;
    l.waves = {{{9, 1}, {5, 1}}, {{12, 1}, {8, 1}}, {{12, 1}, {11, 1}}};
    l.board.Cells({{1, 1}, {3, 1}, {5, 1}}, "TF_5").Rect(0, 0, 6, 0, "G");
  }
  {
    Level& l = L(44);
    l.note = "desert mix";
    l.goal = "e";
    l.goalCount = 24;
    l.moves = 26;
    l.waves = {{{10, 1}, {2, 2}}, {{12, 1}, {9, 1}}, {{11, 1}, {8, 1}}};
    l.board.Mirror({{0, 3}}, "B").Mirror({{1, 5}}, "W0").Mirror({{1, 1}}, "0").Put(3, 0, "S").Put(3, 4, "TF_6");
  }
  {
    Level& l = L(45);
    l.note = "boss: hurler; new: frostbitten";
    l.goal = "b";
    l.goalCount = 26;
    l.moves = 28;
    l.waves = {{{12, 1}, {8, 1}}, {{13, 1}, {10, 1}}, {{6, 1}, {13, 1}}};
    l.board.Corners("*").Mirror({{1, 1}}, "W0").Rect(2, 0, 4, 0, "I").OverCells({{3, 0}}, "G").Put(3, 4, "0");
  }

  // ---- World 4: the ice fields. Everything together, denser boards, the strongest zombies.
  {
    Level& l = L(46);
    l.note = "a frozen field; new: stalker";
    l.goal = "c";
    l.goalCount = 24;
    l.moves = 26;
    l.waves = {{{9, 1}, {13, 1}}, {{14, 1}, {8, 1}}};
    // The bottom two rows are ice, and three cells of row 0 hold "I" in both layers, giving them a
    // second sheet on top of the first.
    l.board.Rect(0, 0, 6, 1, "I").OverCells({{0, 0}, {3, 0}, {6, 0}}, "I");
  }
  {
    Level& l = L(47);
    l.note = "make green magnets; stones and chains";
    l.goal = "ia";
    l.goalCount = 3;
    l.moves = 26;
    l.waves = {{{12, 1}, {5, 1}}, {{14, 1}, {11, 1}}};
    l.board.Mirror({{1, 4}}, "0").Mirror({{2, 1}}, "C").Put(3, 1, "C");
  }
  {
    Level& l = L(48);
    l.note = "collectibles (pills) past bubbles";
    l.goal = "d";
    l.goalCount = 24;
    l.moves = 26;
    l.waves = {{{13, 1}, {9, 1}}, {{14, 1}, {12, 1}}};
    l.collectibles = Collectibles{"2", "1", {{1, 6}, {5, 6}}};
    l.board.Rect(0, 2, 6, 2, "L");
  }
  {
    Level& l = L(49);
    l.note = "white rocks wrapped in bubbles";
    l.goal = "e";
    l.goalCount = 26;
    l.moves = 28;
    l.waves = {{{10, 1}, {13, 1}}, {{14, 1}, {11, 1}}, {{12, 2}}};
    // "L" is used in both ways here: as an obstacle over the four rocks, and as an ordinary block
    // in row 0.
    l.board.Mirror({{1, 2}, {2, 4}}, "W0").OverCells({{1, 2}, {5, 2}, {2, 4}, {4, 4}}, "L").Rect(2, 0, 4, 0, "L");
  }
  {
    Level& l = L(50);
    l.note = "boss: juggernaut";
    l.goal = "a";
    l.goalCount = 26;
    l.moves = 28;
    l.waves = {{{13, 1}, {8, 1}}, {{14, 1}, {12, 1}}, {{15, 1}, {9, 1}}};
    l.board.Corners("*").Mirror({{1, 1}}, "A").Mirror({{2, 3}}, "W1").Rect(2, 0, 4, 0, "G");
  }
  {
    Level& l = L(51);
    l.note = "teddy bears in chains";
    l.goal = "b";
    l.goalCount = 26;
    l.moves = 28;
    l.waves = {{{11, 1}, {13, 1}}, {{14, 1}, {10, 1}}};
    l.board.Mirror({{1, 2}, {2, 4}}, "A").OverCells({{1, 2}, {5, 2}}, "I").Rect(2, 1, 4, 1, "C");
  }
  {
    Level& l = L(52);
    l.note = "collectibles of a surprise kind";
    l.goal = "c";
    l.goalCount = 26;
    l.moves = 28;
    l.waves = {{{12, 1}, {13, 1}}, {{14, 1}, {11, 1}}};
    // The index is text that passes through unchanged; going by the note, "9" asks for a surprise
    // item rather than naming one.
    l.collectibles = Collectibles{"0", "9", {{0, 6}, {2, 6}, {4, 6}, {6, 6}}};
    l.board.Mirror({{1, 1}}, "0").Put(3, 1, "W0");
  }
  {
    Level& l = L(53);
    l.note = "slime between bricks and holes";
    l.goal = "d";
    l.goalCount = 26;
    l.moves = 28;
    l.waves = {{{13, 1}, {9, 1}}, {{14, 1}, {12, 1}}, {{11, 1}, {10, 1}}};
    l.board.Corners("*").Mirror({{0, 3}, {2, 3}}, "B").Rect(1, 0, 5, 0, "S");
  }
  {
    Level& l = L(54);
    l.note = "every fish totem";
    l.goal = "e";
    l.goalCount = 26;
    l.moves = 28;
    l.waves = {{{12, 1}, {14, 1}}, {{13, 1}, {11, 1}}};
    // The column number doubles as the totem number, giving TF_0 to TF_6 from left to right. Seven
    // columns can't hold eight totems, so TF_7 goes in the row above.
    for (int c = 0; c < 7; ++c) l.board.Put(c, 0, "TF_" + std::to_string(c));
    l.board.Put(3, 1, "TF_7");
  }
  {
    Level& l = L(55);
    l.note = "new: overlord";
    l.goal = "a";
    l.goalCount = 26;
    l.moves = 30;
    l.waves = {{{13, 1}, {12, 1}}, {{14, 1}, {15, 1}}, {{16, 1}}};
    l.board.Mirror({{1, 1}}, "0").Mirror({{2, 4}}, "W0").Rect(2, 0, 4, 0, "I");
  }
  {
    Level& l = L(56);
    l.note = "make horizontal rockets under pressure";
    l.goal = "f";
    l.goalCount = 4;
    l.moves = 28;
    l.waves = {{{14, 1}, {11, 1}}, {{15, 1}, {13, 1}}};
    l.board.Mirror({{1, 3}}, "A").Rect(0, 0, 6, 0, "G").OverCells({{0, 0}, {6, 0}}, "L");
  }
  {
    Level& l = L(57);
    l.note = "ice, chains and totems stacked";
    l.goal = "b";
    l.goalCount = 28;
    l.moves = 30;
    l.waves = {{{12, 1}, {14, 1}}, {{13, 1}, {15, 1}}, {{11, 2}}};
    l.board.Rect(1, 0, 5, 0, "I").OverCells({{1, 0}, {5, 0}}, "C").Put(3, 2, "TF_3").Mirror({{1, 4}}, "W0");
  }
  {
    Level& l = L(58);
    l.note = "collectibles (donuts) through the rocks";
    l.goal = "c";
    l.goalCount = 28;
    l.moves = 30;
    l.waves = {{{14, 1}, {12, 1}}, {{15, 1}, {13, 1}}, {{16, 1}}};
    l.collectibles = Collectibles{"0", "3", {{1, 6}, {3, 6}, {5, 6}}};
    // Unlike level 24, the rocks and the stone stand in columns 1, 3 and 5, the same columns the
    // items start in, so every item has one directly below it.
    l.board.Mirror({{1, 3}}, "W0").Put(3, 3, "0").Mirror({{0, 0}, {2, 0}}, "I");
  }
  {
    Level& l = L(59);
    l.note = "ice fields mix";
    l.goal = "d";
    l.goalCount = 28;
    l.moves = 30;
    l.waves = {{{13, 1}, {11, 1}}, {{14, 1}, {15, 1}}, {{16, 1}, {12, 1}}};
    // None of the block calls share a cell, so their order is free. The obstacles at the end cover
    // the two bears.
    l.board.Corners("*")
        .Mirror({{0, 3}}, "B")
        .Mirror({{1, 1}}, "A")
        .Mirror({{2, 4}}, "W0")
        .Rect(2, 0, 4, 0, "S")
        .Put(3, 3, "TF_7")
        .OverCells({{1, 1}, {5, 1}}, "I");
  }
  {
    Level& l = L(60);
    l.note = "final boss: overlord";
    l.goal = "e";
    l.goalCount = 30;
    l.moves = 32;
    l.waves = {{{14, 1}, {13, 1}}, {{15, 1}, {12, 1}}, {{6, 1}, {16, 1}}};
    // The grass stops at columns 1 and 5 so that row 0 reads "* G G G G G *". Widening it to the
    // full row after Corners would overwrite the two bottom corners.
    l.board.Corners("*")
        .Mirror({{1, 1}}, "0")
        .Mirror({{2, 4}}, "W0")
        .Put(3, 2, "A")
        .Rect(1, 0, 5, 0, "G")
        .OverCells({{3, 0}}, "I");
  }
  return d;
}

}  // namespace

// Writes one file per design and prints one table row for each. It exits with 2 when the folder
// argument is missing or extra arguments are given, 1 when a level can't be written, and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: LevelDesigner <output folder>\n";
    return 2;
  }
  const std::string out = argv[1];
  // The column widths must match those in the row format further down, or the headings no longer
  // line up.
  std::printf("%-4s %-5s %-5s %-6s %-7s %s\n", "id", "moves", "goal", "count", "zombies", "design");
  for (const auto& [id, level] : Designs()) {
    // The stream doesn't create folders, so the output folder has to exist. An existing file of
    // the same name is replaced, but the file of an id dropped from Designs stays behind. Binary
    // mode keeps line ends as a bare "\n" on every platform.
    std::ofstream file(out + "/" + std::to_string(id) + ".txt", std::ios::binary);
    file << Text(id, level);
    // A failed open also shows up here, since writing to a stream that never opened leaves it
    // failed. The run stops at once, and levels with lower ids have already been written.
    if (!file) {
      std::cerr << "cannot write level " << id << "\n";
      return 1;
    }
    // Adds up the counts over all waves, whatever the kind; level 10 gives 2 + 1 + 1 + 2 = 6. The
    // total is for the table alone and isn't stored in the file.
    int zombies = 0;
    for (const auto& wave : level.waves)
      for (auto [kind, count] : wave) zombies += count;
    std::printf("%-4d %-5d %-5s %-6d %-7d %s\n", id, level.moves, level.goal.c_str(), level.goalCount, zombies,
                level.note.c_str());
  }
  return 0;
}
