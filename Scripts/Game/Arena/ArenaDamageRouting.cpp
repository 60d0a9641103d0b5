/*
 * Gives four of the arena's damage and read-out handlers bodies that ignore their arguments, so a
 * call to them changes nothing on the zombies, the hero's bar or the combo label.
 */
#include "Scripts/Game/Arena/ArenaController.h"

namespace MF {

void ArenaController::PlayerAttack(Kinds::Simple blockType, int count, Boost::BoostType boostType) {
  (void)blockType;
  (void)count;
  (void)boostType;
}
void ArenaController::ChainChanged(const Dictionary::BlockDict& blockDict, int realChainLength) {
  (void)blockDict;
  (void)realChainLength;
}
void ArenaController::DrawCompleted(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args) {
  (void)sender;
  (void)args;
}
void ArenaController::CheckComboText(int totalBlockCount) { (void)totalBlockCount; }

}  // namespace MF
