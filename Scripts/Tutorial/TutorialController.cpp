#include "Scripts/Tutorial/TutorialController.h"

#include <algorithm>
#include <array>

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Managers/DrawChain.h"

namespace MF {

bool TutorialController::IsTutorialLevel(int levelId, bool hexlingsLevelTest) {
  if (!hexlingsLevelTest) return levelId < 6 || levelId == 10;
  static constexpr std::array<int, 9> kTestLevels = {1, 2, 3, 4, 5, 6, 8, 14, 20};
  return std::find(kTestLevels.begin(), kTestLevels.end(), levelId) != kTestLevels.end();
}

bool TutorialController::IsTutorialLevel(int levelId) {
  return IsTutorialLevel(levelId, BoardServices::HexlingsLevelTest());
}

void TutorialController::DrawCompleted(int realChainLength) {
  if (!_isTutorialActive || realChainLength < _neededBlockPopCount) return;
  // The normal script's chain steps end at level 5; later tutorials are not advanced by chains.
  if (!BoardServices::HexlingsLevelTest() && BoardServices::GameLevelID() > 5) return;
  SetBlocksLayers.Invoke();
}

void TutorialController::OnEnable() {
  _drawCompleted = DrawChain::DrawCompleted.Subscribe(
      [this](DrawChain*, const DrawChain::DrawCompleteAgrs& args) { DrawCompleted(args.RealChainLength); });
}

void TutorialController::OnDisable() { _drawCompleted.Reset(); }

}  // namespace MF
