/*
 * Between Begin and End, each draw item first sets the clip rectangle and then goes to the shared
 * batch as triangles or text quads. Items arrive with y counted upwards and are turned over by
 * ToOutput, using the height given to Begin. The clip rectangle is renderer state, while the batch
 * draws late, so the batch is flushed before the clip changes.
 */
#include "engine/backend/sdl/SdlUiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

namespace {

// A texture coordinate of a point given as a fraction of a region (y up).
SDL_FPoint RegionPointUv(SDL_Texture* texture, const Rect& region, Vector2 f) {
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0 || region.width <= 0 ||
      region.height <= 0)
    return {f.x, 1 - f.y};
  // In a 64x64 texture, the middle (0.5, 0.5) of a 32x16 region at (0, 16) gives (0.25, 0.625).
  return {(region.x + f.x * region.width) / static_cast<float>(w),
          1 - (region.y + f.y * region.height) / static_cast<float>(h)};
}

}  // namespace

void SdlUiRenderer::Begin(int outputHeight) {
  _height = static_cast<float>(outputHeight);
  // Reset together with SDL's own clip, since Clip skips the SDL call when its record already
  // matches.
  _clipping = false;
  SDL_RenderSetClipRect(_renderer, nullptr);
}

bool SdlUiRenderer::Clip(const UIDrawItem& item, SdlQuadBatch& batch) {
  SDL_Rect next{};
  if (item.clipped) {
    // Edges are rounded outwards so partly covered pixels stay visible. On a height of 600, a mask
    // with y from 100.5 to 200.2 becomes rows 399 to 500.
    const int x0 = static_cast<int>(std::floor(item.clipRect.xMin()));
    const int x1 = static_cast<int>(std::ceil(item.clipRect.xMax()));
    const int y0 = static_cast<int>(std::floor(_height - item.clipRect.yMax()));
    const int y1 = static_cast<int>(std::ceil(_height - item.clipRect.yMin()));
    next = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // A mask of no size hides everything in it (SDL would read an empty clip as none).
    if (next.w == 0 || next.h == 0) return false;
  }
  if (item.clipped != _clipping || (item.clipped && !SDL_RectEquals(&next, &_clip))) {
    batch.Flush();
    SDL_RenderSetClipRect(_renderer, item.clipped ? &next : nullptr);
    _clipping = item.clipped;
    _clip = next;
  }
  return true;
}

void SdlUiRenderer::Draw(const UIDrawItem& item, SdlQuadBatch& batch) {
  // Transparent items are dropped before Clip, so they cannot cause a needless flush.
  if (item.color.a <= 0 || !Clip(item, batch)) return;
  if (item.kind == UIDrawItem::Kind::Image) DrawImage(item, batch);
  else DrawText(item, batch);
}

void SdlUiRenderer::Unclip(SdlQuadBatch& batch) {
  if (!_clipping) return;
  batch.Flush();
  SDL_RenderSetClipRect(_renderer, nullptr);
  _clipping = false;
}

void SdlUiRenderer::End(SdlQuadBatch& batch) {
  // Flushed even when no clip is set, and before EndFrame, which may destroy textures the batch
  // still points to.
  batch.Flush();
  Unclip(batch);
  _text.EndFrame();
}

void SdlUiRenderer::DrawImage(const UIDrawItem& item, SdlQuadBatch& batch) {
  SDL_Texture* texture = _textures.Get(item.texture);
  const SDL_Color c = ToSdlColor(item.color);
  // The bound drops an incomplete triangle at the end of the list.
  for (size_t i = 0; i + 2 < item.triangles.size(); i += 3) {
    SdlQuad t;
    t.texture = texture;
    for (size_t k = 0; k < 3; ++k) {
      const UIVertex& v = item.triangles[i + k];
      t.position[k] = ToOutput(v.position);
      t.color[k] = c;
      t.uv[k] = RegionPointUv(texture, item.textureRect, v.uv);
    }
    batch.AddTriangle(t);
  }
}

void SdlUiRenderer::DrawText(const UIDrawItem& item, SdlQuadBatch& batch) {
  if (item.textItems.empty() || item.pixelsPerUnit <= 1e-4f) return;
  // The label's rectangle on screen: its upper-left corner and its axes (it may be rotated).
  const Vector2 origin = item.corners[3];
  // Corner 2 is the upper right and corner 0 the lower left. Dividing these edges by their lengths
  // gives unit axes, so the layout can work in an upright box whatever the rotation.
  const Vector2 along = item.corners[2] - item.corners[3];
  const Vector2 down = item.corners[0] - item.corners[3];
  const float width = along.magnitude(), height = down.magnitude();
  if (width <= 0 || height <= 0) return;
  const Vector2 xAxis = along / width, yAxis = down / height;

  TextLayoutSettings settings;
  settings.font = item.font;
  settings.baseSize = item.fontSize;
  settings.pixelScale = item.pixelsPerUnit;
  settings.width = width;
  settings.height = height;
  settings.wrap = item.wordWrapping;
  settings.alignment = item.alignment;
  settings.lineSpacing = item.lineSpacing;
  const TextLayout layout = TextLayout::Build(_text, item.textItems, settings);

  for (const TextPiece& p : layout.pieces) {
    if (p.color.a <= 0) continue;
    SdlQuad q;
    if (p.isSprite) {
      q.texture = _textures.Get(p.sprite->texture);
      q.uv = RegionUv(q.texture, p.sprite->rect, false, false);
    } else {
      q.texture = _text.RunTexture(item.font, p.fontPixels, p.text);
      // SDL fills untextured geometry with the vertex colour, so without this a run of spaces
      // would show as a solid block.
      if (!q.texture) continue;
      q.uv = RegionUv(q.texture, {}, false, false);
    }
    auto at = [&](float x, float y) { return ToOutput(origin + xAxis * x + yAxis * y); };
    // Layout y grows downwards from the label's top, so the lower corners add the height. For an
    // upright label whose upper left is (100, 500) on a 600 pixel high output, the point (10, 20)
    // lands at (110, 120).
    q.position = {at(p.x, p.y + p.height), at(p.x + p.width, p.y + p.height), at(p.x + p.width, p.y), at(p.x, p.y)};
    q.color.fill(ToSdlColor(p.color));
    batch.Add(q);
  }
}

}  // namespace Engine
