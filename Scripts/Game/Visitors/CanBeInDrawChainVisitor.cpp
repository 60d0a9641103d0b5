/*
 * Splits block kinds into two groups for chain drawing. Simple blocks, rockets, magnets,
 * converters and mini rockets go through Include, which asks the block's slot whether the stored
 * direction may enter it. The other kinds set None and false outright. A caller first lets the
 * block accept the visitor, then reads the colour and the answer; a standard exception inside
 * Include ends as a report and a refusal.
 */
#include "Scripts/Game/Visitors/CanBeInDrawChainVisitor.h"

#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Visitors/AllBlockKinds.h"
#include "engine/core/StringFormat.h"

namespace MF {

void CanBeInDrawChainVisitor::Include(Block& block, Kinds::Simple colour, const char* reportName,
                                      const char* blockLabel, bool quietWithoutSlot) {
  try {
    Slot* slot = block.GetSlot();
    if (!slot) {
      // Both members stay untouched here, so a newly built visitor answers None and false.
      if (quietWithoutSlot) return;
      // Thrown and caught in the same method, so a missing slot takes the same reporting path as
      // an exception from the slot's own check.
      throw std::logic_error("The block has no slot.");
    }
    _type = colour;
    _canBeIncluded = slot->CanBeDrawnInChain(_direction);
  } catch (const std::exception& e) {
    std::string log = "CanBeInDrawChainVisitor\n";
    // Logged before the reset below, so the report shows the value held when the visit failed.
    log += Engine::Format("_canBeIncluded: {0}", _canBeIncluded);
    log += Engine::Format("_type: {0}", Kinds::NameOrNumber(_type));  // the colour's name, not its number
    log += Engine::Format(std::string(blockLabel) + ": {0}", true);
    log += Engine::Format("Slot: {0}", block.GetSlot() != nullptr);
    log += Engine::Format("scene: {0}", BoardServices::ActiveSceneIndex());
    log += std::string("ex: ") + e.what() + " \n";
    Report(log, std::runtime_error(reportName));
    _canBeIncluded = false;
  }
}

void CanBeInDrawChainVisitor::Visit(SimpleBlock& b) {
  Include(b, b.SimpleBlockType(), "CanBeInDrawChainVisitor_SimpleBlock", "block", true);
}
// A rocket fits a chain of any colour.
void CanBeInDrawChainVisitor::Visit(Rocket& b) {
  Include(b, Kinds::Simple::None, "CanBeInDrawChainVisitor_Rocket", "block", false);
}
void CanBeInDrawChainVisitor::Visit(Magnet& b) {
  // The cast keeps the number, so magnet types must number their colours as Kinds::Simple does;
  // the converter and mini rocket visits rely on the same match.
  Include(b, static_cast<Kinds::Simple>(b.MagnetType()), "CanBeInDrawChainVisitor_Magnet", "block", false);
}
void CanBeInDrawChainVisitor::Visit(Converter& b) {
  Include(b, static_cast<Kinds::Simple>(b.ConverterType()), "CanBeInDrawChainVisitor_Converter", "converter", true);
}
void CanBeInDrawChainVisitor::Visit(MiniRocket& b) {
  Include(b, static_cast<Kinds::Simple>(b.MiniRocketType()), "CanBeInDrawChainVisitor_Rocket", "block", false);
}

void CanBeInDrawChainVisitor::Visit(Stone& b) {
  (void)b;
  _type = Kinds::Simple::None;
  _canBeIncluded = false;
}
void CanBeInDrawChainVisitor::Visit(Brick& b) {
  (void)b;
  _type = Kinds::Simple::None;
  _canBeIncluded = false;
}
void CanBeInDrawChainVisitor::Visit(Slime& b) {
  (void)b;
  _type = Kinds::Simple::None;
  _canBeIncluded = false;
}
void CanBeInDrawChainVisitor::Visit(TeddyBear& b) {
  (void)b;
  _type = Kinds::Simple::None;
  _canBeIncluded = false;
}
void CanBeInDrawChainVisitor::Visit(Collectibles& b) {
  (void)b;
  _type = Kinds::Simple::None;
  _canBeIncluded = false;
}
void CanBeInDrawChainVisitor::Visit(WhiteRock& b) {
  (void)b;
  _type = Kinds::Simple::None;
  _canBeIncluded = false;
}
void CanBeInDrawChainVisitor::Visit(Canon& b) {
  (void)b;
  _type = Kinds::Simple::None;
  _canBeIncluded = false;
}

}  // namespace MF
