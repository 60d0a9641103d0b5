/*
 * Casts a drawn integer straight to a group, so the group values must stay gapless from 0.
 */
#include "Scripts/SaveGame/GeneralData.h"

#include "engine/core/Random.h"

namespace MF::Save {

Save::UserGroup GeneralData::GetRandomUserGroup() { return static_cast<Save::UserGroup>(Engine::Random::Range(0, 5)); }

}  // namespace MF::Save
