/*
 * Two caches work together here: opened fonts keyed by name and size, and rendered runs keyed by
 * font, size and text. RunTexture and the measuring methods get their fonts through Font, which
 * also remembers failures. EndFrame ages both caches, so returned fonts and textures should not be
 * held beyond it.
 */
#include "engine/backend/sdl/SdlText.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {

constexpr const char* kDefaultFont = "DejaVuSans.ttf";
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";

}  // namespace

// Has to run while the renderer and SDL_ttf are still up, because textures belong to the renderer
// and fonts to the library.
SdlText::~SdlText() {
  for (auto& [key, run] : _runs)
    if (run.texture) SDL_DestroyTexture(run.texture);
  for (auto& [key, cached] : _fonts)
    if (cached.font) TTF_CloseFont(cached.font);
}

TTF_Font* SdlText::Font(const std::string& file, int pixels) {
  const std::string name = file.empty() ? kDefaultFont : file;
  // Clamped before the key is made, so sizes 0 and 1 share one entry.
  pixels = std::clamp(pixels, 1, 1000);
  const auto key = std::make_pair(name, pixels);
  if (auto it = _fonts.find(key); it != _fonts.end()) {
    it->second.lastUsed = _frame;
    return it->second.font;
  }
  TTF_Font* font = nullptr;
  if (!IsSafeRelativePath(name)) {
    Debug::LogWarning("Font path refused: " + name);
  } else {
    std::string path = Application::contentPath() + "/Fonts/" + name;
    // Only the default font has this fallback; another missing file fails at the open below.
    if (!std::filesystem::exists(path) && name == kDefaultFont) path = std::string(kSystemFontFolder) + name;
    font = TTF_OpenFont(path.c_str(), pixels);
    if (!font) Debug::LogWarning("Font " + path + " cannot be opened: " + TTF_GetError());
  }
  // A null font is stored too, so a bad name is tried and logged once per size.
  _fonts.emplace(key, CachedFont{font, _frame});
  return font;
}

std::optional<FontMetrics> SdlText::Metrics(const std::string& file, int pixels) {
  TTF_Font* font = Font(file, pixels);
  if (!font) return std::nullopt;
  FontMetrics m;
  m.ascent = static_cast<float>(TTF_FontAscent(font));
  // SDL_ttf gives the descent as a negative number below the baseline; it is stored here with its
  // sign turned.
  m.descent = static_cast<float>(-TTF_FontDescent(font));
  m.height = static_cast<float>(TTF_FontHeight(font));
  m.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
  return m;
}

float SdlText::Measure(const std::string& file, int pixels, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty()) return 0;
  TTF_Font* font = Font(file, pixels);
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

SDL_Texture* SdlText::RunTexture(const std::string& font, int pixels, const std::string& text) {
  // Runs made only of spaces get no texture either, though Measure still returns their width.
  if (text.find_first_not_of(' ') == std::string::npos) return nullptr;
  const auto key = std::make_tuple(font, pixels, text);
  if (auto it = _runs.find(key); it != _runs.end()) {
    it->second.used = true;
    return it->second.texture;
  }
  SDL_Texture* texture = nullptr;
  if (TTF_Font* f = Font(font, pixels)) {
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      texture = SDL_CreateTextureFromSurface(_renderer, s);
      SDL_FreeSurface(s);
      if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  // Failures are cached as well, so a run in steady use is not rendered again each frame.
  _runs[key] = {texture, true};
  return texture;
}

void SdlText::EndFrame() {
  // A font size left unused for about five seconds is closed (failures stay remembered).
  constexpr long long kFontFrames = 300;
  ++_frame;
  for (auto it = _fonts.begin(); it != _fonts.end();) {
    // A font last used at frame 10 is kept at frame 310 and closed at 311. A hit in the run cache
    // does not refresh its font, but the finished texture does not need the font any more.
    if (it->second.font && _frame - it->second.lastUsed > kFontFrames) {
      TTF_CloseFont(it->second.font);
      it = _fonts.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = _runs.begin(); it != _runs.end();) {
    // The mark is set on creation and on each hit, so a run survives the first call after its last
    // use and is freed by the next.
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = _runs.erase(it);
    }
  }
}

}  // namespace Engine
