/*
 * Fills the window with a demo scene and decides whether it is wanted. ShowDemoWhenEmpty registers
 * BuildDemoScene with the SceneManager and hangs a one-time check on the Draw phase; if both the
 * render list and the UI draw list are empty, it loads the scene by name. BuildDemoScene then
 * makes the camera, the tweened sprites and a canvas with a title, a bar and a button, whose
 * DemoCounter rewrites the button's label at a click.
 */
#include "Scenes/Demo/DemoScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace MF::Scenes {

namespace {

// Counts the button's clicks on its label.
class DemoCounter : public Engine::Component {
 public:
  // The label showing the count.
  Engine::Ref<Engine::Text> label;

  // Adds one click and shows it.
  void Count() {
    ++_clicks;
    // The whole text is rebuilt, so the first click turns "Click me" into "Clicked 1", with the
    // number coloured by its tag. If the label is gone the count still rises, but nothing is
    // shown.
    if (Engine::Text* t = label.get()) t->text = "Clicked <color=#FFD21F>" + std::to_string(_clicks) + "</color>";
  }

 private:
  int _clicks = 0;
};

// A plain square sprite of the given size in world units (no texture: drawn in its colour).
std::shared_ptr<const Engine::Sprite> Square(float size) {
  // At 100 pixels to a world unit, a size of 2.4 gives a 240 x 240 rect.
  return Engine::Sprite::Create("", Engine::Rect(0, 0, 100 * size, 100 * size));
}

Engine::SpriteRenderer* MakeSquare(const std::string& name, Engine::Vector3 position, float size, Engine::Color color,
                                   const std::string& layer, int order) {
  auto* go = Engine::GameObject::Create(name);
  go->transform()->SetPosition(position);
  auto* sr = go->AddComponent<Engine::SpriteRenderer>();
  sr->sprite = Square(size);
  sr->color = color;
  sr->sortingLayerName = layer;
  sr->sortingOrder = order;
  return sr;
}

Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                Engine::Vector2 position, Engine::Vector2 size) {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
  auto* rt = static_cast<Engine::RectTransform*>(go->transform());
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(position);
  return rt;
}

Engine::Text* MakeLabel(Engine::Transform* parent, const std::string& text, float size, Engine::Color color) {
  // MakeRect sets both anchors to one point, so they are pulled apart afterwards to the parent's
  // corners; with a size delta of zero the label is then as large as its parent.
  auto* rt = MakeRect("Label", parent, {0.5f, 0.5f}, {}, {0, 0});
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  auto* label = rt->gameObject()->AddComponent<Engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  return label;
}

}  // namespace

void BuildDemoScene() {
  auto* camera = Engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition({0, 0, -10});
  camera->AddComponent<Engine::Camera>()->backgroundColor = {0.12f, 0.16f, 0.24f, 1};

  // World sprites: a spinning square behind, a bouncing one in front on the "Top" layer.
  auto* back = MakeSquare("Spinner", {0, 1, 0}, 2.4f, {0.25f, 0.55f, 0.95f, 1}, "Default", 0);
  // Beyond360 lets the tween go through the full turn, although 360 degrees is the same pose as 0.
  // That is also why the restart of a loop isn't seen, and the linear ease keeps the speed even
  // across it.
  Engine::Tweens::Rotate(back->transform(), {0, 0, 360}, 3, Engine::RotateMode::Beyond360)
      .SetEase(Engine::Ease::Linear)
      .SetLoops(-1);
  auto* front = MakeSquare("Bouncer", {-1.2f, 0, 0}, 1.0f, {0.95f, 0.35f, 0.3f, 1}, "Top", 0);
  // Yoyo runs the move backwards on every second loop, so the square swings between x -1.2 and 1.2
  // instead of jumping back.
  Engine::Tweens::Move(front->transform(), {1.2f, 0, 0}, 1.2f)
      .SetEase(Engine::Ease::InOutSine)
      .SetLoops(-1, Engine::LoopType::Yoyo);

  // A row of the game's block pictures (plain squares until the art is there).
  const char* blocks[] = {"Red", "Green", "Blue", "Yellow"};
  for (int i = 0; i < 4; ++i) {
    // The centres come out at x -1.65, -0.55, 0.55 and 1.65: a row centred on 0, with gaps of 0.1
    // between blocks one unit wide.
    auto* block = MakeSquare(std::string("Block ") + blocks[i], {-1.65f + 1.1f * static_cast<float>(i), -1.7f, 0}, 1,
                             Engine::Color::white(), "Default", 1);
    // Replaces the plain square; 128 pixels at 128 per unit keep the block one unit wide.
    block->sprite =
        Engine::Sprite::Create(std::string("Blocks/Simple_") + blocks[i] + ".png", {0, 0, 128, 128}, {0.5f, 0.5f}, 128);
  }

  // The UI: a title, a filling bar and a button counting its clicks.
  auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
  canvasObject->AddComponent<Engine::Canvas>();
  Engine::Transform* canvas = canvasObject->transform();

  auto* title = MakeRect("Title", canvas, {0.5f, 1}, {0, -90}, {500, 120});
  MakeLabel(title, "<size=56>MF</size> engine demo", 32, Engine::Color::white());

  auto* bar = MakeRect("Bar", canvas, {0.5f, 0}, {0, 230}, {400, 30});
  auto* barImage = bar->gameObject()->AddComponent<Engine::Image>();
  barImage->color = {0.3f, 0.85f, 0.45f, 1};
  barImage->type = Engine::Image::Type::Filled;
  barImage->fillMethod = Engine::Image::FillMethod::Horizontal;
  barImage->fillAmount = 0;
  Engine::Tweens::Fill(barImage, 1, 2).SetEase(Engine::Ease::Linear).SetLoops(-1);

  auto* button = MakeRect("Button", canvas, {0.5f, 0}, {0, 150}, {320, 90});
  auto* buttonImage = button->gameObject()->AddComponent<Engine::Image>();
  buttonImage->color = {0.96f, 0.96f, 0.98f, 1};
  auto* counter = button->gameObject()->AddComponent<DemoCounter>();
  counter->label = MakeLabel(button, "Click me", 34, {0.1f, 0.12f, 0.2f, 1});
  auto* b = button->gameObject()->AddComponent<Engine::Button>();
  b->targetGraphic = buttonImage;
  b->onClick.AddListener(counter, &DemoCounter::Count);
}

void ShowDemoWhenEmpty(Engine::World& world) {
  // Registered up front, because the check below loads the scene by its name.
  Engine::SceneManager::RegisterScene(kDemoSceneIndex, kDemoSceneName, &BuildDemoScene);
  // The first scene is built at the end of the first frame; by its drawing phase it is in place.
  auto hook = std::make_shared<int>(0);
  *hook = world.AddFrameHook(Engine::FramePhase::Draw, [&world, hook] {
    // The hook's id is known only once AddFrameHook has returned, so the callback reads it through
    // the shared int. Removing the hook makes the check a single one, whatever it finds.
    world.RemoveFrameHook(*hook);
    if (Engine::RenderList::Collect(world).empty() && Engine::UIDrawList::Collect(world).empty())
      Engine::SceneManager::LoadScene(kDemoSceneName);
  });
}

}  // namespace MF::Scenes
