/*
 * Turns text into distance-field shapes and paints them on a canvas. Each character is looked up
 * in a fixed table of 5 x 7 cell patterns, its lit cells are merged into one rounded shape, and
 * the finished shapes are painted in two passes, outlines before fills. The table is built once
 * and only read afterwards.
 */
#include "app/tools/art/Glyphs.h"

#include <array>
#include <map>

namespace Art {
namespace {
using Glyph = std::array<const char*, 7>;

// Built on the first call and returned by reference, so lookups copy nothing. Each glyph needs
// seven rows of five characters, because the lookup indexes them without checking their length.
const std::map<char, Glyph>& Font() {
  static const std::map<char, Glyph> font = {
      {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
      {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
      {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
      {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
      {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
      {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
      {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
      {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
      {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
      {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
      {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
      {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
      {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
      {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
      {'x', {".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
      {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
      {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
      {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
      {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
      {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
      {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
      {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
  };
  return font;
}

Shape GlyphShape(const Glyph& g, Vec2 topLeft, float cell) {
  // Each lit cell is a round dot joined to its lit neighbours by strokes, so diagonals read smoothly.
  auto lit = [&](int row, int col) {
    // The range tests come first, so asking for a neighbour beyond the grid simply answers no.
    return row >= 0 && row < 7 && col >= 0 && col < 5 && g[static_cast<size_t>(row)][col] == '#';
  };
  auto centre = [&](int row, int col) {
    return Vec2{topLeft.x + (static_cast<float>(col) + 0.5f) * cell,
                topLeft.y + (static_cast<float>(row) + 0.5f) * cell};
  };
  // More than half a cell, so neighbouring dots overlap; strokes also reach 0.12 cell beyond the
  // grid.
  float r = cell * 0.62f;
  // Far from everything, so a pattern with no lit cell stays empty. The first real part replaces
  // this placeholder instead of joining it.
  Shape s{[](Vec2) { return 1e6f; }, {topLeft.x, topLeft.y, topLeft.x, topLeft.y}};
  bool any = false;
  auto add = [&](const Shape& part) {
    s = any ? Union(s, part) : part;
    any = true;
  };
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 5; ++col) {
      if (!lit(row, col)) continue;
      add(Circle(centre(row, col), r));
      // Looking only right and down visits each neighbouring pair once.
      if (lit(row, col + 1)) add(Capsule(centre(row, col), centre(row, col + 1), r));
      if (lit(row + 1, col)) add(Capsule(centre(row, col), centre(row + 1, col), r));
      // A diagonal is drawn only where no side neighbour already links the two dots, as in the
      // arms of 'x'; otherwise it would fill in square corners.
      if (lit(row + 1, col + 1) && !lit(row, col + 1) && !lit(row + 1, col))
        add(Capsule(centre(row, col), centre(row + 1, col + 1), r * 0.9f));
      if (lit(row + 1, col - 1) && !lit(row, col - 1) && !lit(row + 1, col))
        add(Capsule(centre(row, col), centre(row + 1, col - 1), r * 0.9f));
    }
  }
  return s;
}
}  // namespace

void DrawText(Canvas& canvas, const std::string& text, Vec2 c, float height, Color fill, Color outline,
              float outlineWidth) {
  float cell = height / 7.0f;
  // Five cells of glyph and one of gap. The last gap is taken off the width: "10" at height 70 has
  // cells of 10 and is 2 * 60 - 10 = 110 wide.
  float advance = cell * 6.0f;
  float width = advance * static_cast<float>(text.size()) - cell;
  Vec2 pos{c.x - width * 0.5f, c.y - height * 0.5f};
  std::vector<Shape> shapes;
  for (char ch : text) {
    auto it = Font().find(ch);
    // A character missing from the table draws nothing but still takes its place, so a space works
    // as a gap.
    if (it != Font().end()) shapes.push_back(GlyphShape(it->second, pos, cell));
    pos.x += advance;
  }
  // All outlines go down before any fill, so a wide outline can't cover the fill of the character
  // next to it.
  if (outlineWidth > 0)
    for (const Shape& s : shapes) canvas.Fill(Grow(s, outlineWidth), outline);
  for (const Shape& s : shapes) canvas.Fill(s, fill);
}

}  // namespace Art
