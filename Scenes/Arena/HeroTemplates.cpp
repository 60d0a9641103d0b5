/*
 * Builds the hero templates and hands them to the character factory. RegisterHeroTemplates stores
 * one builder per hero under a name made from its type, and WireCharacterFactory later fetches the
 * templates by the same names, so registration has to come first. Each builder assembles skeleton,
 * effects, health bar and texts, then gives them to the hero's controller. The effects are
 * animator-driven: their states fire Show and Hide events that switch a picture on or off.
 */
#include "Scenes/Arena/HeroTemplates.h"

#include <memory>

#include "Scenes/Arena/HealthBarTemplate.h"
#include "Scenes/Board/BoardSprites.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Characters/CharacterController.h"
#include "Scripts/Game/Factory/CharacterFactory.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/ui/Text.h"

namespace MF::Scenes {

namespace {

using Factory::CharacterType;

// The order matters: the position here picks the skeleton, and MissingHeroTemplates matches
// position i with the type of value i + 1. A new hero therefore goes at the end, with the next
// value.
constexpr CharacterType kHeroTypes[] = {CharacterType::Billy, CharacterType::Katy, CharacterType::George,
                                        CharacterType::Jennifer, CharacterType::John};
constexpr int kHeroOrder = 10;
constexpr int kEffectOrder = 20;
// The effects are authored at a scale of 100 (the hero scales them by that figure); their parent
// brings them back to world units.
constexpr float kEffectSpace = 0.01f;
// Multiplied by kEffectSpace this gives 100 * 0.01 = 1, so a picture appears at its own size
// across x and y.
constexpr float kEffectScale = 100;

// Shows an effect's picture while its animator plays and hides it when the animator is idle.
class EffectPicture : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  Engine::Ref<Engine::SpriteRenderer> picture;

  EffectPicture() {
    // The names must match the events listed in the two controllers below, or the picture stays as
    // it is.
    RegisterAnimationEvent("Show", [this] { Show(true); });
    RegisterAnimationEvent("Hide", [this] { Show(false); });
  }

 private:
  void Show(bool show) {
    if (picture) picture->SetEnabled(show);
  }
};

// An effect: "Idle" (hidden) and "Play" (shown for one pass, then idle again).
std::shared_ptr<const Engine::AnimatorController> EffectController() {
  // Built once on the first call and then shared by every effect that uses it, so it is handed out
  // as const.
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->name = "HeroEffect";
    c->defaultState = "Idle";
    c->states = {{"Idle", 1.0f, true, 1.0f, {{0, "Hide"}}}, {"Play", 0.5f, false, 1.0f, {{0, "Show"}}}};
    // The transition has no condition, so Play falls back to Idle without a parameter being set,
    // and Idle hides the picture.
    c->transitions = {{"Play", "Idle", {}, true}};
    return std::shared_ptr<const Engine::AnimatorController>(c);
  }();
  return controller;
}

// The shield shows while "isIdle" is off (while the hero heals).
std::shared_ptr<const Engine::AnimatorController> ShieldController() {
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->name = "HeroShield";
    c->defaultState = "Idle";
    // Starts as true, so the shield is hidden until the parameter is switched off.
    c->parameters = {{"isIdle", true}};
    c->states = {{"Idle", 1.0f, true, 1.0f, {{0, "Hide"}}}, {"Active", 1.0f, true, 1.0f, {{0, "Show"}}}};
    // The two conditions are opposites, so only one of the transitions can apply at a time.
    c->transitions = {{"Any", "Active", {{"isIdle", false}}, false}, {"Any", "Idle", {{"isIdle", true}}, false}};
    return std::shared_ptr<const Engine::AnimatorController>(c);
  }();
  return controller;
}

Engine::Animator* AddEffect(Engine::GameObject* effects, const std::string& name, const std::string& sprite,
                            Engine::Vector3 at, std::shared_ptr<const Engine::AnimatorController> controller) {
  auto* go = Engine::GameObject::Create(name, effects->transform());
  go->transform()->localPosition = at;
  go->transform()->localScale = {kEffectScale, kEffectScale, kEffectScale};
  auto* pictureObject = Engine::GameObject::Create("Picture", go->transform());
  auto* picture = pictureObject->AddComponent<Engine::SpriteRenderer>();
  picture->sprite = BoardSprite(sprite);
  picture->sortingOrder = kEffectOrder;
  // Hidden from the start, so nothing shows before the animator's first event arrives.
  picture->SetEnabled(false);
  // The receiver sits on the same object as the animator, while the picture is on a child.
  go->AddComponent<EffectPicture>()->picture = picture;
  auto* animator = go->AddComponent<Engine::Animator>();
  animator->SetController(std::move(controller));
  return animator;
}

Engine::Template::Builder HeroBuilder(int heroIndex) {
  // The index is captured by value because the builder runs after this function has returned.
  return [heroIndex](Engine::GameObject& root) {
    root.tag = "Player";
    auto* skeleton = root.AddComponent<Engine::SkeletonAnimation>();
    skeleton->skeletonDataName = "Hero_" + std::to_string(heroIndex);
    skeleton->sortingOrder = kHeroOrder;
    auto* spine = root.AddComponent<SpineController>();
    spine->SetUI(false);

    // Effects start at the weapon, in front of the hero at chest height.
    auto* effects = Engine::GameObject::Create("Effects", root.transform());
    effects->transform()->localPosition = {0.6f, 0.9f, 0};
    effects->transform()->localScale = {kEffectSpace, kEffectSpace, 1};
    // Offsets are in hundredths of a world unit from the parent: 60 becomes 0.6, which with the
    // parent's own 0.6 puts the bullet 1.2 in front of the hero.
    auto* boostBullet = AddEffect(effects, "BoostBullet", "Effects/BigBullet", {60, 0, 0}, EffectController());
    auto* push = AddEffect(effects, "Push", "Effects/Push", {80, 0, 0}, EffectController());
    auto* bullet = AddEffect(effects, "Bullet", "Effects/Bullet", {60, 0, 0}, EffectController());
    auto* bomb = AddEffect(effects, "Bomb", "Effects/Bomb", {120, 20, 0}, EffectController());
    // The offset of -60 cancels the parent's 0.6, so the shield is centred on the hero, at a
    // height of 0.9 - 0.2 = 0.7.
    auto* shield = AddEffect(effects, "Shield", "Effects/Shield", {-60, -20, 0}, ShieldController());
    std::vector<Engine::Animator*> lasers;
    // Sources come first and beams after them in one list, so beam i is at kLaserSourceCount + i.
    // The sources are spaced 0.2 units apart, while the beams all start at the first source's
    // place.
    for (int i = 0; i < CharacterController::kLaserSourceCount; ++i)
      lasers.push_back(AddEffect(effects, "LaserSource" + std::to_string(i), "Effects/LaserSource",
                                 {40.0f + 20.0f * static_cast<float>(i), 0, 0}, EffectController()));
    for (int i = 0; i < CharacterController::kLaserBeamCount; ++i)
      lasers.push_back(
          AddEffect(effects, "LaserBeam" + std::to_string(i), "Effects/LaserBeam", {40, 0, 0}, EffectController()));

    // The heal preview's text, over the hero's head.
    auto* healObject = Engine::GameObject::Create("HealText", root.transform());
    healObject->transform()->localPosition = {0, 2.5f, 0};
    auto* heal = healObject->AddComponent<Engine::Text>();
    heal->fontSize = 40;
    heal->alignment = Engine::TextAnchor::MiddleCenter;
    heal->color = Engine::Color(0.3f, 1, 0.4f);

    // Added last, since it is given the parts built above.
    auto* hero = root.AddComponent<CharacterController>();
    hero->SetSpine(spine);
    hero->SetHealthBar(AddHealthBar(&root, 0, 2.2f, 1.2f));
    hero->SetEffectAnimators(boostBullet, push, bullet, bomb, shield);
    hero->SetLaserAnimators(lasers);
    hero->SetHealthText(heal);
  };
}

}  // namespace

std::string HeroTemplateName(CharacterType type) {
  const int value = static_cast<int>(type);
  // Accepts the values 1 to 5, one for each entry of kHeroTypes; any other type gets an empty
  // name.
  if (value < 1 || value > static_cast<int>(std::size(kHeroTypes))) return {};
  return std::string("Hero/") + Factory::NameOf(type);
}

void RegisterHeroTemplates() {
  for (size_t i = 0; i < std::size(kHeroTypes); ++i)
    Engine::Template::Register(HeroTemplateName(kHeroTypes[i]), HeroBuilder(static_cast<int>(i)));
}

void WireCharacterFactory(Factory::CharacterFactory& factory, Engine::Transform* parent) {
  for (CharacterType type : kHeroTypes) factory.SetTemplate(type, Engine::Template::Get(HeroTemplateName(type)));
  factory.SetCharacterParent(parent);
  // The check only logs warnings: the factory is already wired by now, and without a configuration
  // the check is skipped.
  if (auto conf = Configs::HeroConfiguration())
    for (const std::string& fault : MissingHeroTemplates(*conf)) Engine::Debug::LogWarning(fault);
}

std::vector<std::string> MissingHeroTemplates(const Configuration::HeroConfiguration& conf) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < conf.Heroes.size(); ++i) {
    // The configuration counts from 0 and the types from 1, so entry 0 is type 1.
    const auto type = static_cast<CharacterType>(i + 1);
    // The range is tested before the lookup: a sixth entry (i = 5) is reported without asking for
    // a template.
    if (i < std::size(kHeroTypes) && Engine::Template::Get(HeroTemplateName(type))) continue;
    faults.push_back(Engine::Format("Hero {0} ({1}) has no template; choosing it fails to start a level", i,
                                    conf.Heroes[i].HeroName));
  }
  return faults;
}

}  // namespace MF::Scenes
