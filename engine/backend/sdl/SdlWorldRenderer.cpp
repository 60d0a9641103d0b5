/*
 * Begin stores the view and output size and clears the screen; Draw then maps each item's corners
 * through that stored view and hands a textured quad to the batch. Begin must come first in a
 * frame, and Draw relies on it having returned true.
 */
#include "engine/backend/sdl/SdlWorldRenderer.h"

namespace Engine {

bool SdlWorldRenderer::Begin(const RenderView& view, int outputWidth, int outputHeight) {
  _view = view;
  _width = static_cast<float>(outputWidth);
  _height = static_cast<float>(outputHeight);
  const SDL_Color bg = ToSdlColor(view.hasCamera ? view.backgroundColor : Color::black());
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(_renderer);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  // Rules out the zero sizes that ToOutput would divide by; the screen has been cleared either
  // way.
  return view.hasCamera && view.orthographicSize > 0 && view.aspect > 0;
}

// World units to output pixels: the camera's view spans the whole output, y grows downwards.
SDL_FPoint SdlWorldRenderer::ToOutput(const Vector3& p) const {
  // orthographicSize is half the view's height. With size 5, aspect 2, the camera at the origin
  // and a 1000x500 output, the point (5, 2.5) maps to (750, 125).
  const float halfH = _view.orthographicSize, halfW = _view.orthographicSize * _view.aspect;
  return {((p.x - _view.position.x) / (2 * halfW) + 0.5f) * _width,
          (0.5f - (p.y - _view.position.y) / (2 * halfH)) * _height};
}

void SdlWorldRenderer::Draw(const RenderItem& item, SdlQuadBatch& batch) {
  SdlQuad quad;
  quad.texture = _textures.Get(item.texture);
  for (int i = 0; i < 4; ++i) {
    quad.position[i] = ToOutput(item.corners[i]);
    quad.color[i] = ToSdlColor(item.colors[i]);
  }
  quad.uv = RegionUv(quad.texture, item.textureRect, item.flipX, item.flipY);
  batch.Add(quad);
}

}  // namespace Engine
