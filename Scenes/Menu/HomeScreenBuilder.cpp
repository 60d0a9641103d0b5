#include <algorithm>
#include <cmath>
#include <string>

#include "Scenes/Menu/MenuScreenBody.h"
#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Menus/Chests/Chest.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Home/HomeMenuController.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

using namespace MenuWidgets;

namespace {

constexpr float kBottomBarHeight = 216;
// The play button and the chests above it share the body between the bar and the header: the
// button at the foot, the chests as tall as the rest allows, with even gaps around them.
constexpr float kGap = 80;
constexpr Engine::Vector2 kPlaySize = {720, 240};
constexpr float kPlayY = kBottomBarHeight + kGap + kPlaySize.y / 2;
constexpr float kChestWidth = 460, kChestLeast = 500, kChestMost = 900;
constexpr float kChestX = 250;
constexpr float kChestPicture = 380;
// The foot of a chest card that holds its counter.
constexpr float kCounterRoom = 220;

// The chest cards' height: what the body leaves above the play button.
float ChestHeight() {
  const float room = ScreenBodyHeight() - kPlaySize.y - 3 * kGap;
  return std::clamp(room, kChestLeast, kChestMost);
}
constexpr float kCounterTextSize = 56;
constexpr Engine::Color kCardTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kBarTint = {0.1f, 0.1f, 0.14f, 1};
constexpr Engine::Color kRestingTint = {0.55f, 0.55f, 0.6f, 1};

// A ready chest bobs and shows in full colour; a resting one sits still, dimmed.
class ChestMotion : public Engine::Component {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Image> picture;

  // Sets scale and colour in both states, so a chest that leaves Ready in mid swing returns to
  // size 1 at once. The sine keeps the scale between 0.94 and 1.06, and a swing takes about 1.2
  // seconds.
  void Update() override {
    if (!animator || !picture) return;
    const bool ready = animator->IsInState("Ready");
    const float pulse = ready ? 1 + 0.06f * std::sin(animator->stateTime() * 5.2f) : 1;
    picture->transform()->localScale = {pulse, pulse, 1};
    picture->color = ready ? Engine::Color{1, 1, 1, 1} : kRestingTint;
  }
};

// One chest card: the chest picture as its button, and under it the counter.
Chest* BuildChest(const std::string& name, Engine::RectTransform* screen, float x, ChestType type) {
  const float height = ChestHeight();
  const float y = kPlayY + kPlaySize.y / 2 + kGap + height / 2;
  auto* card = At(name, screen, {0.5f, 0}, {x, y}, {kChestWidth, height});
  Picture(card, "UI/Panel", kCardTint);
  auto* chest = card->gameObject()->AddComponent<Chest>();
  chest->_type = type;
  // The chest stands in the middle of the room above its counter.
  auto* button = At("Button", card, {0.5f, 0.5f}, {0, kCounterRoom / 2}, {kChestPicture, kChestPicture});
  chest->_button = MakeButton(button, "", [chest] { chest->ChestClicked(); });
  chest->_button->targetGraphic->color = {0, 0, 0, 0};
  auto* picture = Picture(Fill("Picture", button), type == ChestType::Star ? "Chests/Star" : "Chests/Zombie");
  chest->_button->targetGraphic = picture;
  auto* animator = card->gameObject()->AddComponent<Engine::Animator>();
  animator->LoadController("Chest");
  chest->_animator = animator;
  auto* motion = card->gameObject()->AddComponent<ChestMotion>();
  motion->animator = animator;
  motion->picture = picture;

  if (type == ChestType::Star) {
    // The count sits under the bar, not on it, so it reads whatever the fill.
    auto* bar = At("StarBar", card, {0.5f, 0}, {20, 150}, {kChestWidth - 120, 44});
    Picture(bar, "UI/Bar", kBarTint);
    Engine::Image* fill = Picture(Fill("Fill", bar, 5), "UI/BarFill_Yellow");
    fill->type = Engine::Image::Type::Filled;
    fill->fillMethod = Engine::Image::FillMethod::Horizontal;
    chest->_starFillImage = fill;
    Picture(At("Star", bar, {0, 0.5f}, {-20, 0}, {88, 88}), "Icons/Star");
    chest->_starCountText = Label(At("Count", card, {0.5f, 0}, {0, 70}, {kChestWidth - 30, 80}), kCounterTextSize);
  } else {
    // Room for two lines: "Reach level 10" takes two in Spanish, Russian and Turkish.
    chest->_levelText = Label(At("Level", card, {0.5f, 0}, {0, 100}, {kChestWidth - 30, 120}), 44);
  }
  return chest;
}

}  // namespace

// The home screen: the two chests above the play button with the level to play.
void BuildHomeScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu& registry) {
  auto* play = At("PlayButton", screen, {0.5f, 0}, {0, kPlayY}, kPlaySize);
  MakeButton(play, "UI/Button_Green", [&menu] { menu.PlayClicked(); });
  menu._playButtonText = Label(Fill("Text", play), 88);
  auto* home = screen->gameObject()->AddComponent<HomeMenuController>();
  home->_zombieChest = BuildChest("ZombieChest", screen, -kChestX, ChestType::Zombie);
  home->_starChest = BuildChest("StarChest", screen, kChestX, ChestType::Star);
  registry._homeMenuController = home;
}

}  // namespace MF::Scenes
