#pragma once
// Collects quads and triangles (corners with their own colours and texture coordinates) and draws runs
// of quads that share a texture with one SDL_RenderGeometry call, keeping their order.
#include <SDL.h>

#include <array>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace Engine {

// One quad in window pixels (y down): corners in the order lower-left, lower-right,
// upper-right, upper-left of the picture, each with its colour and texture coordinate.
struct SdlQuad {
  std::array<SDL_FPoint, 4> position{};
  std::array<SDL_Color, 4> color{};
  std::array<SDL_FPoint, 4> uv{};
  SDL_Texture* texture = nullptr;
};

// A colour of 0..1 floats as 8-bit channels (clamped).
SDL_Color ToSdlColor(const Color& c);
// Texture coordinates of a region given in pixels from the texture's lower-left corner (the
// whole texture when the region is empty), mirrored on request, in the corner order above.
std::array<SDL_FPoint, 4> RegionUv(SDL_Texture* texture, const Rect& region, bool flipX, bool flipY);

class SdlQuadBatch {
 public:
  explicit SdlQuadBatch(SDL_Renderer* renderer) : _renderer(renderer) {}
  // Adds a quad; draws what was gathered first when its texture differs.
  void Add(const SdlQuad& quad);
  // Adds one triangle of the quad's first three corners (the fourth is ignored).
  void AddTriangle(const SdlQuad& triangle);
  // Draws what was gathered.
  void Flush();

 private:
  SDL_Renderer* _renderer;
  SDL_Texture* _texture = nullptr;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace Engine
