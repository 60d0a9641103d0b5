/*
 * Turns a world into a flat, sorted list of quads. Build copies the main camera's view and calls
 * Collect, which walks the active objects and hands each to CollectObject. That function picks a
 * branch by component type and appends quads through PlaceSprite, AddPolyline or, for particles,
 * directly. Each branch starts from NewItem, which fills the sort keys, so Collect can order the
 * finished list without knowing what made a quad. Nothing is kept between calls.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TrailRenderer.h"
#include "engine/skeletal/SkeletonAnimation.h"

namespace Engine {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Fills what all quads of one renderer share; corners and colours are the caller's job, and a
// texture left empty means a plain quad. An unknown layer keeps its own name in the item but sorts
// at the position of "Default".
RenderItem NewItem(RenderItem::Kind kind, const Component& owner, const std::string& layer, int order) {
  RenderItem item;
  item.kind = kind;
  item.sortingLayerName = layer;
  item.sortingLayer = SortingLayers::SortValue(layer);
  item.sortingOrder = order;
  item.rendererId = owner.GetInstanceID();
  return item;
}

// A sprite's quad placed at a local offset of a transform, mirrored about the pivot when flipped.
void PlaceSprite(RenderItem& item, const Sprite& sprite, const Transform& t, Vector2 localOffset, bool flipX,
                 bool flipY, Color tint) {
  auto local = sprite.LocalCorners();
  float x0 = local[0].x, x1 = local[1].x, y0 = local[0].y, y1 = local[2].y;
  // Negating and swapping mirrors about the pivot at 0 and keeps x0 on the left: -0.25 and 0.75
  // become -0.75 and 0.25. The pair holds copies, so writing x0 can't disturb the value meant for
  // x1.
  if (flipX) std::tie(x0, x1) = std::pair(-x1, -x0);
  if (flipY) std::tie(y0, y1) = std::pair(-y1, -y0);
  const Vector2 quad[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  // The offset is added after flipping, so a flip mirrors the picture about its pivot and leaves
  // the pivot where it was.
  for (int i = 0; i < 4; ++i) item.corners[i] = t.TransformPoint(Vector3(quad[i] + localOffset));
  item.colors.fill(tint);
  item.texture = sprite.texture;
  item.textureRect = sprite.rect;
  item.flipX = flipX;
  item.flipY = flipY;
}

// A y turn of 180 degrees mirrors horizontally, an x turn vertically.
bool MirroredX(const Transform& t) { return std::cos(t.eulerAngles().y * Mathf::Deg2Rad) < 0; }
bool MirroredY(const Transform& t) { return std::cos(t.eulerAngles().x * Mathf::Deg2Rad) < 0; }

// One quad per segment of a polyline; colour and width blend along its length.
void AddPolyline(std::vector<RenderItem>& out, const RenderItem& proto, const std::vector<Vector3>& pts, Color c0,
                 Color c1, float w0, float w1) {
  // Fewer than two points make no segment, and back() and size() - 1 below rely on this check.
  if (pts.size() < 2) return;
  std::vector<float> along(pts.size(), 0.0f);
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
  float total = along.back();
  // Points at distances 0, 3 and 10 get fractions 0, 0.3 and 1. When all points coincide, the
  // index stands in for the length, which avoids dividing by zero.
  auto frac = [&](size_t i) {
    return total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(pts.size() - 1);
  };
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vector3 a = pts[i], b = pts[i + 1];
    Vector2 dir = Vector2(b.x - a.x, b.y - a.y).normalized();
    // Without extent in x and y there is no direction to widen across; a length in z has still
    // counted in the total.
    if (dir == Vector2::zero()) continue;
    // The left-hand normal: direction (1, 0) gives (0, 1), so minus n is the lower side of a line
    // running right.
    Vector3 n(-dir.y, dir.x, 0);
    float fa = frac(i), fb = frac(i + 1);
    // Half widths, since the quad grows to both sides: widths 1 to 0 at fraction 0.3 give 0.35.
    float wa = Mathf::LerpUnclamped(w0, w1, fa) * 0.5f, wb = Mathf::LerpUnclamped(w0, w1, fb) * 0.5f;
    Color ca = Color::Lerp(c0, c1, fa), cb = Color::Lerp(c0, c1, fb);
    RenderItem item = proto;
    item.corners = {a - n * wa, b - n * wb, b + n * wb, a + n * wa};
    item.colors = {ca, cb, cb, ca};
    out.push_back(std::move(item));
  }
}

bool Visible(const Component& c) {
  return !c.IsDestroyed() && c.enabled() && !c.gameObject()->IsDestroyed() && c.gameObject()->activeInHierarchy();
}

void CollectObject(const GameObject& go, std::vector<RenderItem>& out) {
  const Transform& t = *go.transform();
  for (const auto& comp : go.components()) {
    const Component& c = *comp;
    if (!Visible(c)) continue;
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&c)) {
      if (!sr->sprite) continue;
      RenderItem item = NewItem(RenderItem::Kind::Sprite, c, sr->sortingLayerName, sr->sortingOrder);
      // Unequal flags mean one mirroring; a flip and a half turn together cancel out.
      PlaceSprite(item, *sr->sprite, t, {}, sr->flipX != MirroredX(t), sr->flipY != MirroredY(t), sr->color);
      out.push_back(std::move(item));
    } else if (auto* sk = dynamic_cast<const SkeletonAnimation*>(&c)) {
      // A skeleton draws the one picture its skin gives for the current animation frame.
      auto sprite = sk->DrawnSpriteName().empty() ? nullptr : SpriteLibrary::Get(sk->DrawnSpriteName());
      if (!sprite) continue;
      RenderItem item = NewItem(RenderItem::Kind::Sprite, c, sk->sortingLayerName, sk->sortingOrder);
      PlaceSprite(item, *sprite, t, {}, MirroredX(t), MirroredY(t), sk->DrawnColor());
      out.push_back(std::move(item));
    } else if (auto* tm = dynamic_cast<const Tilemap*>(&c)) {
      for (const auto& [cell, tile] : tm->tiles()) {
        if (!tile || !tile->sprite) continue;
        RenderItem item = NewItem(RenderItem::Kind::Tile, c, tm->sortingLayerName, tm->sortingOrder);
        // The anchor point in local units: cell 2 with anchor 0.5 and size 1 gives 2.5. The cell's
        // z plays no part here.
        Vector2 anchor((static_cast<float>(cell.x) + tm->tileAnchor.x) * tm->cellSize.x,
                       (static_cast<float>(cell.y) + tm->tileAnchor.y) * tm->cellSize.y);
        PlaceSprite(item, *tile->sprite, t, anchor, false, false, Multiply(tm->color, tile->color));
        out.push_back(std::move(item));
      }
    } else if (auto* lr = dynamic_cast<const LineRenderer*>(&c)) {
      RenderItem proto = NewItem(RenderItem::Kind::Line, c, lr->sortingLayerName, lr->sortingOrder);
      AddPolyline(out, proto, lr->positions(), lr->startColor, lr->endColor, lr->startWidth, lr->endWidth);
    } else if (auto* tr = dynamic_cast<const TrailRenderer*>(&c)) {
      RenderItem proto = NewItem(RenderItem::Kind::Trail, c, tr->sortingLayerName, tr->sortingOrder);
      auto pts = tr->Positions();
      std::reverse(pts.begin(), pts.end());  // head first: the start colour and width sit at the object
      AddPolyline(out, proto, pts, tr->startColor, tr->endColor, tr->startWidth, tr->endWidth);
    } else if (auto* ps = dynamic_cast<const ParticleSystem*>(&c)) {
      for (const auto& p : ps->particles()) {
        RenderItem item = NewItem(RenderItem::Kind::Particle, c, ps->sortingLayerName, ps->sortingOrder);
        // Particle positions are already in world space, so the object's transform is not applied
        // and the square stays axis-aligned.
        float h = p.size * 0.5f;
        item.corners = {p.position + Vector3(-h, -h), p.position + Vector3(h, -h), p.position + Vector3(h, h),
                        p.position + Vector3(-h, h)};
        item.colors.fill(p.color);
        out.push_back(std::move(item));
      }
    }
  }
}

}  // namespace

std::vector<RenderItem> RenderList::Collect(World& world) {
  std::vector<RenderItem> out;
  for (const auto& go : world.Objects())
    if (!go->IsDestroyed() && go->activeInHierarchy()) CollectObject(*go, out);
  // Quads of one renderer compare equal, so the sort must be stable to keep tiles, segments and
  // particles in the order they were appended.
  std::stable_sort(out.begin(), out.end(), [](const RenderItem& a, const RenderItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.rendererId < b.rendererId;
  });
  return out;
}

// Without a main camera the view keeps its defaults, with hasCamera false, but the items are still
// collected.
RenderFrame RenderList::Build(World& world) {
  RenderFrame frame;
  if (Camera* cam = Camera::MainOf(world)) {
    frame.view.hasCamera = true;
    frame.view.position = cam->transform()->position();
    frame.view.orthographicSize = cam->orthographicSize;
    frame.view.aspect = cam->aspect();
    frame.view.pixelWidth = cam->pixelWidth();
    frame.view.pixelHeight = cam->pixelHeight();
    frame.view.backgroundColor = cam->backgroundColor;
  }
  frame.items = Collect(world);
  return frame;
}

}  // namespace Engine
