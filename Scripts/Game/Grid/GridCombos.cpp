// Merging adjacent special pieces into combos after each battle phase, and the end-of-level pop
// of every rocket.
//
// Merges run side by side and one piece may belong to two pairs (three rockets in a row). A
// merge therefore acts only while both of its pieces are alive, not popped and still held by
// their cells: the first merge to act replaces a shared piece, and the second finds its piece gone
// and does nothing, so no piece is replaced or scored twice.
#include "Scripts/Game/Grid/Blocks/Magnet.h"
#include "Scripts/Game/Grid/Blocks/Rocket.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockQuestions.h"

namespace MF {

namespace {

using Combo = Grid::ComboType;

bool IsOneWay(const Rocket* r) {
  return r && (r->RocketType() == Rocket::Type::Horizontal || r->RocketType() == Rocket::Type::Vertical);
}

// A magnet that is striking is already popping: a merge would pop it again under its routine, or
// turn the pieces it armed into rockets, and those pieces' flights are what the turn waits for.
bool IsSpecial(const Block* b) {
  if (As<Rocket>(b)) return true;
  const auto* magnet = As<Magnet>(b);
  return magnet && !magnet->IsFiring();
}

// Both pieces still stand in their own cells.
bool Holds(const Engine::Ref<Block>& block, const Engine::Ref<Slot>& slot) {
  return block && slot && !block->HasPopped() && slot->Block() == block.get();
}

const Factory::BlockMakeParams kTwoWayRocket{Factory::BlockMakeType::Rocket, Kinds::Rocket::Bilinear};

// Who travels onto whom, and which combo that is; false for a pair that does not merge.
struct MergePlan {
  bool firstMoves = true;
  Combo type = Combo::Rocket11;
};

bool PlanOf(Block* first, Block* second, MergePlan& plan) {
  auto* m1 = As<Magnet>(first);
  auto* m2 = As<Magnet>(second);
  auto* r1 = As<Rocket>(first);
  auto* r2 = As<Rocket>(second);
  if (m1 && m2) plan = {false, Combo::Magnet};
  else if (m1 && r2) plan = {false, IsOneWay(r2) ? Combo::Rocket1Magnet : Combo::Rocket2Magnet};
  else if (IsOneWay(r1) && m2) plan = {true, Combo::Rocket1Magnet};
  else if (IsOneWay(r1) && r2) plan = {true, IsOneWay(r2) ? Combo::Rocket11 : Combo::Rocket12};
  else if (r1 && m2) plan = {true, Combo::Rocket2Magnet};
  else if (r1 && r2) plan = IsOneWay(r2) ? MergePlan{false, Combo::Rocket12} : MergePlan{true, Combo::Rocket22};
  else return false;
  return true;
}

bool MoverReturns(Combo type) { return type == Combo::Rocket11 || type == Combo::Rocket12 || type == Combo::Rocket22; }

}  // namespace

void Grid::ComboCheck() {
  bool found = false;
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r) {
      Slot* here = GetSlot(c, r);
      if (!here || !IsSpecial(here->Block())) continue;
      for (Slot* next : {GetSlot(c + 1, r), GetSlot(c, r + 1)}) {
        if (!next || !IsSpecial(next->Block())) continue;
        MergeCombos(here, next);
        found = true;
      }
    }
  ComboMergeCompleted.Invoke(found);
}

void Grid::MergeCombos(Slot* first, Slot* second) {
  StartCoroutine(ComboCor(Engine::Ref<Slot>(first), Engine::Ref<Slot>(second)));
}

Engine::Coroutine Grid::ComboCor(Engine::Ref<Slot> first, Engine::Ref<Slot> second) {
  if (!first || !second) co_return;
  Engine::Ref<Block> a(first->Block());
  Engine::Ref<Block> b(second->Block());
  if (!a || !b) co_return;
  co_await Engine::WaitForSeconds(0.1);
  MergePlan plan;
  if (!Holds(a, first) || !Holds(b, second) || !IsSpecial(a.get()) || !IsSpecial(b.get()) ||
      !PlanOf(a.get(), b.get(), plan))
    co_return;
  auto mover = plan.firstMoves ? a : b;
  auto partner = plan.firstMoves ? b : a;
  auto moverSlot = plan.firstMoves ? first : second;
  auto partnerSlot = plan.firstMoves ? second : first;
  const Combo type = plan.type;
  mover->MoveTo(partnerSlot.get(), comboMergeSpeed, MoverReturns(type),
                [this, mover, partner, moverSlot, partnerSlot, type] {
                  StartCoroutine(ComboHelper2(mover, partner, moverSlot, partnerSlot, type));
                });
}

Engine::Coroutine Grid::ComboHelper2(Engine::Ref<Block> mover, Engine::Ref<Block> partner, Engine::Ref<Slot> moverSlot,
                                     Engine::Ref<Slot> partnerSlot, ComboType type) {
  if (!Holds(mover, moverSlot) || !Holds(partner, partnerSlot)) co_return;
  DrawChain* drawer = References::DrawChain();
  std::vector<Slot*> list;
  auto toTwoWay = [&list](Slot* cell) {
    if (!cell || !cell->Block()) return;
    cell->Block()->Replace(kTwoWayRocket, true, true);
    list.push_back(cell);
  };
  const auto [pc, pr] = GetSlotRowCol(partnerSlot.get());
  switch (type) {
    case Combo::Rocket11:
      toTwoWay(moverSlot.get());
      toTwoWay(partnerSlot.get());
      break;
    case Combo::Rocket12: {
      list.push_back(partnerSlot.get());
      const int mc = GetSlotRowCol(moverSlot.get()).first;
      if (mc == pc - 1 || mc == pc + 1) {
        toTwoWay(GetSlot(pc - 1, pr));
        toTwoWay(GetSlot(pc + 1, pr));
      } else {
        toTwoWay(GetSlot(pc, pr - 1));
        toTwoWay(GetSlot(pc, pr + 1));
      }
      break;
    }
    case Combo::Rocket22:
      list.push_back(partnerSlot.get());
      for (auto [dc, dr] : {CellIndex{-1, 0}, CellIndex{-1, -1}, CellIndex{-1, 1}, CellIndex{0, -1}, CellIndex{0, 1},
                            CellIndex{1, 0}, CellIndex{1, -1}, CellIndex{1, 1}})
        toTwoWay(GetSlot(pc + dc, pr + dr));
      break;
    case Combo::Rocket1Magnet:
    case Combo::Rocket2Magnet:
    case Combo::Magnet: break;
  }
  co_await Engine::WaitForSeconds(0.5);
  if (!drawer) co_return;
  if (type == Combo::Rocket1Magnet || type == Combo::Rocket2Magnet) {
    auto* magnet = As<Magnet>(partner.get());
    if (!magnet) co_return;
    auto* rocket = As<Rocket>(mover.get());
    const auto rocketType = type == Combo::Rocket2Magnet || !rocket ? Rocket::Type::Bilinear : rocket->RocketType();
    drawer->ComboPop(GetAllSlotsWithBlock(static_cast<Kinds::Simple>(magnet->MagnetType())), partnerSlot.get(),
                     rocketType, false);
    if (mover) mover->PopWithNoEffect(true);
  } else if (type == Combo::Magnet) {
    drawer->ComboPop(GetAllSlotsWithPopableBlock(), partnerSlot.get(), Rocket::Type::None, true);
  } else {
    drawer->ComboPop(list, nullptr, Rocket::Type::None, false);
    // A replaced piece is gone already; only one still in its cell leaves without effect.
    if (Holds(mover, moverSlot)) mover->PopWithNoEffect(false);
    if (Holds(partner, partnerSlot)) partner->PopWithNoEffect(false);
  }
}

void Grid::PopAllCombos() {
  for (int c = 0; c < _width; ++c)
    for (int r = 0; r < _height; ++r) {
      Slot* s = GetSlot(c, r);
      auto* rocket = s ? As<Rocket>(s->Block()) : nullptr;
      if (!rocket || rocket->HasPopped()) continue;
      Block::BlockList list = rocket->AdditionalBlocksToPop().value_or(Block::BlockList{});
      list.emplace_back(rocket);
      for (const auto& b : list)
        if (b && !b->HasPopped()) b->Pop();
    }
}

}  // namespace MF
