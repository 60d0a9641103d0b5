#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/backend/headless/HeadlessTextMeasurer.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace {

// Text sized 10 px: 5 px a character, ascent 7.5, descent 2.5, 12.5 from line to line.
TextLayout Lay(const std::string& markup, float width, float height = 100, TextAnchor alignment = TextAnchor::UpperLeft,
               bool wrap = true, const std::vector<std::shared_ptr<const Sprite>>& sprites = {},
               float lineSpacing = 0) {
  HeadlessTextMeasurer measurer;
  TextLayoutSettings s;
  s.baseSize = 10;
  s.width = width;
  s.height = height;
  s.wrap = wrap;
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  return TextLayout::Build(measurer, RichText::Parse(markup, 10, Color::black(), sprites), s);
}

// The lines of a layout, each as its runs' text joined, separated by '|'.
std::string Lines(const TextLayout& layout) {
  std::string out;
  float y = layout.pieces.empty() ? 0 : layout.pieces.front().y;
  for (const TextPiece& p : layout.pieces) {
    if (p.y != y) out += "|";
    y = p.y;
    out += p.isSprite ? "[sprite]" : p.text;
  }
  return out;
}

// Each piece as 'text'@pixels x,y wxh.
std::string Pieces(const TextLayout& layout) {
  std::ostringstream out;
  for (const TextPiece& p : layout.pieces) {
    if (out.tellp() > 0) out << ' ';
    out << (p.isSprite ? std::string("[sprite]") : "'" + p.text + "'@" + std::to_string(p.fontPixels)) << ' ' << p.x
        << ',' << p.y << ' ' << p.width << 'x' << p.height;
  }
  return out.str();
}

TEST(TextLayoutTest, LinesBreakAtSpacesToStayWithinTheWidth) {
  struct Case {
    const char* markup;
    float width;
    bool wrap;
    const char* lines;
  };
  const Case cases[] = {
      {"one two three", 40, true, "one two |three"},
      {"one two three", 40, false, "one two three"},
      {"ab cd", 25, true, "ab cd"},  // fits exactly: trailing spaces do not count
      {"ab cd", 24, true, "ab |cd"},
      {"a verylongword b", 30, true, "a |verylongword |b"},   // a long word stays whole on a line of its own
      {"ab<color=#FF0000>cd</color>ef", 12, true, "abcdef"},  // no space between runs: no break
      {"ab <color=#FF0000>cd</color>", 12, true, "ab |cd"},
      {"one\ntwo", 100, false, "one|two"},
      {"\u00e9\u00e9 \u00e9\u00e9", 10, true, "\u00e9\u00e9 |\u00e9\u00e9"},  // characters, not bytes
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lines(Lay(c.markup, c.width, 100, TextAnchor::UpperLeft, c.wrap)), c.lines) << c.markup;
}

TEST(TextLayoutTest, TheBlockSitsByTheAlignmentInBothDirections) {
  // "ab " is 10 px wide without its trailing space and one 12.5 px line high, in a 100 x 50 box.
  struct Case {
    TextAnchor alignment;
    float x, y;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},          {TextAnchor::UpperCenter, 45, 0},
      {TextAnchor::UpperRight, 90, 0},        {TextAnchor::MiddleLeft, 0, 18.75f},
      {TextAnchor::MiddleCenter, 45, 18.75f}, {TextAnchor::MiddleRight, 90, 18.75f},
      {TextAnchor::LowerLeft, 0, 37.5f},      {TextAnchor::LowerCenter, 45, 37.5f},
      {TextAnchor::LowerRight, 90, 37.5f},
  };
  for (const Case& c : cases) {
    const TextLayout layout = Lay("ab ", 100, 50, c.alignment);
    ASSERT_EQ(layout.pieces.size(), 1u);
    EXPECT_EQ(layout.pieces[0].x, c.x) << static_cast<int>(c.alignment);
    EXPECT_EQ(layout.pieces[0].y, c.y) << static_cast<int>(c.alignment);
  }
  // Each line of a wrapped block sits on its own.
  EXPECT_EQ(Pieces(Lay("one two three", 40, 100, TextAnchor::UpperRight)),
            "'one '@10 5,0 20x10 'two '@10 25,0 20x10 'three'@10 15,12.5 25x10");
}

TEST(TextLayoutTest, RunsOfOtherSizesAndPicturesShareOneBaseline) {
  // A 2:1 picture one line high stands on the descent line of the label's font.
  const std::vector<std::shared_ptr<const Sprite>> sprites = {Sprite::Create("s.png", {0, 0, 32, 16})};
  const TextLayout layout =
      Lay("<size=20>A</size><#FF0000>b</color><sprite=0>\n\nc", 100, 100, TextAnchor::UpperLeft, true, sprites, 0.5f);
  // Line 1: ascent 15 (the 20 px run), 25 high; plus half of that between lines. Line 2 is empty
  // and takes the label's line distance; line 3 starts below it.
  EXPECT_EQ(Pieces(layout), "'A'@20 0,0 10x20 'b'@10 10,7.5 5x10 [sprite] 15,7.5 20x10 'c'@10 0,56.25 5x10");
  EXPECT_EQ(layout.pieces[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(layout.width, 35);
  EXPECT_EQ(layout.height, 25 + 12.5f + 12.5f + 6.25f + 12.5f);
}

}  // namespace
