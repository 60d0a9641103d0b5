// A tiny blocky font (5 x 7 cells) for the few characters the pictures need: digits and symbols.
#pragma once

#include <string>

#include "app/tools/art/Canvas.h"

namespace Art {

// Draws text centred on c, with the given character height, fill and outline (width 0: none).
void DrawText(Canvas& canvas, const std::string& text, Vec2 c, float height, Color fill, Color outline,
              float outlineWidth);

}  // namespace Art
