/*
 * Geometry gathers in one vertex list and one index list for as long as the texture stays the
 * same, and a change of texture draws the lists and starts afresh. Draw order therefore follows
 * the order of the Add calls, and the last run appears only after an explicit Flush.
 */
#include "engine/backend/sdl/SdlQuadBatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

SDL_Color ToSdlColor(const Color& c) {
  // Rounds to the nearest step: 0.5 gives 127.5 and so 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::array<SDL_FPoint, 4> RegionUv(SDL_Texture* texture, const Rect& region, bool flipX, bool flipY) {
  float u0 = 0, u1 = 1, vBottom = 1, vTop = 0;
  int w = 0, h = 0;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w > 0 && h > 0 && region.width > 0 &&
      region.height > 0) {
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    // In a 64x32 texture, a region at (16, 8) of size 16x8 gives u from 0.25 to 0.5, vBottom 0.75
    // and vTop 0.5.
    u0 = region.xMin() / fw;
    u1 = region.xMax() / fw;
    vBottom = 1 - region.yMin() / fh;  // SDL textures count rows from the top
    vTop = 1 - region.yMax() / fh;
  }
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vBottom, vTop);
  return {SDL_FPoint{u0, vBottom}, SDL_FPoint{u1, vBottom}, SDL_FPoint{u1, vTop}, SDL_FPoint{u0, vTop}};
}

void SdlQuadBatch::Add(const SdlQuad& quad) {
  // Must come before the assignment below, since Flush draws with the old _texture and then resets
  // it.
  if (quad.texture != _texture) Flush();
  _texture = quad.texture;
  const int base = static_cast<int>(_vertices.size());
  for (int i = 0; i < 4; ++i) _vertices.push_back({quad.position[i], quad.color[i], quad.uv[i]});
  // Two triangles that share the diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
}

void SdlQuadBatch::AddTriangle(const SdlQuad& triangle) {
  if (triangle.texture != _texture) Flush();
  _texture = triangle.texture;
  const int base = static_cast<int>(_vertices.size());
  for (int i = 0; i < 3; ++i) {
    _vertices.push_back({triangle.position[i], triangle.color[i], triangle.uv[i]});
    _indices.push_back(base + i);
  }
}

void SdlQuadBatch::Flush() {
  if (!_vertices.empty())
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
  _vertices.clear();
  _indices.clear();
  _texture = nullptr;
}

}  // namespace Engine
