#pragma once
// The world's UI bookkeeping (World::Service<UISystem>()): the screen size of overlay canvases,
// the canvases, and the refresh that places root canvases over the screen, runs layout groups and
// content-size fitters and reconciles rect transform positions. The refresh runs after Update,
// after the tweens, after LateUpdate and before drawing, and before every pointer event.
//
// It also lists the graphics of every active canvas back to front, the order drawing uses and
// pointer hits use in reverse: canvases by stacking (camera-space canvases under overlay ones;
// then sorting layer, sorting order and first appearance), elements by depth-first sibling order.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace Engine {

class Canvas;
class Component;
class Graphic;
class Transform;
class World;

class UISystem {
 public:
  explicit UISystem(World& world);
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  // The UI of the current world.
  static UISystem& Current();

  // The size in pixels of the screen overlay canvases cover: the size set, else the main
  // camera's pixel size, else a 1080 x 1920 portrait.
  Vector2 ScreenSize() const;
  // Fixes the screen size (the window backend calls it on resize); zero follows the camera again.
  void SetScreenSize(Vector2 size) { _screenSize = size; }

  // Makes a canvas known (canvases do it when enabled).
  void Register(Canvas* canvas);
  // Every active, enabled root canvas, in the order they became known.
  std::vector<Canvas*> RootCanvases();
  // Places the root canvases, runs layout and reconciles positions.
  void Refresh();

  // One visible graphic with what its surroundings add.
  struct GraphicEntry {
    // The graphic, or nullptr for another drawn component (see CanvasDrawable.h).
    Graphic* graphic = nullptr;
    Component* element = nullptr;
    // The root canvas (its screen mapping) and the canvas it is stacked with.
    Canvas* canvas = nullptr;
    Canvas* sortingCanvas = nullptr;
    // Alpha of the canvas groups around it, and whether they let hits through to it.
    float groupAlpha = 1;
    bool blocksRaycasts = true;
    // The screen rectangle the masks around it clip it to.
    bool clipped = false;
    Rect clipRect;
  };
  // Every active, enabled graphic (and drawn component) of every active canvas, back to front.
  std::vector<GraphicEntry> CollectGraphics();

 private:
  struct Group;
  // The main camera's pixel size, else the portrait default.
  Vector2 CameraScreenSize() const;
  void Walk(Transform* t, Canvas* root, size_t group, bool clipped, Rect clip, std::vector<Group>& groups);

  World& _world;
  std::vector<Ref<Canvas>> _canvases;
  Vector2 _screenSize;
  std::vector<int> _hooks;
  bool _refreshing = false;
  // The camera's screen size, looked up once per refresh: nothing a refresh runs (placement, layout,
  // reconciling positions) creates, destroys, activates or re-tags objects or resizes cameras.
  mutable std::optional<Vector2> _passScreenSize;
};

}  // namespace Engine
