// The boost bar: one button per boost under the board, each with its charge cover, its plus
// button and its lock, and the purchase popup they share. A remote test level shows its own bar
// instead (all five kinds, black plus buttons, a picture that flies to the board).
#include <string>
#include <vector>

#include "Scenes/Board/BoardTemplates.h"
#include "Scenes/Common/PortraitCanvas.h"
#include "Scenes/Game/GameSceneParts.h"
#include "Scenes/Game/HudBuilder.h"
#include "Scenes/PopUps/PopUpLayout.h"
#include "Scenes/PopUps/PopUpTemplates.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Menus/PopUps/PopUp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MF::Scenes {

namespace {

using namespace PopUpLayout;
using Engine::Vector2;
using Type = Boost::BoostType;

// The bar's layout in reference units: the strip between the safe margin and the board's frame
// holds the row (the in-level settings' gear takes its right end), the buttons' pitch and size,
// the plus button at the top right of each.
constexpr float kRowY = 118;
constexpr float kRowX = -84;
constexpr float kPitch = 200;
constexpr float kButtonSize = 140;
constexpr float kPlusSize = 72;
constexpr Vector2 kPlusAt = {kButtonSize / 2 - 4, kButtonSize / 2 - 30};
// The bar stacks over the board's overlay; the purchase popup over the HUD.
constexpr int kBarOrder = 18;
constexpr int kPopUpOrder = 30;

struct KindArt {
  Type type;
  const char* sprite;
};
constexpr KindArt kArt[] = {{Type::Bullet, "Boosts/Bullet"},
                            {Type::Bomb, "Boosts/Bomb"},
                            {Type::Freeze, "Boosts/Freeze"},
                            {Type::GreenBullet, "Boosts/GreenBullet"},
                            {Type::Red, "Boosts/Fire"}};

Engine::Button* PlusButton(Engine::Transform* parent, const std::string& sprite, Boost* boost) {
  Engine::Button* plus = MakeButton("Plus", parent, kPlusAt, {kPlusSize, kPlusSize}, sprite);
  Engine::Ref<Boost> ref = boost;
  plus->onClick.AddListener([ref] {
    if (Boost* b = ref.get()) b->PlusClicked();
  });
  return plus;
}

// One boost at a place of the bar.
Boost* BuildBoost(Engine::Transform* bar, const KindArt& art, float x, bool testBar, PopUp* popUp) {
  Engine::RectTransform* root = Rect(std::string("Boost_") + art.sprite, bar, {x, 0}, {kButtonSize, kButtonSize});
  auto* boost = root->gameObject()->AddComponent<Boost>();
  boost->_boostType = art.type;
  boost->_popUp = popUp;
  boost->_boltTemplate = Engine::Template::Get(kBoltTemplateName);

  Engine::RectTransform* available = Rect("Available", root, {0, 0}, {kButtonSize, kButtonSize});
  Engine::Button* fire = MakeButton("Fire", available, {0, 0}, {kButtonSize, kButtonSize}, art.sprite);
  Engine::Ref<Boost> ref = boost;
  fire->onClick.AddListener([ref] {
    if (Boost* b = ref.get()) b->BoostClicked(false);
  });
  boost->_boostButton = fire;
  // The cover takes the touches that would fire a boost that is not charged yet. It is the boost's
  // own picture darkened, so the purchase popup shows that picture from it.
  Engine::Image* cover =
      Picture(Rect("Cover", available, {0, 0}, {kButtonSize, kButtonSize}), art.sprite, {0, 0, 0, 0.8f});
  cover->type = Engine::Image::Type::Filled;
  cover->fillMethod = Engine::Image::FillMethod::Radial360;
  cover->fillOrigin = static_cast<int>(Engine::Image::Origin360::Top);
  cover->fillAmount = 1;
  cover->raycastTarget = true;
  boost->_blackImage = cover;
  if (testBar) boost->_plusBlackButton = PlusButton(available, "Boosts/PlusBlack", boost);
  else boost->_plusButton = PlusButton(available, "Boosts/Plus", boost);
  boost->_availableObjects.emplace_back(available->gameObject());

  Engine::RectTransform* lock = Rect("Lock", root, {0, 0}, {kButtonSize, kButtonSize});
  Picture(lock, art.sprite, {0.35f, 0.35f, 0.4f, 1});
  Picture(Rect("Padlock", lock, {0, 0}, {kButtonSize * 0.6f, kButtonSize * 0.6f}), "Boosts/Lock");
  lock->gameObject()->SetActive(false);
  boost->_lockObjects.emplace_back(lock->gameObject());

  if (testBar) {
    Engine::RectTransform* flying = Rect("Flying", bar, {x, 0}, {kButtonSize, kButtonSize});
    Picture(flying, art.sprite);
    flying->gameObject()->SetActive(false);
    boost->_boostObject = flying;
  }
  return boost;
}

// Shows the test level's bar instead of the shipped one while remote test levels are played.
class BoostBarSwitch : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> _shipped, _test;
  void Awake() override {
    const bool test = BoardServices::HexlingsLevelTest();
    if (Engine::GameObject* bar = _shipped.get()) bar->SetActive(!test);
    if (Engine::GameObject* bar = _test.get()) bar->SetActive(test);
  }
};

// A row of boosts centred under the board; returns the bar's root.
Engine::GameObject* BuildRow(Engine::Transform* canvas, const std::string& name, const std::vector<KindArt>& kinds,
                             bool testBar, PopUp* popUp, References& references) {
  const float span = kPitch * static_cast<float>(kinds.size() - 1) + kButtonSize;
  Engine::RectTransform* bar = Rect(name, canvas, {kRowX, kRowY}, {span, kButtonSize}, {0.5f, 0});
  const float first = -kPitch * static_cast<float>(kinds.size() - 1) / 2;
  for (size_t i = 0; i < kinds.size(); ++i) {
    Boost* boost = BuildBoost(bar, kinds[i], first + kPitch * static_cast<float>(i), testBar, popUp);
    // The level tutorial readies the bullet of the shipped levels' bar.
    if (!testBar && kinds[i].type == Type::Bullet) references.SetBigBulletBoost(boost);
  }
  return bar->gameObject();
}

}  // namespace

void BuildBoostBar(References& references, HudManager&, Engine::Camera*) {
  std::vector<std::shared_ptr<const Engine::Sprite>> sprites;
  for (const KindArt& art : kArt) sprites.push_back(Engine::SpriteLibrary::Get(art.sprite));
  references.SetBoostSprites(sprites);

  // An overlay like the HUD, so that the level tutorial can lift it over its dim by its order.
  Engine::Canvas* canvas = MakePortraitCanvas("BoostCanvas", kBarOrder);
  references.SetBoostCanvas(canvas);

  Engine::Canvas* popUpCanvas = MakePortraitCanvas("BoostPopUpCanvas", kPopUpOrder);
  PopUp* popUp = BuildBoostPopUp(popUpCanvas->transform());
  // The price is paid in antidotes.
  if (popUp->_boostCost) popUp->_boostCost->spriteAsset = {Engine::SpriteLibrary::Get("Icons/Antidote")};

  const std::vector<KindArt> shipped(std::begin(kArt), std::begin(kArt) + 4);
  Engine::GameObject* bar = BuildRow(canvas->transform(), "BoostBar", shipped, false, popUp, references);
  Engine::GameObject* testBar =
      BuildRow(canvas->transform(), "TestBoostBar", {std::begin(kArt), std::end(kArt)}, true, popUp, references);
  testBar->SetActive(false);
  auto* barSwitch = canvas->gameObject()->AddComponent<BoostBarSwitch>();
  barSwitch->_shipped = bar;
  barSwitch->_test = testBar;
}

}  // namespace MF::Scenes
