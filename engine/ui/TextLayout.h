#pragma once
// Lays out a label's rich-text items in its rectangle: words are placed left to right, lines
// break at spaces to stay within the width when wrapping is on, and the lines sit by the
// alignment, horizontally and vertically. Widths and line heights come from an ITextMeasurer, so
// the same layout serves the window and the headless tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

namespace Engine {

class Sprite;

// One laid-out piece of a label, in pixels from the top-left of its rectangle (y down).
struct TextPiece {
  // A text run or an inline picture.
  bool isSprite = false;
  // The run's characters, with the spaces after its last word.
  std::string text;
  int fontPixels = 0;
  Color color;
  std::shared_ptr<const Sprite> sprite;
  // The piece's box: left, top, width, height.
  float x = 0, y = 0, width = 0, height = 0;
};

// How a label is laid out; lengths in pixels, sizes in canvas units times pixelScale.
struct TextLayoutSettings {
  std::string font;  // font file; empty: the default
  float baseSize = 36;
  float pixelScale = 1;
  float width = 0;   // the rectangle's width: where lines break and sit
  float height = 0;  // the rectangle's height: where the block sits
  bool wrap = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 0;  // extra space between lines, as a fraction of the line height
};

// The pieces of a label and the size of the whole block, in pixels.
struct TextLayout {
  std::vector<TextPiece> pieces;
  float width = 0, height = 0;

  // Lays out items with the fonts of measurer.
  static TextLayout Build(ITextMeasurer& measurer, const std::vector<RichTextItem>& items,
                          const TextLayoutSettings& settings);
};

}  // namespace Engine
