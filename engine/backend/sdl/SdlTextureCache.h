#pragma once
// PNG textures under content/Sprites, loaded on first use with SDL2_image and kept for the
// renderer's lifetime. A missing or unsafe path is reported once and then reads as no texture.
#include <SDL.h>

#include <string>
#include <unordered_map>

namespace Engine {

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The texture at a path relative to content/Sprites, or nullptr when it cannot be loaded.
  SDL_Texture* Get(const std::string& relativePath);
  // Frees every texture.
  void Clear();

 private:
  SDL_Renderer* _renderer;
  std::unordered_map<std::string, SDL_Texture*> _textures;  // nullptr: failed before
};

}  // namespace Engine
