/*
 * Two free functions that share no state: one starts SDL_ttf if needed and wraps a text object
 * without a renderer, the other decodes an image file into float colours by way of a temporary
 * RGBA surface.
 */
#include "engine/backend/sdl/SdlOffline.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/SdlText.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"

namespace Engine {

std::unique_ptr<ITextMeasurer> MakeFontMeasurer() {
  // Measuring needs the font library only; no renderer is made, so no run is ever drawn.
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  return std::make_unique<SdlText>(nullptr);
}

std::optional<Picture> ReadPicture(const std::string& texture) {
  if (!IsSafeRelativePath(texture)) return std::nullopt;
  const std::string path = Application::contentPath() + "/Sprites/" + texture;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  // Whatever the file's own format, RGBA32 lays out red, green, blue, alpha as bytes 0 to 3 on
  // either endianness, which the loop below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Picture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.pixels.reserve(static_cast<size_t>(rgba->w) * rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, not 4 * w, because SDL may pad them.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const Uint8* p = row + 4 * x;
      // Byte 255 becomes 1.0 and 51 becomes 0.2.
      picture.pixels.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
    }
  }
  SDL_FreeSurface(rgba);
  return picture;
}

}  // namespace Engine
