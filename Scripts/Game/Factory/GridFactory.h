#pragma once
// Makes a whole live board from a board description, for a game scene that has none of its own.
#include "Scripts/Game/Factory/GridMakeParams.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace MF {
class Grid;
}

namespace MF::Factory {

class GridFactory : public Engine::Component {
 public:
  // The registered factory, or nullptr.
  static GridFactory* Instance() { return s_instance.get(); }

  // The board template.
  Engine::Template _gridTemplate;

  // A new board built from the description, or nullptr when the template has no board.
  MF::Grid* MakeGrid(const GridMakeParams& params);

  void Awake() override;

 private:
  static inline Engine::Ref<GridFactory> s_instance;
};

}  // namespace MF::Factory
