#pragma once
// Makes one zombie from a zombie description: the scene gives it one template per kind and one
// parent per lane. A kind without a template is an error, and nothing is created.
#include <map>
#include <vector>

#include "Scripts/Game/Factory/ZombieMakeParams.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace MF {
class Zombie;
}

namespace MF::Factory {

class ZombieFactory : public Engine::Component {
 public:
  // The registered factory, or nullptr.
  static ZombieFactory* Instance() { return s_instance.get(); }

  // A new zombie of the described kind under its lane's parent, initialised from the description.
  // Throws std::invalid_argument "No zombie is defined with type {0}" for a kind without a
  // template, and std::out_of_range for a lane without a parent.
  MF::Zombie* MakeZombie(const ZombieMakeParams& params);

  // Scene content: the template of a kind (Z1 to Z16), and one parent per lane.
  void SetTemplate(ZombieType type, Engine::Template tpl);
  void SetZombieParents(const std::vector<Engine::Transform*>& parents);
  // The parent of a lane, or nullptr.
  Engine::Transform* ZombieParent(int lane) const;

  void Awake() override;

 private:
  MF::Zombie* CreateNewZombie(const ZombieMakeParams& params);

  static inline Engine::Ref<ZombieFactory> s_instance;
  std::map<ZombieType, Engine::Template> _templates;
  std::vector<Engine::Ref<Engine::Transform>> _zombieParents;
};

}  // namespace MF::Factory
