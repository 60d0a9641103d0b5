/*
 * Turns a zombie description into a live zombie. The description's kind picks a template and its
 * lane picks a parent transform, both looked up when the request arrives, so the scene must supply
 * them first. The template is then instantiated under that parent and its zombie component
 * receives the description's values. Awake keeps the first factory registered and destroys a later
 * one.
 */
#include "Scripts/Game/Factory/ZombieFactory.h"

#include <stdexcept>
#include <string>

#include "Scripts/Game/Characters/Zombie.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF::Factory {

namespace {

// A value outside the named kinds prints as its number, so 17 gives "17" and no string is built
// from nullptr.
std::string KindText(ZombieType type) {
  const char* name = NameOf(type);
  return name ? name : std::to_string(static_cast<int>(type));
}

}  // namespace

void ZombieFactory::SetTemplate(ZombieType type, Engine::Template tpl) { _templates[type] = std::move(tpl); }

void ZombieFactory::SetZombieParents(const std::vector<Engine::Transform*>& parents) {
  _zombieParents.assign(parents.begin(), parents.end());
}

Engine::Transform* ZombieFactory::ZombieParent(int lane) const {
  // A negative lane becomes a huge unsigned index, so the single size comparison rejects -1 as
  // well as a lane past the end.
  const size_t index = static_cast<size_t>(lane);
  return index < _zombieParents.size() ? _zombieParents[index].get() : nullptr;
}

MF::Zombie* ZombieFactory::MakeZombie(const ZombieMakeParams& params) { return CreateNewZombie(params); }

MF::Zombie* ZombieFactory::CreateNewZombie(const ZombieMakeParams& params) {
  const int kind = static_cast<int>(params.ZombieType);
  auto it = _templates.find(params.ZombieType);
  // None (0) is refused even if a template was stored for it.
  if (kind < 1 || kind > MaxZombieType || it == _templates.end() || !it->second)
    throw std::invalid_argument(Engine::Format("No zombie is defined with type {0}", KindText(params.ZombieType)));
  Engine::Transform* parent = ZombieParent(params.Lane);
  if (!parent) throw std::out_of_range(Engine::Format("No zombie parent is set for lane {0}", params.Lane));

  Engine::GameObject* go = Engine::Object::Instantiate(it->second, parent);
  auto* zombie = go->GetComponent<MF::Zombie>();
  if (!zombie) {
    Engine::Object::Destroy(go);
    throw std::invalid_argument(Engine::Format("No zombie is defined with type {0}", KindText(params.ZombieType)));
  }
  // With Life 200, a Health of -1 starts the zombie at 200 and a Health of 50 starts it at 50.
  const float life = params.Health == -1 ? params.Life : params.Health;
  zombie->Initialize(params.Power, params.Life, life, params.Speed, params.StepSize, params.GoldValue, params.StarValue,
                     params.Lane, params.StartPos, params.ZombieType, params.SpawnPos);
  return zombie;
}

void ZombieFactory::Awake() {
  if (s_instance && s_instance.get() != this) {
    Engine::Debug::LogWarning(
        Engine::Format("Additional ZombieFactory object is trying to be created. Destroying instance {0}...",
                       name() + " (MF.Factory.ZombieFactory)"));
    Engine::Object::Destroy(this);
    return;
  }
  s_instance = this;
}

}  // namespace MF::Factory
