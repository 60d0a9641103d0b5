#pragma once
// Text with SDL2_ttf: fonts by file and pixel size, the measures the UI's text layout asks for,
// and rendered runs cached as white textures (tinted by vertex colour when drawn).
//
// Fonts live in content/Fonts; the default font is DejaVuSans.ttf, read from the system's font
// folder (fonts-dejavu-core) unless a copy lies in content/Fonts.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/ui/TextMeasurer.h"

namespace Engine {

class SdlText : public ITextMeasurer {
 public:
  explicit SdlText(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // The font file under content/Fonts (empty: the default) at a pixel size, or nullptr.
  TTF_Font* Font(const std::string& file, int pixels);
  // The font's measures from SDL_ttf (empty when it cannot be opened).
  std::optional<FontMetrics> Metrics(const std::string& font, int pixels) override;
  // The width SDL_ttf renders a run at.
  float Measure(const std::string& font, int pixels, const std::string& text) override;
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
