// The test boards' pieces: their description, visits and plain pops. The canon's loading and the
// converter's recolouring build on these.
#include "GrimletLevels/Scripts/Canon.h"
#include "GrimletLevels/Scripts/Converter.h"
#include "GrimletLevels/Scripts/MiniRocket.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

void MiniRocket::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void MiniRocket::Pop() {
  if (HasPopped()) return;
  // Marked first, so a repeated call stops at the check above.
  SetHasPopped(true);
  BoardServices::PlaySound(AudioNames::Rocket);
  OnPopBegin();
}

void MiniRocket::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  SetHasPopped(true);
  OnPopBegin(replaceBlock);
}

void MiniRocket::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

void Canon::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void Canon::Initialize() {
  Block::Initialize();
  // Comes after the base initialisation, so the canon starts unloaded whatever that set.
  CanBePopped = false;
}

void Converter::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

// Shared by Pop and PopAndReplace, which both check HasPopped first; this method does not check it
// again. A null replaceBlock means that nothing takes the piece's place.
void Converter::PopNow(const Factory::BlockMakeParams* replaceBlock) {
  SetHasPopped(true);
  // The cell is popped before the piece's own pop begins; a converter without a cell skips this
  // step.
  if (Slot* slot = GetSlot()) slot->Pop();
  if (replaceBlock) OnPopBegin(*replaceBlock);
  else OnPopBegin();
  // The animation state is named after the colour, so a colour without a name plays nothing.
  if (_popAnim)
    if (const char* state = Kinds::NameOf(_type)) _popAnim->Play(state);
}

void Converter::Pop() {
  if (HasPopped()) return;
  PopNow(nullptr);
}

void Converter::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  PopNow(&replaceBlock);
}

void Converter::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

void Converter::Highlight() {
  // A popped converter ignores highlighting, so its pop is not disturbed by the chain's looks.
  if (!HasPopped()) Block::Highlight();
}

}  // namespace MF
