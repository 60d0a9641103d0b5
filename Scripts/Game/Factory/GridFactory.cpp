/*
 * Clones the board template and fills the board found in it from a description, keeping one
 * factory registered for the scene.
 */
#include "Scripts/Game/Factory/GridFactory.h"

#include "Scripts/Game/Grid/Grid.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF::Factory {

MF::Grid* GridFactory::MakeGrid(const GridMakeParams& params) {
  if (!_gridTemplate) return nullptr;
  Engine::GameObject* go = Engine::Object::Instantiate(_gridTemplate, nullptr);
  // The board may sit on a child of the template's root, so the search covers the whole clone.
  auto* grid = go->GetComponentInChildren<MF::Grid>(true);
  if (!grid) return nullptr;
  grid->Initialize(params);
  return grid;
}

void GridFactory::Awake() {
  // A second factory returns before the assignment below, so the registered one stays.
  if (s_instance && s_instance.get() != this) {
    Engine::Debug::LogWarning(
        Engine::Format("Additional GridFactory object is trying to be created. Destroying instance {0}...",
                       name() + " (MF.Factory.GridFactory)"));
    Engine::Object::Destroy(this);
    return;
  }
  s_instance = this;
}

}  // namespace MF::Factory
