#include "Scenes/Game/HudBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Scenes/Common/PortraitCanvas.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/Goal.h"
#include "Scripts/Game/UI/HudManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using namespace HudLayout;
using SpriteList = std::vector<std::shared_ptr<const Engine::Sprite>>;

// Shared by the moves and the boss warning. HudWarningPulse looks for a state called "Enter" in
// it, so renaming that state would leave both warnings invisible.
constexpr const char* kWarningController = "HudWarning";
constexpr Engine::Color kPanelTint = {0.08f, 0.09f, 0.13f, 0.88f};
constexpr Engine::Color kTextColor = {1, 1, 1, 1};
// Counts on the light intro panel.
constexpr Engine::Color kDarkTextColor = {0.16f, 0.11f, 0.08f, 1};
constexpr Engine::Color kWarningTint = {0.95f, 0.25f, 0.2f, 1};

// Shows a warning picture while its animator plays "Enter": it swells in and fades out again,
// and is invisible at rest.
class HudWarningPulse : public Engine::Component {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Image> image;

  // Derives alpha and scale afresh from the animator's progress and keeps no state of its own, so
  // a replayed "Enter" simply starts the pulse over.
  void Update() override {
    if (!animator || !image) return;
    const bool playing = animator->IsInState("Enter");
    // Clamped because progress past 1 would push the sine below zero and let the picture grow on.
    const float t = playing ? std::clamp(animator->normalizedTime(), 0.0f, 1.0f) : 0;
    // Half a sine wave: alpha is 0 at t = 0, 1 at t = 0.5 and about 0 again at t = 1. Only alpha
    // is written, so the tint's colour stays.
    image->color.a = playing ? std::sin(t * 3.14159265f) : 0;
    // Grows from 0.8 through 1.0 at the brightest moment to 1.2 at the end; at rest the scale
    // returns to 1.
    image->transform()->localScale = Engine::Vector3::one() * (playing ? 0.8f + 0.4f * t : 1.0f);
  }
};

// Creates a child object with a RectTransform and places it. Where anchorMin equals anchorMax,
// `size` is the real size; where they differ, `size` is added to the stretch between them, so a
// negative value shrinks the rect.
Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size,
                            Engine::Vector2 pivot = {0.5f, 0.5f}) {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
  // The cast holds because the object was created with a RectTransform as its transform.
  auto* rt = static_cast<Engine::RectTransform*>(go->transform());
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->sizeDelta = size;
  // Position is measured from the anchors and the pivot, so it is set after them.
  rt->SetAnchoredPosition(position);
  return rt;
}

// A rect that fills its parent, inset by `inset` on every side.
Engine::RectTransform* Fill(const std::string& name, Engine::Transform* parent, float inset = 0) {
  // The anchors sit on the parent's corners, so the size is a difference: an inset of 4 gives -8
  // on each axis, 4 for each side.
  return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
}

// Adds an image to an existing rect. It takes no touches by default; a picture that should block
// them has to switch raycastTarget on afterwards, as the intro's dim does.
Engine::Image* Picture(Engine::RectTransform* rt, const std::string& sprite, Engine::Color tint = {1, 1, 1, 1}) {
  auto* image = rt->gameObject()->AddComponent<Engine::Image>();
  image->sprite = Engine::SpriteLibrary::Get(sprite);
  image->color = tint;
  image->raycastTarget = false;
  return image;
}

// Adds a text in the default white that ignores touches; callers that need another colour
// overwrite it on the returned text.
Engine::Text* Label(Engine::RectTransform* rt, float size, Engine::TextAnchor alignment) {
  auto* text = rt->gameObject()->AddComponent<Engine::Text>();
  text->fontSize = size;
  text->color = kTextColor;
  text->alignment = alignment;
  text->raycastTarget = false;
  return text;
}

// A warning picture with its animator and the pulse that shows it.
Engine::Animator* Warning(Engine::RectTransform* rt, const std::string& sprite, Engine::Color tint) {
  Engine::Image* image = Picture(rt, sprite, tint);
  // Hidden from the start, before the pulse has had its first update. This replaces whatever alpha
  // the tint carried.
  image->color.a = 0;
  auto* animator = rt->gameObject()->AddComponent<Engine::Animator>();
  animator->LoadController(kWarningController);
  auto* pulse = rt->gameObject()->AddComponent<HudWarningPulse>();
  pulse->animator = animator;
  pulse->image = image;
  return animator;
}

// Lays its children out in one row, centred, `pitch` apart. Goal icons are instantiated from
// templates, whose roots are plain transforms that a layout group does not place.
class IconRow : public Engine::Component {
 public:
  float pitch = 160;

  void LateUpdate() override {
    std::vector<Engine::Transform*> shown;
    for (Engine::Transform* child : transform()->children())
      if (child->gameObject()->activeSelf()) shown.push_back(child);
    // A row longer than its rect is scaled down to fit, so that many goals never run into the
    // moves counter or the balances beside them.
    const float width = static_cast<Engine::RectTransform*>(transform())->rect().width;
    const float needed = pitch * static_cast<float>(shown.size());
    const float scale = width > 0 && needed > width ? width / needed : 1;
    const float step = pitch * scale;
    const float first = -step * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i) {
      shown[i]->localPosition = {first + step * static_cast<float>(i), 0, 0};
      shown[i]->localScale = {scale, scale, 1};
    }
  }
};

// Stretched over the parent so that children anchored to its edges land on the edges of the screen
// area.
Engine::GameObject* MakeRoot(const std::string& name, Engine::Transform* parent) {
  return Fill(name, parent)->gameObject();
}

}  // namespace

Engine::Transform* Row(Engine::RectTransform* rt, float pitch) {
  rt->gameObject()->AddComponent<IconRow>()->pitch = pitch;
  return rt;
}

// One goal icon around its root: the picture, its count below, a check mark over its lower
// corner, a burst of particles.
Engine::Template GoalIconTemplate(const std::string& name, float size, Engine::Color countColour) {
  // Size and colour are captured by value, so the builder does not depend on this call's arguments
  // still existing when it runs.
  return Engine::Template(name, [size, countColour](Engine::GameObject& root) {
    auto* goal = root.AddComponent<Goal>();
    auto at = [&root](const std::string& part, Engine::Vector2 position, Engine::Vector2 extent) {
      return Rect(part, root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, position, extent);
    };
    // Raised by half the count's height so that picture and count together are centred on the
    // root. At size 144 the picture spans -44 to 100 and the count -100 to -44, 200 in all.
    goal->_icon = Picture(at("Icon", {0, CountTextSize / 2}, {size, size}), "");
    goal->_text =
        Label(at("Count", {0, -size / 2}, {size + 40, CountTextSize}), CountTextSize, Engine::TextAnchor::MiddleCenter);
    goal->_text->color = countColour;
    // At size 144 the centre is (44, -44), on the picture's lower edge and 28 in from its right
    // side.
    auto* check = at("Check", {size / 2 - 28, -size / 2 + 28}, {72, 72});
    Picture(check, "Icons/Check");
    check->gameObject()->SetActive(false);
    goal->_checkmark = check->gameObject();
    goal->_completeAnim = Engine::GameObject::Create("Burst", root.transform())->AddComponent<Engine::ParticleSystem>();
  });
}

void WireHudSprites(References& registry) {
  auto list = [](std::initializer_list<const char*> names) {
    SpriteList out;
    for (const char* n : names) out.push_back(Engine::SpriteLibrary::Get(n));
    return out;
  };
  registry.SetBlockSprites(list({"Blocks/Simple_Red", "Blocks/Simple_Green", "Blocks/Simple_Blue",
                                 "Blocks/Simple_Yellow", "Blocks/Simple_Purple"}));
  registry.SetComboSprites(
      list({"Blocks/Rocket_Horizontal", "Blocks/Rocket_Vertical", "Blocks/Rocket_Bilinear", "Blocks/Magnet_Red",
            "Blocks/Magnet_Green", "Blocks/Magnet_Blue", "Blocks/Magnet_Yellow", "Blocks/Magnet_Purple"}));
  registry.SetStoneSprites(list({"Blocks/Stone_Full", "Blocks/Stone_DamagedLittle", "Blocks/Stone_DamagedMore"}));
  registry.SetWhiteRockSprites(list({"Blocks/WhiteRock_Full", "Blocks/WhiteRock_Damaged"}));
  registry.SetObstacleSprites(list({"Obstacles/Bubble", "Obstacles/Grass", "Obstacles/Ice", "Obstacles/Chain"}));
  registry.SetCollectableSprites(
      list({"Blocks/Collectible_Steak", "Blocks/Collectible_Wheat", "Blocks/Collectible_Cheese",
            "Blocks/Collectible_Donut", "Blocks/Collectible_Apple", "Blocks/Collectible_Whistle",
            "Blocks/Collectible_FirstAid", "Blocks/Collectible_Pill"}));
  // The goal icons of the test levels' pieces: mini rocket, converter, empty cell, branch, canon.
  registry.SetTestItemSprites(list({"Blocks/MiniRocket_Red_Horizontal", "Blocks/Converter_Yellow", "Board/Slot_Empty",
                                    "Obstacles/Branch_All", "Blocks/Canon_Vertical"}));
  registry.SetSkullSprite(Engine::SpriteLibrary::Get("Icons/Skull"));
  registry.SetSlimeSprite(Engine::SpriteLibrary::Get("Blocks/Slime"));
  registry.SetTeddyBearSprite(Engine::SpriteLibrary::Get("Blocks/TeddyBear_Open"));
  registry.SetFishTotemIcon(Engine::SpriteLibrary::Get("Obstacles/Totem_Fish1"));
  registry.SetGridBgSprites(list(
      {"Board/GridBg_0", "Board/GridBg_1", "Board/GridBg_2", "Board/GridBg_3", "Board/GridBg_4", "Board/GridBg_5"}));
}

HudManager* BuildHud(References* registry, Engine::Camera* camera) {
  // The board background, behind the board when drawn in the camera's space.
  Engine::Canvas* back = MakePortraitCanvas("BoardBackCanvas", -100);
  if (camera) {
    back->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    back->worldCamera = camera;
    back->planeDistance = 20;
  }
  auto* gridBg = Picture(
      Rect("GridBg", back->transform(), {0.5f, 0}, {0.5f, 0}, {0, BoardBottom + BoardSize / 2}, {BoardSize, BoardSize}),
      "Board/GridBg_0");

  Engine::Canvas* canvas = MakePortraitCanvas("HudCanvas", 10);
  Engine::Transform* root = canvas->transform();
  auto* hud = MakeRoot("Hud", root)->AddComponent<HudManager>();
  hud->_mapConf = Configuration::ConfigurationAssets::Shared().Map;
  hud->_gridBg = gridBg;

  // The bar: moves on the left, goals and score in the middle, balances on the right.
  auto* bar =
      Rect("HudBar", hud->transform(), {0, 1}, {1, 1}, {0, -SafeMargin}, {-2 * SafeMargin, BarHeight}, {0.5f, 1});
  Picture(bar, "UI/PanelDark", kPanelTint);

  auto* moves = Rect("Moves", bar, {0, 0.5f}, {0, 0.5f}, {24, 0}, {230, 260}, {0, 0.5f});
  hud->_last5MovesAnim =
      Warning(Rect("MovesWarning", moves, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {220, 220}), "UI/Circle", kWarningTint);
  hud->_remainingMovesText = Label(Fill("MovesText", moves), LabelTextSize, Engine::TextAnchor::MiddleCenter);

  // Icon roots stand on the row's pivot, so the pivot is its centre.
  const float goalsHeight = GoalIconSize + CountTextSize;
  // The goals take the bar's middle, between the moves and the balances.
  auto* goals = Rect("Goals", bar, {0.5f, 1}, {0.5f, 1}, {0, -24 - goalsHeight / 2}, {470, goalsHeight});
  hud->_goalParent = Row(goals, GoalIconSize + 24);
  hud->_goalTemplate = GoalIconTemplate("Hud/Goal", GoalIconSize, kTextColor);

  auto* score = Rect("ScoreBar", bar, {0.5f, 0}, {0.5f, 0}, {0, 56}, {540, 40});
  Picture(score, "UI/Bar");
  auto* fill = Picture(Fill("Fill", score, 4), "UI/BarFill_Yellow");
  fill->type = Engine::Image::Type::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  hud->_scoreBarFill = fill;
  const float marks[] = {HudManager::OneStarRatio, HudManager::TwoStarRatio, HudManager::ThreeStarRatio};
  for (size_t i = 0; i < 3; ++i) {
    auto* mark = Rect("StarMark" + std::to_string(i + 1), score, {marks[i], 0.5f}, {marks[i], 0.5f}, {0, 0}, {80, 80});
    Picture(mark, "Icons/StarEmpty");
    auto* star = Fill("Star", mark);
    Picture(star, "Icons/Star");
    star->gameObject()->SetActive(false);
    hud->_stars[i] = star->gameObject();
  }

  auto* balances = Rect("Balances", bar, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {230, 220}, {1, 0.5f});
  auto balance = [&](const char* name, const char* icon, float y) {
    auto* row = Rect(name, balances, {0, 0.5f}, {1, 0.5f}, {0, y}, {0, 96});
    Picture(Rect("Icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0}, {80, 80}, {0, 0.5f}), icon);
    return Label(Rect("Amount", row, {0, 0}, {1, 1}, {46, 0}, {-92, 0}), CountTextSize,
                 Engine::TextAnchor::MiddleRight);
  };
  hud->_bulletText = balance("Bullets", "Icons/Bullet", 52);
  hud->_antidoteText = balance("Antidotes", "Icons/Antidote", -52);

  // The boss warning over the arena.
  hud->_bossAnim = Warning(Rect("BossWarning", hud->transform(), {0.5f, 1}, {0.5f, 1}, {0, -720}, {320, 320}),
                           "Icons/Boss", {1, 1, 1, 1});

  // The goal intro: the screen dims and a panel with the goals slides across.
  Engine::GameObject* intro = MakeRoot("GoalIntro", hud->transform());
  auto* dim = Picture(Fill("Dim", intro->transform()), "UI/White", {0, 0, 0, 0});
  dim->raycastTarget = true;  // the board under the intro takes no touches
  hud->_initialGoalBlackBg = dim;
  auto* panel = Rect("Panel", intro->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, 420});
  Picture(panel, "UI/Panel");
  hud->_initialGoalBg = panel;
  auto* introGoals = Fill("Goals", panel, 40);
  hud->_initialGoalParent = Row(introGoals, 180 + 40);
  hud->_initialGoalTemplate = GoalIconTemplate("Hud/IntroGoal", 180, kDarkTextColor);
  hud->_initialGoals = intro;
  intro->SetActive(false);

  if (registry) registry->SetHudManager(hud);
  return hud;
}

}  // namespace MF::Scenes
