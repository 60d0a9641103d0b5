#pragma once
// The templates of the sixteen zombie kinds: the kind's skeleton (content/Skeletons/Zombie_Z<n>.json)
// driven through SpineController, a health bar, the stun marker, the blood stain left at death and,
// for the chain thrower, the trail of its flying chain.
#include <string>

#include "Scripts/Game/Factory/ZombieMakeParams.h"

namespace MF::Factory {
class ZombieFactory;
}

namespace MF::Scenes {

// The registered name of a kind's template ("Zombie/Z1").
std::string ZombieTemplateName(Factory::ZombieType type);
// Registers the template of every zombie kind by name.
void RegisterZombieTemplates();
// Gives a zombie factory the template of every kind (registering them first when needed).
void WireZombieFactory(Factory::ZombieFactory& factory);

}  // namespace MF::Scenes
