/*
 * Writes names into engine-wide layer tables, so a mask looked up by name needs this to have run
 * first.
 */
#include "Scripts/General/ProjectLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/render/SortingLayers.h"

namespace MF {

void ProjectLayers::Apply() {
  Engine::LayerMask::SetLayerName(8, "Block");
  Engine::LayerMask::SetLayerName(9, "TutorialBlock");
  Engine::LayerMask::SetLayerName(10, "Idle");
  Engine::SortingLayers::Set({"Default", "Top"});
}

}  // namespace MF
