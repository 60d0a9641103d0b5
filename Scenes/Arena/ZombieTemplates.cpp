/*
 * Assembles each zombie kind as a named template and hands the templates to a zombie factory. A
 * builder per kind puts the skeleton on a child object and the Zombie component on the root, then
 * passes the child parts to that component through its setters. ZombieTemplateName links the two
 * halves: registering and wiring both derive the name from the kind, so they meet in the engine's
 * template registry.
 */
#include "Scenes/Arena/ZombieTemplates.h"

#include "Scenes/Arena/HealthBarTemplate.h"
#include "Scenes/Board/BoardSprites.h"
#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Factory/ZombieFactory.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/skeletal/SkeletonAnimation.h"

namespace MF::Scenes {

using Engine::GameObject;
using Factory::ZombieType;

namespace {

// Layout of a zombie, in world units of its 256-pixel picture: the bar floats above the head,
// the stun marker just under it, the blood stain at the feet.
constexpr float kBarY = 1.45f;
constexpr float kBarWidth = 1.2f;
constexpr float kStunY = 1.15f;
constexpr float kBloodY = -1.0f;
// Base drawing order of a zombie; its parts are placed around it: blood at 9, skeleton at 10, stun
// marker at 12 and chain trail at 15.
constexpr int kZombieOrder = 10;

// A hidden picture child of the manifest's sprite.
GameObject* HiddenPicture(GameObject& root, const std::string& name, const std::string& sprite, Engine::Vector3 at,
                          int order) {
  auto* go = GameObject::Create(name, root.transform());
  go->transform()->localPosition = at;
  auto* sr = go->AddComponent<Engine::SpriteRenderer>();
  sr->sprite = BoardSprite(sprite);
  sr->sortingOrder = order;
  go->SetActive(false);
  return go;
}

void BuildZombie(GameObject& root, ZombieType type) {
  const std::string kind = Factory::NameOf(type);
  root.tag = "Zombie";
  auto* body = GameObject::Create("Skeleton", root.transform());
  auto* skeleton = body->AddComponent<Engine::SkeletonAnimation>();
  skeleton->skeletonDataName = "Zombie_" + kind;
  skeleton->sortingOrder = kZombieOrder;
  auto* spine = body->AddComponent<SpineController>();
  spine->SetUI(false);

  auto* zombie = root.AddComponent<Zombie>();
  zombie->SetSpine(spine);
  zombie->SetAnimationConfiguration(Configuration::ConfigurationAssets::Shared().Animations);
  // The health bar comes from its own template; a zombie without one still plays.
  if (HealthBar* bar = AddHealthBar(&root, 0, kBarY, kBarWidth)) zombie->SetHealthBar(bar);
  zombie->SetStopAnimorObject(HiddenPicture(root, "Stun", "Effects/Stun", {0, kStunY, 0}, kZombieOrder + 2));
  zombie->SetBlood(HiddenPicture(root, "Blood", "Effects/Blood", {0, kBloodY, 0}, kZombieOrder - 1));
  if (type == ZombieType::Z11) {
    auto* trailObject = GameObject::Create("ChainTrail", root.transform());
    auto* trail = trailObject->AddComponent<Engine::TrailRenderer>();
    // The trail starts with emission off and a time of zero. Its tail narrows from 0.25 to 0.05
    // and fades out, as the end colour has zero alpha.
    trail->emitting = false;
    trail->time = 0;
    trail->startWidth = 0.25f;
    trail->endWidth = 0.05f;
    trail->startColor = Engine::Color(0.75f, 0.75f, 0.8f, 1);
    trail->endColor = Engine::Color(0.75f, 0.75f, 0.8f, 0);
    trail->sortingOrder = kZombieOrder + 5;
    zombie->SetTrailRenderer(trail);
  }
}

}  // namespace

std::string ZombieTemplateName(ZombieType type) {
  // A type without a name gives "Zombie/None" instead of building a string from a null pointer.
  const char* name = Factory::NameOf(type);
  return std::string("Zombie/") + (name ? name : "None");
}

void RegisterZombieTemplates() {
  // Kinds count from 1 up to and including MaxZombieType. The builder captures the kind by value
  // because it outlives this loop.
  for (int k = 1; k <= Factory::MaxZombieType; ++k) {
    const auto type = static_cast<ZombieType>(k);
    Engine::Template::Register(ZombieTemplateName(type), [type](GameObject& root) { BuildZombie(root, type); });
  }
}

void WireZombieFactory(Factory::ZombieFactory& factory) {
  // Z1 stands for the whole set, since RegisterZombieTemplates registers all kinds together;
  // registering Z1 alone elsewhere would make this skip the others.
  if (!Engine::Template::Get(ZombieTemplateName(ZombieType::Z1))) RegisterZombieTemplates();
  for (int k = 1; k <= Factory::MaxZombieType; ++k) {
    const auto type = static_cast<ZombieType>(k);
    factory.SetTemplate(type, Engine::Template::Get(ZombieTemplateName(type)));
  }
}

}  // namespace MF::Scenes
