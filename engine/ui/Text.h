#pragma once
// A UI text label: rich-text markup (see RichText.h) laid out inside its rect transform by the
// backend, with a font, a size, an alignment and a colour.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace Engine {

class Sprite;

// Where text sits in its rectangle (also a layout group's child alignment).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text() { color = Color::black(); }

  // The text shown, with markup.
  std::string text;
  // Font file under content/Fonts; empty uses the backend's default font.
  std::string font;
  // The font's material variant (outline, shadow...); empty for the plain one.
  std::string fontMaterial;
  // Font size in canvas units.
  float fontSize = 36;
  // Where the lines sit in the rectangle.
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Whether markup is read (off shows tags as written).
  bool richText = true;
  // Long lines break at spaces to fit the width.
  bool wordWrapping = true;
  // Extra space between lines, as a fraction of the line height.
  float lineSpacing = 0;
  // The pictures <sprite=N> shows.
  std::vector<std::shared_ptr<const Sprite>> spriteAsset;

  // The label's items: runs with size and colour, inline pictures and line breaks.
  std::vector<RichTextItem> Parse() const { return RichText::Parse(text, fontSize, color, spriteAsset, richText); }
  // The text without markup.
  std::string GetParsedText() const { return RichText::PlainText(Parse()); }
};

}  // namespace Engine
