/*
 * Keeps the layout of the canvases current and lists their graphics in drawing order. Frame hooks
 * run Refresh in four phases; it scales, places, lays out and syncs each active root canvas.
 * CollectGraphics walks each root depth first, gathering entries into one group for each root and
 * each nested canvas with overrideSorting, then sorts the groups and joins them. It does not
 * refresh, so a caller that needs current rectangles calls Refresh first.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

struct UISystem::Group {
  Canvas* sortingCanvas;
  size_t encounter;
  std::vector<GraphicEntry> entries;
};

namespace {

// Reconciling positions changes no rectangle, so each one is computed once, top down, and handed to
// the children instead of every element recomputing the whole chain above it.
void SyncTree(Transform* t, const Rect& parentRect) {
  Rect own;
  if (auto* rt = RectTransform::Of(t)) {
    rt->SyncPositionIn(parentRect);
    own = rt->RectIn(parentRect);
  }
  for (Transform* c : t->children()) SyncTree(c, own);
}

void SyncTree(Transform* t) {
  const RectTransform* rt = RectTransform::Of(t);
  SyncTree(t, rt ? rt->ParentRect() : Rect{});
}

Rect ScreenBounds(const RectTransform* rt, const Canvas* root) {
  const auto corners = rt->GetWorldCorners();
  // All four corners count, since a rotated element may have its extremes at any of them; the
  // result is the upright box around it.
  Vector2 lo = root->WorldToScreenPoint(corners[0]), hi = lo;
  for (const auto& c : corners) {
    const Vector2 s = root->WorldToScreenPoint(c);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that lie apart give zero size, not a negative one: x 0..10 and 20..30 give x0 = 20,
  // x1 = 10 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

UISystem::UISystem(World& world) : _world(world) {
  // Pointer input reaches the UI as soon as there is UI.
  _world.Service<EventSystem>();
  // The tween manager's hook must come first so that the refresh of the Tweens phase follows the
  // tweens and LateUpdate sees tweened elements where they are.
  _world.Service<TweenManager>();
  for (FramePhase phase : {FramePhase::Update, FramePhase::Tweens, FramePhase::LateUpdate, FramePhase::Draw})
    _hooks.push_back(_world.AddFrameHook(phase, [this] { Refresh(); }));
}

UISystem::~UISystem() {
  // The hooks capture this, so they must not outlive the system.
  for (int id : _hooks) _world.RemoveFrameHook(id);
}

UISystem& UISystem::Current() { return World::Current().Service<UISystem>(); }

Vector2 UISystem::ScreenSize() const {
  if (_screenSize.x > 0 && _screenSize.y > 0) return _screenSize;
  if (!_refreshing) return CameraScreenSize();
  // Looked up once per pass, so that its canvases are laid out for the same size; Refresh clears
  // it at the start.
  if (!_passScreenSize) _passScreenSize = CameraScreenSize();
  return *_passScreenSize;
}

Vector2 UISystem::CameraScreenSize() const {
  if (Camera* cam = Camera::MainOf(_world))
    return {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
  return {1080, 1920};
}

void UISystem::Register(Canvas* canvas) {
  std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
  for (const auto& c : _canvases)
    if (c.get() == canvas) return;
  _canvases.emplace_back(canvas);
}

std::vector<Canvas*> UISystem::RootCanvases() {
  std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (const auto& ref : _canvases) {
    Canvas* c = ref.get();
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  }
  return out;
}

void UISystem::Refresh() {
  // A Refresh reached from inside a pass returns at once instead of recursing.
  if (_refreshing) return;
  _refreshing = true;
  _passScreenSize.reset();
  for (Canvas* c : RootCanvases()) {
    if (auto* scaler = c->GetComponent<CanvasScaler>()) scaler->Apply();
    c->UpdatePlacement();
    LayoutGroup::RunLayout(c->transform());
    // Last, so that positions follow the rectangles that layout has just set.
    SyncTree(c->transform());
  }
  _refreshing = false;
}

std::vector<UISystem::GraphicEntry> UISystem::CollectGraphics() {
  std::vector<Group> groups;
  for (Canvas* c : RootCanvases()) {
    groups.push_back({c, groups.size(), {}});
    Walk(c->transform(), c, groups.size() - 1, false, {}, groups);
  }
  auto key = [](const Group& g) {
    const Canvas* root = g.sortingCanvas->rootCanvas();
    const bool overlay = root->renderCamera() == nullptr;
    const int layer = overlay ? 0 : SortingLayers::SortValue(root->sortingLayerName);
    // Camera canvases sort before overlay ones whatever their order: (0, layer, 100, n) comes
    // before (1, 0, 0, n). A nested canvas with overrideSorting keeps its root's layer but
    // competes with its own order, and encounter settles ties.
    return std::make_tuple(overlay ? 1 : 0, layer, g.sortingCanvas->sortingOrder, g.encounter);
  };
  std::stable_sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) { return key(a) < key(b); });
  std::vector<GraphicEntry> out;
  for (auto& g : groups)
    for (auto& e : g.entries) out.push_back(e);
  return out;
}

// The group is passed as an index because a nested canvas may grow the vector and move its
// elements. Group and clip are passed by value, so a change made for one subtree does not reach
// its siblings.
void UISystem::Walk(Transform* t, Canvas* root, size_t group, bool clipped, Rect clip, std::vector<Group>& groups) {
  GameObject* go = t->gameObject();
  // activeSelf is enough: an inactive parent ends the walk before its children, and the roots are
  // already active in the hierarchy.
  if (!go->activeSelf() || go->IsDestroyed()) return;
  if (t != root->transform()) {
    for (auto* c : go->GetComponents<Canvas>()) {
      if (!c->enabled()) return;  // a switched-off canvas hides its tree
      if (c->overrideSorting) {
        groups.push_back({c, groups.size(), {}});
        group = groups.size() - 1;
      }
    }
  }
  auto* rt = RectTransform::Of(t);
  if (rt) {
    for (auto* m : go->GetComponents<RectMask2D>()) {
      if (!m->enabled()) continue;
      const Rect r = ScreenBounds(rt, root);
      // Nested masks can only narrow the clip. It is set before the components are entered, so a
      // mask also clips graphics on its own object.
      clip = clipped ? Intersect(clip, r) : r;
      clipped = true;
      break;
    }
    for (const auto& c : go->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if ((!g && !dynamic_cast<ICanvasDrawable*>(c.get())) || c->IsDestroyed() || !c->enabled()) continue;
      const CanvasGroup::State s = CanvasGroup::EffectiveState(t);
      groups[group].entries.push_back(
          {g, c.get(), root, groups[group].sortingCanvas, s.alpha, s.blocksRaycasts, clipped, clip});
    }
  }
  // Children may be reordered by a callback elsewhere; walk a copy.
  const std::vector<Transform*> children = t->children();
  // Children follow the object's own components, so within a group they are drawn over their
  // parent.
  for (Transform* c : children) Walk(c, root, group, clipped, clip, groups);
}

}  // namespace Engine
