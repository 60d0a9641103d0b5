#pragma once
// Text with SDL2_ttf: fonts by file and pixel size, rendered runs cached as white textures
// (tinted by vertex colour when drawn), and the layout of a label's rich-text items into
// lines within a width.
//
// Fonts live in content/Fonts; the default font is DejaVuSans.ttf, which the build copies there
// from the system's fonts (and which is read from the system folder when the copy is missing).
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Engine {

class Sprite;

// One laid-out piece of a label, in pixels from the top-left of the text block (y down).
struct SdlTextPiece {
  // A text run or an inline picture.
  bool isSprite = false;
  std::string text;
  int fontPixels = 0;
  Color color;
  std::shared_ptr<const Sprite> sprite;
  // The piece's box: left, top, width, height.
  float x = 0, y = 0, width = 0, height = 0;
};

// The pieces of a label and the size of the whole block, in pixels.
struct SdlTextLayout {
  std::vector<SdlTextPiece> pieces;
  float width = 0, height = 0;
};

class SdlText {
 public:
  explicit SdlText(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // The font file under content/Fonts (empty: the default) at a pixel size, or nullptr.
  TTF_Font* Font(const std::string& file, int pixels);
  // Lays out rich-text items; sizes are multiplied by pixelScale, lines break at spaces to stay
  // within maxWidth pixels when wrap is on, and lines sit horizontally by the alignment.
  SdlTextLayout Layout(const std::vector<RichTextItem>& items, const std::string& font, float baseSize,
                       float pixelScale, float maxWidth, bool wrap, TextAnchor alignment, float lineSpacing);
  // A white texture of a run (cached; nullptr for an empty run or a failure).
  SDL_Texture* RunTexture(const std::string& font, int pixels, const std::string& text);
  // Frees run textures not used since the previous call, and fonts not used for a while (a
  // label whose scale is tweened asks for many sizes); call once per drawn frame.
  void EndFrame();

 private:
  struct CachedRun {
    SDL_Texture* texture = nullptr;
    bool used = true;
  };
  SDL_Renderer* _renderer;
  struct CachedFont {
    TTF_Font* font = nullptr;  // nullptr: failed before
    long long lastUsed = 0;
  };
  std::map<std::pair<std::string, int>, CachedFont> _fonts;
  long long _frame = 0;
  std::map<std::tuple<std::string, int, std::string>, CachedRun> _runs;
};

}  // namespace Engine
