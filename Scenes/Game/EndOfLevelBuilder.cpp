/*
 * Builds the objects shown when a level ends and wires them into one EndOfLevel component, which
 * is handed to the HUD. The banner, skip button, popups and reward icons are rects under the given
 * canvas root, while the bonus stars and their start point are world objects outside it. The HUD
 * must exist first, because its counters become the targets of the flying rewards. The energy
 * setup must come later, because it finds the energy popup through the HUD and the reward
 * animation through the registry.
 */
#include "Scenes/Game/EndOfLevelBuilder.h"

#include <string>

#include "Scenes/Game/HudBuilder.h"
#include "Scenes/PopUps/PopUpLayout.h"
#include "Scenes/PopUps/PopUpTemplates.h"
#include "Scripts/Components/CameraAnchor/CameraAnchor.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/Game/UI/HudManager.h"
#include "Scripts/Game/UI/StarEffect.h"
#include "Scripts/Menus/Common/MoneyEarnAnimation.h"
#include "Scripts/Menus/Energy/EnergyPopUp.h"
#include "Scripts/Utilities/Shaker.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace MF::Scenes {

namespace {

using namespace PopUpLayout;
using Engine::Vector2;

// The number of icons made for a reward kind, so the three kinds together hold 24.
constexpr int RewardIcons = 8;

// A star of the bonus, drawn in the board's world over the blocks: it pops and removes itself
// when it lands.
Engine::Template StarTemplate() {
  // The function captures nothing, so the template stays usable after this builder returns.
  return Engine::Template("EndOfLevel/Star", [](Engine::GameObject& root) {
    auto* picture = root.AddComponent<Engine::SpriteRenderer>();
    picture->sprite = Engine::SpriteLibrary::Get("Icons/Star");
    picture->sortingLayerName = "Top";
    picture->sortingOrder = 50;
    root.transform()->localScale = {0.7f, 0.7f, 1};
    auto* effect = root.AddComponent<UI::StarEffect>();
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->LoadController("StarEffect");
    // The effect is given the animator of its own star, so stars in flight at the same time do not
    // share one.
    effect->_popAnim = animator;
  });
}

// Where the stars start: the moves counter's place on the screen, in the board's world.
Engine::Transform* MovesCounterAnchor(Engine::Camera* camera) {
  auto* go = Engine::GameObject::Create("MovesCounterAnchor");
  if (!camera) return go->transform();
  using namespace HudLayout;
  const float x = SafeMargin + 24 + 115;
  // The HUD bar hangs from the top but the anchor measures from the bottom, so the bar's middle is
  // the full height less the margin and half the bar.
  const float y = Height - SafeMargin - BarHeight / 2;
  auto* anchor = go->AddComponent<Velmora::Lensa::CameraAnchor>();
  // Dividing by the reference size gives fractions of the view, which keep their meaning at other
  // window sizes.
  anchor->SetAnchor({x / Width, y / Height});
  // The game scene's camera stands at z = -10, so a distance of 10 puts the anchor at z = 0.
  anchor->SetDistance(10);
  anchor->SetCamera(camera);
  return go->transform();
}

// The popup of one kind of reward icon: the icons, hidden until they fly.
Engine::Transform* RewardPopUp(const std::string& name, Engine::Transform* parent, const std::string& icon,
                               std::vector<Engine::Ref<Engine::Transform>>& icons) {
  // Icons are appended to the caller's list, so it must be empty beforehand to end up with exactly
  // this popup's icons. Only the popup object is switched off; activating it shows its icons
  // together.
  Engine::RectTransform* popUp = Rect(name, parent, {0, 0}, {0, 0});
  for (int i = 0; i < RewardIcons; ++i)
    icons.emplace_back(Picture(Rect("Icon" + std::to_string(i), popUp, {0, 0}, {90, 90}), icon)->transform());
  popUp->gameObject()->SetActive(false);
  return popUp;
}

}  // namespace

UI::EndOfLevel* BuildEndOfLevel(References& registry, HudManager& hud, Engine::Transform* root,
                                Engine::Camera* camera) {
  auto* end = Engine::GameObject::CreateWith<Engine::RectTransform>("EndOfLevel", root)->AddComponent<UI::EndOfLevel>();

  // The banner over a dimmed screen while the bonus plays, and the skip button under it.
  Engine::RectTransform* bannerBg = Rect("LevelCompleteBg", root, {0, 0}, {0, 0});
  // With a size of zero, anchors at opposite corners stretch the rect over the whole parent.
  bannerBg->anchorMin = {0, 0};
  bannerBg->anchorMax = {1, 1};
  Picture(bannerBg, "UI/White", {0, 0, 0, 0.45f});
  bannerBg->gameObject()->SetActive(false);
  Engine::RectTransform* banner = Rect("LevelComplete", root, {0, 180}, {940, 220});
  Picture(banner, "UI/PanelDark", {0.16f, 0.12f, 0.2f, 0.95f});
  Localized(Rect("Text", banner, {0, 0}, {900, 180}), "popUpLevelComplete", 80, {1, 0.85f, 0.3f, 1});
  banner->gameObject()->SetActive(false);
  Engine::Button* skip = MakeButton("Skip", root, {0, -790}, SecondButton, "UI/Button_Blue", "popUpSkip");
  Engine::Ref<UI::EndOfLevel> endRef = end;
  // The button keeps a Ref instead of the raw pointer, so a late click on a destroyed component is
  // ignored.
  skip->onClick.AddListener([endRef] {
    if (UI::EndOfLevel* e = endRef.get()) e->SkipClicked();
  });
  skip->gameObject()->SetActive(false);
  end->_levelCompleteObject = banner->gameObject();
  end->_levelCompleteBgObject = bannerBg->gameObject();
  end->_skipObject = skip->gameObject();

  end->_starEffectTemplate = StarTemplate();
  // The parent of the stars is made outside the canvas, since they are sprites in world units.
  end->_starEffectParent = Engine::GameObject::Create("BonusStars")->transform();
  end->_remainingMovesTransform = MovesCounterAnchor(camera);

  PopUp* offer = BuildOutOfMovesPopUp(root);
  PopUp* won = BuildGameWonPopUp(root);
  PopUp* lost = BuildGameLostPopUp(root);
  end->_outOfMovesPopUp = offer;
  end->_gameWonPopUp = won;
  end->_gameLostPopUp = lost;
  // The layouts are read out of the finished popup, so it has to be built before this call.
  const EndPopUpLayouts wonParts = EndLayoutsOf(won);
  end->_winOneButtonLayout = wonParts.oneButton;
  end->_winTwoButtonsLayout = wonParts.twoButtons;
  end->_winTwoContinueButton = wonParts.twoContinue;
  end->_menuButtonText = wonParts.menuText;
  end->_ContinueButtonText = wonParts.continueText;
  const EndPopUpLayouts lostParts = EndLayoutsOf(lost);
  // The lost popup hands over only its layouts and continue button; the two button texts above
  // come from the won popup.
  end->_lostOneButtonLayout = lostParts.oneButton;
  end->_lostTwoButtonsLayout = lostParts.twoButtons;
  end->_lostTwoContinueButton = lostParts.twoContinue;

  // The energy popup of a replay without energy.
  auto* energy = Engine::GameObject::CreateWith<Engine::RectTransform>("EnergyPopUp", root);
  // This is only an empty holder until the energy setup fills it. That code casts its transform to
  // a RectTransform, so it must be created with one.
  end->_energyPopUp = energy->AddComponent<EnergyPopUp>();
  energy->SetActive(false);

  // The scene's one shaker; the won popup shakes its panel with it at each star.
  registry.SetShaker(Engine::GameObject::Create("Shaker")->AddComponent<Shaker>());

  // The reward icons fly from where they were earned to the HUD's counters.
  auto* coins = Engine::GameObject::CreateWith<Engine::RectTransform>("MoneyEarnAnimation", root)
                    ->AddComponent<MoneyEarnAnimation>();
  coins->_isInGame = true;
  coins->_bulletPopUp = RewardPopUp("BulletPopUp", coins->transform(), "Icons/Bullet", coins->_bulletTransforms);
  coins->_antidotePopUp =
      RewardPopUp("AntidotePopUp", coins->transform(), "Icons/Antidote", coins->_antidoteTransforms);
  // This one holds the flying energy icons and is not the energy popup above. Its flight target is
  // set by the energy setup, once the meter exists.
  coins->_energyPopUp = RewardPopUp("EnergyPopUp", coins->transform(), "Icons/EnergyFull", coins->_energyTransforms);
  // A HUD without this counter leaves the target unset.
  if (hud._bulletText) coins->_bulletTargetTransform = hud._bulletText->transform();
  if (hud._antidoteText) coins->_antidoteTargetTransform = hud._antidoteText->transform();
  registry.SetMoneyEarnAnimation(coins);

  // The energy setup reaches the popup through this field and skips building its panel when the
  // field is empty.
  hud._endOfLevel = end;
  return end;
}

}  // namespace MF::Scenes
