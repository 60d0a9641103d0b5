#include <functional>
#include <string>
#include <utility>

#include "Scenes/Menu/MenuScreens.h"
#include "Scenes/Menu/MenuWidgets.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Menus/Common/ReferencesMenu.h"
#include "Scripts/Menus/Hero/HeroMenuController.h"
#include "Scripts/Menus/Hero/MenuHero.h"
#include "Scripts/Menus/MainMenu/MainMenuController.h"
#include "Scripts/Menus/MainMenu/MenuSwipeScrollHelper.h"
#include "Scripts/Menus/ScrollSnap/ScrollItem.h"
#include "Scripts/Menus/ScrollSnap/ScrollSnap.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

using namespace MenuWidgets;

namespace {

// The carousel: items 520 apart in a band across the screen, the middle one at full size. The
// arrows stand in the gaps between the middle card and its neighbours, over neither.
constexpr float kCarouselY = 290;
constexpr Engine::Vector2 kCarouselSize = {Width, 660};
constexpr Engine::Vector2 kItemSize = {440, 600};
constexpr float kItemDistance = 520;
constexpr float kArrowSize = 144;
constexpr float kArrowX = kItemSize.x / 2 + kArrowSize / 2;
// The stats panel under the carousel.
constexpr float kPanelY = -350;
constexpr Engine::Vector2 kPanelSize = {Width - 2 * SafeMargin, 580};
// Base of the stat rows: icon, value and gain are offset from it by -230, -40 and 190.
constexpr float kRowX = -170;
constexpr float kNameY = 205;
constexpr float kHealthY = 95;
constexpr float kAttackY = -5;
// With a height of 160 the buttons reach from -250 to -90, which leaves 40 above the panel's lower
// edge at -290.
constexpr float kButtonY = -170;
constexpr Engine::Vector2 kButtonSize = {440, 160};

constexpr Engine::Color kPanelTint = {0.2f, 0.22f, 0.31f, 1};
constexpr Engine::Color kCardTint = {0.3f, 0.33f, 0.45f, 1};
constexpr Engine::Color kLockedCardTint = {0.16f, 0.17f, 0.22f, 1};
constexpr Engine::Color kLockedShade = {0.08f, 0.08f, 0.11f, 0.65f};
constexpr Engine::Color kGainColour = {0.55f, 0.95f, 0.45f, 1};
constexpr Engine::Color kSmallItemColour = {0.55f, 0.57f, 0.65f, 1};
constexpr Engine::Color kGlow = {1, 0.85f, 0.3f, 0.8f};

using Localization::Upper;

// Tells the strip's swipe helper that the carousel was pressed, so a drag on it does not also
// slide the menu to the next screen.
class ScrollPressNotifier : public Engine::Component, public Engine::IPointerDownHandler {
 public:
  Engine::Ref<MenuSwipeScrollHelper> _helper;
  // Handles just the press and leaves the dragging to the ScrollRect on the same object. The press
  // comes before the drag, so the helper knows of it in time.
  void OnPointerDown(Engine::PointerEventData&) override {
    if (_helper) _helper->OnPointerClicked();
  }
};

// A hero the player has not reached yet: its card dimmed, under a lock.
class LockedHeroCard : public Engine::Component {
 public:
  int _heroIndex = 0;
  Engine::Ref<Engine::Image> _card;
  Engine::Ref<Engine::GameObject> _lock, _shade;
  void LateUpdate() override {
    const auto config = Configs::HeroConfiguration();
    Save::SaveGame* save = Save::SaveGame::Instance();
    if (!config || !save || static_cast<std::size_t>(_heroIndex) >= config->Heroes.size()) return;
    const bool locked = save->GameData().LevelID < config->Heroes[static_cast<std::size_t>(_heroIndex)].UnlockLevel;
    if (_card) _card->color = locked ? kLockedCardTint : kCardTint;
    for (const auto& object : {_lock, _shade})
      if (object && object->activeSelf() != locked) object->SetActive(locked);
  }
};

Engine::Button* PriceButton(Engine::RectTransform* rect, const std::string& sprite, std::function<void()> onClick) {
  Engine::Button* button = MakeButton(rect, sprite, std::move(onClick));
  GreyWhenUnavailable(button);
  return button;
}

// One hero's card: the figure in the skin of its level, on a card that fades with the carousel.
Engine::Template HeroItem(int heroIndex) {
  return Engine::Template("Menu/Hero" + std::to_string(heroIndex), [heroIndex](Engine::GameObject& root) {
    auto* rect = static_cast<Engine::RectTransform*>(root.transform());
    rect->sizeDelta = kItemSize;
    auto* item = root.AddComponent<UI::ScrollItem>();
    // The card keeps its calm colour; the figure on it fades with the carousel.
    Engine::Image* card = Picture(Fill("Card", rect), "UI/Card", kCardTint);
    auto* figureRect = At("Figure", rect, {0.5f, 0.5f}, {0, 10}, {420, 420});
    auto* skeleton = figureRect->gameObject()->AddComponent<Engine::SkeletonGraphic>();
    skeleton->skeletonDataName = "Hero_" + std::to_string(heroIndex);
    item->_spineAnims.emplace_back(skeleton);
    auto* spine = figureRect->gameObject()->AddComponent<SpineController>();
    root.AddComponent<MenuHero>()->_spine = spine;
    // Drawn over the figure, so a locked hero reads as such at a glance: the figure in shadow
    // (the carousel owns the figure's own tint), the lock on top.
    auto* shade = Fill("Shade", rect);
    Picture(shade, "UI/Card", kLockedShade);
    shade->gameObject()->SetActive(false);
    auto* lock = At("Lock", rect, {0.5f, 0.5f}, {0, 0}, {160, 160});
    Picture(lock, "Icons/Lock");
    lock->gameObject()->SetActive(false);
    auto* locked = root.AddComponent<LockedHeroCard>();
    locked->_heroIndex = heroIndex;
    locked->_card = card;
    locked->_lock = lock->gameObject();
    locked->_shade = shade->gameObject();
  });
}

// Builds one row of icon, value and gain, and the health flag picks both the object names and the
// controller fields that receive the texts. With kRowX at -170 the value box spans -340 to -80 and
// the gain box -80 to 120, so they meet without overlapping. Both are aligned left, which keeps
// the numbers of the two rows in line.
void StatRow(HeroMenuController& heroes, Engine::RectTransform* panel, float y, const std::string& icon, bool health) {
  Picture(At(health ? "HealthIcon" : "AttackIcon", panel, {0.5f, 0.5f}, {kRowX - 230, y}, {88, 88}), icon);
  Engine::Text* value = Label(At(health ? "Health" : "Attack", panel, {0.5f, 0.5f}, {kRowX - 40, y}, {260, 80}), 60);
  value->alignment = Engine::TextAnchor::MiddleLeft;
  Engine::Text* gain =
      Label(At(health ? "HealthGain" : "AttackGain", panel, {0.5f, 0.5f}, {kRowX + 190, y}, {200, 80}), 48);
  gain->alignment = Engine::TextAnchor::MiddleLeft;
  gain->color = kGainColour;
  (health ? heroes._healthText : heroes._attackText) = value;
  (health ? heroes._healthIncreaseText : heroes._attackIncreaseText) = gain;
}

UI::ScrollSnap* BuildCarousel(Engine::RectTransform* screen, HeroMenuController& heroes, MainMenuController& menu,
                              ReferencesMenu& registry) {
  auto* view = At("HeroScroll", screen, {0.5f, 0.5f}, {0, kCarouselY}, kCarouselSize);
  // An invisible picture takes the drags that start between the cards.
  Picture(view, "UI/White", {0, 0, 0, 0}, true);
  auto* viewport = Fill("Viewport", view);
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  registry._heroMenuScrollViewportCanvas = viewport->gameObject()->AddComponent<Engine::Canvas>();
  auto* content = At("Content", viewport, {0.5f, 0.5f}, {0, 0}, kItemSize);
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->vertical = false;
  auto* snap = view->gameObject()->AddComponent<UI::ScrollSnap>();
  snap->_itemDistance = kItemDistance;
  snap->_minScale = 0.7f;
  snap->_minColor = kSmallItemColour;
  auto* helper = view->gameObject()->AddComponent<MenuSwipeScrollHelper>();
  view->gameObject()->AddComponent<ScrollPressNotifier>()->_helper = helper;
  scroll->onValueChanged.AddListener([helper = Engine::Ref<MenuSwipeScrollHelper>(helper)](Engine::Vector2) {
    if (helper) helper->OnScrollValueChange();
  });
  menu._menuSwipeScrollHelpers.emplace_back(helper);
  Engine::Ref<UI::ScrollSnap> snapRef(snap);
  auto* left = MakeButton(At("ArrowLeft", screen, {0.5f, 0.5f}, {-kArrowX, kCarouselY}, {kArrowSize, kArrowSize}),
                          "Icons/ArrowLeft", [snapRef] {
                            if (snapRef) snapRef->ArrowPressed(true);
                          });
  auto* right = MakeButton(At("ArrowRight", screen, {0.5f, 0.5f}, {kArrowX, kCarouselY}, {kArrowSize, kArrowSize}),
                           "Icons/ArrowRight", [snapRef] {
                             if (snapRef) snapRef->ArrowPressed(false);
                           });
  HideArrowsAtTheEnds(snap, left->gameObject(), right->gameObject());
  auto* arrow = At("SelectedArrow", screen, {0.5f, 0.5f}, {0, kCarouselY + kItemSize.y / 2 + 20}, {96, 96});
  Picture(arrow, "Icons/SelectedArrow");
  heroes._selectedArrowIcon = arrow->gameObject();
  auto* glow = At("UpgradeEffect", screen, {0.5f, 0.5f}, {0, kCarouselY}, {560, 560});
  Picture(glow, "UI/FocusRing", kGlow);
  heroes._heroUpgradeAnim = glow->gameObject();
  return snap;
}

void BuildStats(Engine::RectTransform* screen, HeroMenuController& heroes, ReferencesMenu& registry) {
  auto* panel = At("Stats", screen, {0.5f, 0.5f}, {0, kPanelY}, kPanelSize);
  Picture(panel, "UI/Panel", kPanelTint);
  heroes._heroNameText = Label(At("Name", panel, {0.5f, 0.5f}, {-170, kNameY}, {560, 90}), 68);
  heroes._heroNameText->alignment = Engine::TextAnchor::MiddleLeft;
  heroes._heroLevelText = Label(At("Level", panel, {0.5f, 0.5f}, {420, kNameY}, {100, 90}), 68);
  // The caption goes with the number: both hide while the hero is locked.
  Label(At("LevelTitle", heroes._heroLevelText->transform(), {0.5f, 0.5f}, {-170, 0}, {260, 80}), 44, Upper("level"))
      ->alignment = Engine::TextAnchor::MiddleRight;
  StatRow(heroes, panel, kHealthY, "Icons/Heart", true);
  StatRow(heroes, panel, kAttackY, "Icons/Sword", false);

  auto* select = At("SelectButton", panel, {0.5f, 0.5f}, {-235, kButtonY}, kButtonSize);
  Engine::Ref<HeroMenuController> ref(&heroes);
  heroes._selectButton = PriceButton(select, "UI/Button_Green", [ref] {
    if (ref) ref->SelectButtonClicked();
  });
  heroes._selectButtonText = Label(Fill("Text", select, 16), 52);
  heroes._selectButtonText->spriteAsset = {Engine::SpriteLibrary::Get("Icons/Antidote")};

  auto* upgrade = At("UpgradeButton", panel, {0.5f, 0.5f}, {235, kButtonY}, kButtonSize);
  heroes._upgradeButton = PriceButton(upgrade, "UI/Button_Yellow", [ref] {
    if (ref) ref->UpgradeButtonClicked();
  });
  heroes._upgradeText = Label(At("Text", upgrade, {0.5f, 0.5f}, {0, 34}, {kButtonSize.x - 30, 56}), 40);
  heroes._upgradeCostText = Label(At("Cost", upgrade, {0.5f, 0.5f}, {0, -32}, {kButtonSize.x - 30, 64}), 52);
  heroes._upgradeCostText->spriteAsset = {Engine::SpriteLibrary::Get("Icons/Bullet")};
  registry._heroUpgradeButtonRect = upgrade;

  // While the hero is locked: a lock and the level that unlocks it, where the buttons would be.
  auto* lock = At("Unlock", panel, {0.5f, 0.5f}, {0, kButtonY}, {kPanelSize.x - 80, kButtonSize.y});
  Picture(At("Lock", lock, {0, 0.5f}, {60, 0}, {96, 96}), "Icons/Lock");
  heroes._unlockText = Label(Rect("Text", lock, {0, 0}, {1, 1}, {60, 0}, {-140, 0}), 52);
  heroes._unlockObjects.emplace_back(lock->gameObject());
  lock->gameObject()->SetActive(false);
}

}  // namespace

// The hero screen: the carousel of heroes with arrows, and under it the shown hero's name, level,
// health and attack with the gain of the next level, and the select and upgrade buttons.
void BuildHeroScreen(Engine::RectTransform* screen, MainMenuController& menu, ReferencesMenu& registry) {
  // Has to exist before the two builders run, as they fill its fields through the reference.
  auto* heroes = screen->gameObject()->AddComponent<HeroMenuController>();
  registry._heroMenuController = heroes;
  heroes->_configuration = Configs::HeroConfiguration();
  UI::ScrollSnap* snap = BuildCarousel(screen, *heroes, menu, registry);
  heroes->_scrollSnap = snap;
  registry._heroMenuScroll = snap;
  // Without a configuration the count is zero: the screen is still built, with an empty carousel.
  const size_t heroCount = heroes->_configuration ? heroes->_configuration->Heroes.size() : 0;
  // Pushed in configuration order, so the position in _heroItems equals the hero's index.
  for (size_t i = 0; i < heroCount; ++i) heroes->_heroItems.push_back(HeroItem(static_cast<int>(i)));
  BuildStats(screen, *heroes, registry);
}

}  // namespace MF::Scenes
