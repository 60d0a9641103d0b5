/*
 * Checks how markup turns into a flat list of runs, sprites and line breaks. Describe renders such
 * a list as one string, so a table of markup and expected strings can cover the syntax and a
 * mismatch prints readably. That string leaves out alpha, so the second test reads alpha from the
 * items themselves.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

using namespace Engine;

namespace {

using Kind = RichTextItem::Kind;

// A compact picture of parsed items: runs as text@size#colour, sprites as [sprite N@size], breaks as |.
std::string Describe(const std::vector<RichTextItem>& items) {
  std::string out;
  for (const auto& i : items) {
    if (!out.empty()) out += ' ';
    // The cast truncates, so 0.5 is added first to round: a channel that comes to 127.99 still
    // prints as 80, not 7F.
    char color[16];
    std::snprintf(color, sizeof color, "%02X%02X%02X", static_cast<int>(i.color.r * 255 + 0.5f),
                  static_cast<int>(i.color.g * 255 + 0.5f), static_cast<int>(i.color.b * 255 + 0.5f));
    switch (i.kind) {
      case Kind::Run: out += "'" + i.text + "'@" + std::to_string(static_cast<int>(i.size)) + "#" + color; break;
      case Kind::Sprite:
        out += "[sprite " + std::to_string(i.spriteIndex) + "@" + std::to_string(static_cast<int>(i.size)) + "]";
        break;
      case Kind::LineBreak: out += "|"; break;
    }
  }
  return out;
}

TEST(RichTextTest, ParsesSizesColoursSpritesAndBreaks) {
  const std::vector<std::shared_ptr<const Sprite>> sprites = {Sprite::Create("Icons/bullet.png", {0, 0, 32, 32}),
                                                              Sprite::Create("Icons/gem.png", {0, 0, 32, 32})};
  struct Case {
    const char* markup;
    const char* expected;
  };
  // A closing tag returns to the enclosing value, not to the label's: after green closes the text
  // is red again, and only the second closing tag brings back black. The 50% size is taken from
  // the label's 40 and gives 20.
  const Case cases[] = {
      {"plain", "'plain'@40#000000"},
      {"<size=80>12</size>\nmoves", "'12'@80#000000 | 'moves'@40#000000"},
      {"a<color=#FF0000>red<#00FF00>green</color>red</color>b",
       "'a'@40#000000 'red'@40#FF0000 'green'@40#00FF00 'red'@40#FF0000 'b'@40#000000"},
      {"150<sprite=0>", "'150'@40#000000 [sprite 0@40]"},
      {"<size=50%>x<sprite=1></size>", "'x'@20#000000 [sprite 1@20]"},
      {"one<br>two", "'one'@40#000000 | 'two'@40#000000"},
      // Unknown or malformed tags stay as text; a sprite outside the set shows nothing.
      {"<b>bold</b>", "'<b>bold</b>'@40#000000"},
      {"<color=#GG0000>x", "'<color=#GG0000>x'@40#000000"},
      {"<size=big>x", "'<size=big>x'@40#000000"},
      {"a < b", "'a < b'@40#000000"},
      {"<sprite=7>x</size></color>", "'x'@40#000000"},
      {"<color=\"#0000FF\">q", "'q'@40#0000FF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(RichText::Parse(c.markup, 40, Color::black(), sprites)), c.expected) << c.markup;

  // With the last argument false, even a well-formed tag is kept as text.
  EXPECT_EQ(Describe(RichText::Parse("<size=80>a</size>", 40, Color::black(), sprites, false)),
            "'<size=80>a</size>'@40#000000");
}

TEST(RichTextTest, LabelAlphaFadesColouredRunsAndSprites) {
  const std::vector<std::shared_ptr<const Sprite>> sprites = {Sprite::Create("s.png", {0, 0, 8, 8})};
  const auto items = RichText::Parse("<color=#FF000080>x<sprite=0>", 10, Color(1, 1, 1, 0.5f), sprites);
  ASSERT_EQ(items.size(), 2u);
  // Alpha byte 80 is 128 and multiplies the label's alpha: 0.5 * 128 / 255 is about 0.251.
  EXPECT_NEAR(items[0].color.a, 0.5f * 128 / 255.0f, 1e-4f);
  // The sprite stands inside the same colour tag, yet takes only the label's alpha.
  EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
  EXPECT_EQ(items[1].sprite, sprites[0]);
  EXPECT_EQ(RichText::PlainText(RichText::Parse("<size=80>5</size>\nmoves", 10, Color::white())), "5\nmoves");
}

}  // namespace
