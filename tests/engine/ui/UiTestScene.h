#pragma once
// Small UI scenes for tests: a 1000 x 2000 pixel screen, canvases, rectangles and a component that
// records the pointer events it receives.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace MF::Test {

// Sets the screen size and builds UI objects in the current world.
class UiTestScene {
 public:
  UiTestScene() { Engine::UISystem::Current().SetScreenSize({1000, 2000}); }

  // A root overlay canvas.
  static Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }
  // A centred rectangle under parent.
  static Engine::RectTransform* MakeRect(const std::string& name, Engine::Component* parent, Engine::Vector2 position,
                                         Engine::Vector2 size) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent->transform());
    auto* rt = static_cast<Engine::RectTransform*>(go->transform());
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
  }
  // A rectangle with an image (a raycast target) under parent.
  static Engine::Image* MakeImage(const std::string& name, Engine::Component* parent, Engine::Vector2 position,
                                  Engine::Vector2 size) {
    return MakeRect(name, parent, position, size)->gameObject()->AddComponent<Engine::Image>();
  }
  // Screen point of a canvas-centred position on the 1000 x 2000 screen (scale 1).
  static Engine::Vector2 Screen(Engine::Vector2 canvasPosition) { return canvasPosition + Engine::Vector2{500, 1000}; }

  // A press, moves and a release of pointer 0 at screen points.
  static void Tap(Engine::Vector2 screen, double time = 0) {
    auto& es = Engine::EventSystem::Current();
    es.ProcessPointer(screen, true, time);
    es.ProcessPointer(screen, false, time + 0.05);
  }
  static void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4, double time = 0) {
    auto& es = Engine::EventSystem::Current();
    es.ProcessPointer(from, true, time);
    for (int i = 1; i <= steps; ++i)
      es.ProcessPointer(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps), true, time + i * 0.016);
    es.ProcessPointer(to, false, time + (steps + 1) * 0.016);
  }
};

// Writes "<object>:<event>" into a shared log for every pointer event it receives.
class EventRecorder : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
 public:
  explicit EventRecorder(std::vector<std::string>* log) : _log(log) {}
  void OnPointerDown(Engine::PointerEventData&) override { Write("Down"); }
  void OnPointerUp(Engine::PointerEventData&) override { Write("Up"); }
  void OnPointerClick(Engine::PointerEventData& e) override {
    Write("Click");
    lastClickCount = e.clickCount;
  }
  void OnBeginDrag(Engine::PointerEventData&) override { Write("BeginDrag"); }
  void OnDrag(Engine::PointerEventData& e) override {
    Write("Drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(Engine::PointerEventData&) override { Write("EndDrag"); }

  int lastClickCount = 0;
  Engine::Vector2 lastDelta;

 private:
  void Write(const char* what) { _log->push_back(name() + ":" + what); }
  std::vector<std::string>* _log;
};

// Records only presses and clicks (so drags bubble past it).
class ClickRecorder : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerClickHandler {
 public:
  explicit ClickRecorder(std::vector<std::string>* log) : _log(log) {}
  void OnPointerDown(Engine::PointerEventData&) override { _log->push_back(name() + ":Down"); }
  void OnPointerClick(Engine::PointerEventData&) override { _log->push_back(name() + ":Click"); }

 private:
  std::vector<std::string>* _log;
};

}  // namespace MF::Test
