/*
 * Flattens the UI into a list of draw items for one frame. Collect refreshes the layout first,
 * takes the sorted entries from UISystem and keeps their order, turning each into screen corners,
 * a colour and the data of its kind. Canvas pictures and text runs bring colours of their own, so
 * the alpha of the groups above is applied to them separately.
 */
#include "engine/ui/UIDrawList.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {
Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }
}  // namespace

std::vector<UIDrawItem> UIDrawList::Collect(World& world) {
  UISystem& ui = world.Service<UISystem>();
  ui.Refresh();
  std::vector<UIDrawItem> out;
  for (const auto& e : ui.CollectGraphics()) {
    const auto* rt = RectTransform::Of(e.element->transform());
    if (!rt) continue;
    const Color state = e.graphic ? e.graphic->stateTint : Color::white();
    Color color = e.graphic ? Tinted(e.graphic->color, state) : Color::white();
    color.a *= e.groupAlpha;
    // A drawable without a graphic starts from white, so here only the groups' alpha can drop it.
    if (color.a <= 0) continue;
    auto toScreen = [&](Vector2 local) { return e.canvas->WorldToScreenPoint(rt->TransformPoint(Vector3(local))); };

    UIDrawItem item;
    item.source = e.element;
    item.graphicId = e.element->GetInstanceID();
    item.canvasId = e.canvas->GetInstanceID();
    item.renderMode = e.canvas->renderCamera() ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    item.sortingLayer = SortingLayers::SortValue(e.canvas->sortingLayerName);
    // The layer is the root canvas's but the order is the sorting canvas's, matching the key in
    // UISystem::CollectGraphics.
    item.sortingOrder = e.sortingCanvas->sortingOrder;
    const Rect r = rt->rect();
    item.corners = {toScreen({r.xMin(), r.yMin()}), toScreen({r.xMax(), r.yMin()}), toScreen({r.xMax(), r.yMax()}),
                    toScreen({r.xMin(), r.yMax()})};
    item.color = color;
    item.clipped = e.clipped;
    item.clipRect = e.clipRect;

    const auto* drawable = e.graphic ? nullptr : dynamic_cast<const ICanvasDrawable*>(e.element);
    if (auto picture = drawable ? drawable->CanvasPicture() : nullptr) {
      // A picture over the whole rectangle, drawn like a plain image.
      item.kind = UIDrawItem::Kind::Image;
      item.texture = picture->texture;
      item.textureRect = picture->rect;
      const Color tint = drawable->CanvasTint();
      // CanvasTint replaces the colour set above, so the groups' alpha has to be multiplied in
      // again.
      item.color = {tint.r, tint.g, tint.b, tint.a * e.groupAlpha};
      const UIVertex ll{item.corners[0], {0, 0}}, lr{item.corners[1], {1, 0}}, ur{item.corners[2], {1, 1}},
          ul{item.corners[3], {0, 1}};
      item.triangles = {ll, lr, ur, ll, ur, ul};
    } else if (!e.graphic) {
      item.kind = UIDrawItem::Kind::Custom;
    } else if (const auto* image = dynamic_cast<const Image*>(e.graphic)) {
      item.kind = UIDrawItem::Kind::Image;
      if (image->sprite) {
        item.texture = image->sprite->texture;
        item.textureRect = image->sprite->rect;
      }
      item.imageType = image->type;
      item.fillMethod = image->fillMethod;
      item.fillAmount = image->clampedFillAmount();
      item.fillOrigin = image->fillOrigin;
      item.fillClockwise = image->fillClockwise;
      for (const auto& v : image->BuildTriangles()) item.triangles.push_back({toScreen(v.position), v.uv});
      // An image that yields no triangles has nothing to show, so no item is made.
      if (item.triangles.empty()) continue;
    } else if (const auto* text = dynamic_cast<const Text*>(e.graphic)) {
      item.kind = UIDrawItem::Kind::Text;
      item.textItems = text->Parse();
      for (auto& t : item.textItems) {
        // Parse starts from the label's plain colour, without state tint or groups' alpha, so each
        // run gets both: with a white tint, a run of alpha 0.8 under a group at 0.5 ends at 0.4.
        t.color = Tinted(t.color, state);
        t.color.a *= e.groupAlpha;
      }
      item.font = text->font;
      item.fontMaterial = text->fontMaterial;
      item.fontSize = text->fontSize;
      item.alignment = text->alignment;
      item.wordWrapping = text->wordWrapping;
      item.lineSpacing = text->lineSpacing;
      // One canvas unit along the label's x axis, measured on screen; if it spans 2 pixels, a
      // fontSize of 36 means 72 pixels.
      const Vector2 a = toScreen({0, 0}), b = toScreen({1, 0});
      item.pixelsPerUnit = (b - a).magnitude();
    } else {
      item.kind = UIDrawItem::Kind::Custom;  // a graphic kind the backend knows by itself
    }
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace Engine
