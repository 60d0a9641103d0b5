#pragma once
// Draws the items of a frame's render list (sprites, tiles, lines, trails, particles) as seen
// through its camera, whose view is stretched over the whole output.
#include <SDL.h>

#include "engine/backend/sdl/SdlQuadBatch.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/RenderList.h"

namespace Engine {

class SdlWorldRenderer {
 public:
  SdlWorldRenderer(SDL_Renderer* renderer, SdlTextureCache& textures) : _renderer(renderer), _textures(textures) {}
  // Starts a frame: clears the output to the camera's background (black without a camera).
  // False when nothing of the world can be drawn (no camera).
  bool Begin(const RenderView& view, int outputWidth, int outputHeight);
  // Adds one item to the batch.
  void Draw(const RenderItem& item, SdlQuadBatch& batch);

 private:
  SDL_FPoint ToOutput(const Vector3& world) const;

  SDL_Renderer* _renderer;
  SdlTextureCache& _textures;
  RenderView _view;
  float _width = 0, _height = 0;
};

}  // namespace Engine
