#pragma once
// What the window backend offers without a window, for checks of the screens: text measured with
// the real fonts the window draws with, and the pixels of a picture under content/Sprites.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/TextMeasurer.h"

namespace Engine {

// A picture's pixels, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<Color> pixels;
  // The pixel at (x, y), y counted from the top.
  Color At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A measurer with the fonts of content/Fonts (the window's default font when none is named);
// nullptr when the font library cannot start.
std::unique_ptr<ITextMeasurer> MakeFontMeasurer();
// The pixels of a picture file under content/Sprites; empty when it cannot be read.
std::optional<Picture> ReadPicture(const std::string& texture);

}  // namespace Engine
