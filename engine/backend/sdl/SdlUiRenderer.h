#pragma once
// Draws the UI's draw items: images as their triangles, text labels laid out with SDL2_ttf inside
// their rectangles (rich-text runs and inline pictures), each clipped to its mask.
#include <SDL.h>

#include "engine/backend/sdl/SdlQuadBatch.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/ui/UIDrawList.h"

namespace Engine {

class SdlUiRenderer {
 public:
  SdlUiRenderer(SDL_Renderer* renderer, SdlTextureCache& textures, SdlText& text)
      : _renderer(renderer), _textures(textures), _text(text) {}
  // Starts a frame on an output of the given height (the UI's screen height in pixels).
  void Begin(int outputHeight);
  // Adds one item to the batch (flushing it first when the clipping changes).
  void Draw(const UIDrawItem& item, SdlQuadBatch& batch);
  // Lifts the clipping (before world items drawn between canvases).
  void Unclip(SdlQuadBatch& batch);
  // Ends the frame: flushes, lifts the clipping, frees text no longer shown.
  void End(SdlQuadBatch& batch);

 private:
  // Applies an item's clipping; false when the item is clipped away entirely.
  bool Clip(const UIDrawItem& item, SdlQuadBatch& batch);
  void DrawImage(const UIDrawItem& item, SdlQuadBatch& batch);
  void DrawText(const UIDrawItem& item, SdlQuadBatch& batch);
  SDL_FPoint ToOutput(Vector2 screen) const { return {screen.x, _height - screen.y}; }

  SDL_Renderer* _renderer;
  SdlTextureCache& _textures;
  SdlText& _text;
  float _height = 0;
  bool _clipping = false;
  SDL_Rect _clip{};
};

}  // namespace Engine
