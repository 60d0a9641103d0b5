/*
 * Looks textures up by relative path and, on a miss, checks the path, then the file's header, then
 * decodes; the outcome, null included, is stored, so a failing file is not tried again until
 * Clear.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#include <optional>

#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/render/PictureCheck.h"

namespace Engine {

// The cache must go before its renderer, since SDL_DestroyRenderer frees the renderer's textures
// too. Pointers handed out by Get dangle afterwards.
SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Clear() {
  for (auto& [path, tex] : _textures)
    if (tex) SDL_DestroyTexture(tex);
  _textures.clear();
}

SDL_Texture* SdlTextureCache::Get(const std::string& relativePath) {
  if (relativePath.empty()) return nullptr;
  // The test is on the entry, not the pointer: a stored null is a hit.
  if (auto it = _textures.find(relativePath); it != _textures.end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (!IsSafeRelativePath(relativePath)) {
    Debug::LogWarning("Texture path refused: " + relativePath);
  } else {
    const std::string full = Application::contentPath() + "/Sprites/" + relativePath;
    // The header is read first: a decoder would allocate whatever size a damaged header claims.
    if (const std::optional<std::string> refusal = RefusePicture(full)) {
      Debug::LogWarning("Texture " + full + " cannot be loaded: " + *refusal);
    } else {
      tex = IMG_LoadTexture(_renderer, full.c_str());
      if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      else Debug::LogWarning("Texture " + full + " cannot be loaded: " + IMG_GetError());
    }
  }
  _textures.emplace(relativePath, tex);
  return tex;
}

}  // namespace Engine
