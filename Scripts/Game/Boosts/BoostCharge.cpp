// Charging a boost from the pops of its colour, the cover that shows the charge, and the buttons'
// availability once the board settles.
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Boosts/Boost.h"
#include "Scripts/Game/Boosts/BoostKinds.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MF {

// Runs the handler inside RunGuarded, so a failure while reading the block goes through the crash
// reporting under this label.
void Boost::PopBeganHandler(Block* block) {
  RunGuarded("Boost PopBeganHandler", [&] { PopBeganUnguarded(block); });
}

void Boost::PopBeganUnguarded(Block* block) {
  if (_state == State::NotAvailable || !block) return;
  const BoostKinds::Kind* kind = BoostKinds::Of(_boostType);
  if (!kind) return;
  BlockDataTypeVisitor visitor;
  block->Accept(visitor);
  // The type is tested before the colour, so a special block does not charge the boost even if it
  // carries the charging colour.
  if (visitor.BlockType() != Factory::BlockMakeType::Simple ||
      visitor.SubType().SimpleBlockType() != kind->chargeColour)
    return;
  // The boost's own strike does not charge it.
  if (!_boostUsed) ++_progress;
  // The count is not capped, hence >= rather than ==: pops after a full charge only make the boost
  // ready again.
  if (_progress >= _blockCount) {
    MakeBoostReady();
    return;
  }
  TweenCover();
}

void Boost::TweenCover() {
  Engine::Image* cover = _blackImage.get();
  if (!cover || _blockCount <= 0) return;
  // With 3 of 12 pops the fill is 1 - 0.25 = 0.75. Without the casts the integer division would
  // keep the cover full until the last pop.
  const float target = 1 - static_cast<float>(_progress) / static_cast<float>(_blockCount);
  _tween.Kill();
  _tween = Engine::Tweens::Fill(cover, target, CoverFillTime);
  // When no tween is running the fill is set at once, so the cover cannot lag behind the charge.
  if (!_tween.IsActive()) cover->fillAmount = target;
}

void Boost::MakeBoostReady() {
  SetPlusButtons(false);
  _tween.Kill();
  if (Engine::Image* cover = _blackImage.get()) cover->gameObject()->SetActive(false);
  _state = State::Ready;
}

void Boost::GridCompletedHandler() {
  if (BoardServices::HexlingsLevelTest() || !BoostKinds::Of(_boostType)) return;
  // The kind was checked above because GetBlocksToPop throws for an unknown one; false leaves the
  // blocks unmarked, as this only asks whether there are any.
  const bool anything = !GetBlocksToPop(false).empty();
  if (Engine::Button* button = _boostButton.get()) button->interactable = anything;
  SetPlusButtons(anything && _progress < _blockCount);
}

}  // namespace MF
