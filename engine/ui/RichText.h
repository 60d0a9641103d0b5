#pragma once
// Rich-text markup of text labels, turned into items a backend lays out left to right, line by
// line. Tags:
//   <size=N> ... </size>          font size N (N% scales the enclosing size)
//   <color=#RRGGBB> ... </color>  colour (also #RRGGBBAA); <#RRGGBB> is the short form
//   <sprite=N>                    inline picture N of the label's sprite set, one line high
//   <br> or a newline character   line break
// Tags nest; a closing tag returns to the enclosing value (and does nothing with none open).
// Anything that is not one of these tags, or is malformed, stays in the text as written. A sprite
// index outside the sprite set shows nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

class Sprite;

// One piece of a parsed label.
struct RichTextItem {
  // Text in one style, an inline picture, or the end of a line.
  enum class Kind { Run, Sprite, LineBreak };
  Kind kind = Kind::Run;
  // The run's characters (UTF-8).
  std::string text;
  // Font size of a run; the height of an inline picture.
  float size = 0;
  // Colour of a run; the tint of a picture (the label's colour alpha, white otherwise).
  Color color = Color::white();
  // The inline picture and its index in the sprite set.
  std::shared_ptr<const Sprite> sprite;
  int spriteIndex = -1;
};

class RichText {
 public:
  // Parses markup with the label's size, colour and sprite set; richText false keeps every tag
  // as text (newlines still break lines).
  static std::vector<RichTextItem> Parse(const std::string& text, float fontSize, Color color,
                                         const std::vector<std::shared_ptr<const Sprite>>& sprites = {},
                                         bool richText = true);
  // The text without markup (what a reader sees; inline pictures and breaks left out, lines
  // joined with '\n').
  static std::string PlainText(const std::vector<RichTextItem>& items);
  // Reads "#RRGGBB" or "#RRGGBBAA"; false when malformed.
  static bool ParseHexColor(const std::string& text, Color& out);
};

}  // namespace Engine
