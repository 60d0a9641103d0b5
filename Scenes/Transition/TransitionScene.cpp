#include "Scenes/Transition/TransitionScene.h"

#include <string>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/SceneLoading/LoadingBar.h"
#include "Scripts/Menus/SceneLoading/SceneLoader.h"
#include "Scripts/Utilities/Localization/LocalizedText.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace TransitionLayout;
using Engine::RectTransform;

constexpr Engine::Color kBackground = {0.1f, 0.09f, 0.14f, 1};
constexpr Engine::Color kArtTint = {0.55f, 0.55f, 0.6f, 1};
constexpr Engine::Color kTextColor = {1, 1, 1, 1};
constexpr Engine::Color kRimTint = {0.5f, 0.47f, 0.56f, 1};

// Vertical anchors: parts near an edge keep to it whatever the screen's height.
constexpr float kBottom = 0, kMiddle = 0.5f, kTop = 1;

// A rectangle at `position` from a point of its parent: the centre of its width, at height `edge`
// (0 the bottom, 1 the top). The rectangle's own pivot sits at the same height, so a top box hangs
// below the top and a bottom box stands on the bottom.
RectTransform* Box(const std::string& name, Engine::Transform* parent, Engine::Vector2 position, Engine::Vector2 size,
                   float edge = kMiddle) {
  auto* go = Engine::GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, edge};
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(position);
  return rt;
}

// A rectangle over the whole width of its parent, hanging from its top.
RectTransform* TopStrip(const std::string& name, Engine::Transform* parent, float height) {
  RectTransform* rt = Box(name, parent, {0, 0}, {0, height}, kTop);
  rt->anchorMin = {0, kTop};
  rt->anchorMax = {1, kTop};
  return rt;
}

Engine::Image* Picture(RectTransform* rt, const std::string& sprite, Engine::Color tint = {1, 1, 1, 1}) {
  auto* image = rt->gameObject()->AddComponent<Engine::Image>();
  image->sprite = sprite.empty() ? nullptr : Engine::SpriteLibrary::Get(sprite);
  image->color = tint;
  image->raycastTarget = false;
  return image;
}

// A label whose text comes from the translation tables.
Engine::Text* KeyedLabel(RectTransform* rt, const std::string& key, float size) {
  auto* text = rt->gameObject()->AddComponent<Engine::Text>();
  text->fontSize = size;
  text->color = kTextColor;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  rt->gameObject()->AddComponent<LocalizedTextMeshProUGUI>()->textName = key;
  return text;
}

Engine::Canvas* ScreenCanvas() {
  auto* go = Engine::GameObject::CreateWith<RectTransform>("LoadingCanvas");
  auto* canvas = go->AddComponent<Engine::Canvas>();
  auto* scaler = go->AddComponent<Engine::CanvasScaler>();
  scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {Width, Height};
  scaler->matchWidthOrHeight = 0.5f;
  return canvas;
}

LoadingBar* MakeBar(Engine::Transform* parent) {
  // A light rim keeps the dark, empty bar visible on the dark screen.
  Picture(
      Box("LoadingBarRim", parent, {0, BarBottom - BarRim}, {BarWidth + 2 * BarRim, BarHeight + 2 * BarRim}, kBottom),
      "UI/Panel", kRimTint);
  RectTransform* rt = Box("LoadingBar", parent, {0, BarBottom}, {BarWidth, BarHeight}, kBottom);
  auto* bar = rt->gameObject()->AddComponent<LoadingBar>();
  bar->Content = Picture(rt, "UI/Bar");
  Engine::Image* fill = Picture(Box("Fill", rt, {0, 0}, {BarWidth, BarHeight}), "UI/BarFill_Green");
  fill->type = Engine::Image::Type::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->fillOrigin = static_cast<int>(Engine::Image::OriginHorizontal::Left);
  fill->fillAmount = 0;
  bar->AddContentBg = fill;
  return bar;
}

}  // namespace

SceneLoader* BuildLoadingScreen() {
  auto* camera = Engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Engine::Camera>()->backgroundColor = kBackground;
  auto* loader = Engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
  Engine::Transform* screen = ScreenCanvas()->transform();
  loader->LoadingText =
      KeyedLabel(Box("LoadingText", screen, {0, LoadingTextBottom}, {BarWidth, LoadingTextSize * 1.6f}, kBottom),
                 "loadingText", LoadingTextSize);
  loader->Bar = MakeBar(screen);
  return loader;
}

void BuildTransitionScene() {
  Engine::GameObject::Create("Configs")->AddComponent<Configs>();
  SceneLoader* loader = BuildLoadingScreen();
  Engine::Transform* screen = loader->Bar->transform()->parent();

  // The background and the tips wait inactive until the loader shows them, behind the bar.
  RectTransform* background = Box("Background", screen, {0, 0}, {0, 0});
  background->anchorMin = {0, 0};
  background->anchorMax = {1, 1};
  background->SetAsFirstSibling();
  Picture(background, "", kBackground);
  Picture(TopStrip("Art", background, ArtHeight), "Arena/Bg_0", kArtTint);
  Picture(Box("TipPanel", background, {0, TipY}, {TipWidth, TipHeight}), "UI/PanelDark");
  background->gameObject()->SetActive(false);
  loader->Background = background->gameObject();

  for (const char* key : TipKeys) {
    RectTransform* tip = Box(std::string("Tip_") + key, screen, {0, TipY}, {TipWidth - 80, TipHeight - 60});
    KeyedLabel(tip, key, TipTextSize);
    tip->gameObject()->SetActive(false);
    loader->Tutorials.emplace_back(tip->gameObject());
  }
}

}  // namespace MF::Scenes
