/*
 * Builds the scene a boost needs on top of the level-flow fixture and gives the tests their ways
 * to drive it. The constructor registers the switcher and blocker canvas and prepares one hidden
 * popup; Play then starts a level and leaves the boost to MakeBoost, which ties it to that same
 * popup. The public pointers follow the latest boost, so a second MakeBoost repoints them while
 * the earlier boost stays in the scene. Struck-block counts pile up in strikes for the fixture's
 * whole life.
 */
#include "tests/Scripts/Game/Boosts/BoostFixture.h"

#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/LightningBoltScript.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF::Test {

namespace {

// Attaches no listener; MakeBoost adds its own for fire and plus.
Engine::Button* NewButton(const std::string& name, Engine::Transform* parent) {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
  go->AddComponent<Engine::Image>();
  return go->AddComponent<Engine::Button>();
}

}  // namespace

BoostFixture::BoostFixture() {
  switcher = Engine::GameObject::Create("PhaseSwitcher")->AddComponent<PhaseSwitcher>();
  references->SetPhaseSwitcher(switcher);
  blockerCanvas =
      Engine::GameObject::CreateWith<Engine::RectTransform>("GridBlockerCanvas")->AddComponent<Engine::Canvas>();
  // The resting order: the purchase test sees 9 while the popup is open and 4 again once it
  // closes.
  blockerCanvas->sortingOrder = 4;
  references->SetGridBlockerCanvas(blockerCanvas);

  auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("BoostPopUp");
  popUp = root->AddComponent<PopUp>();
  popUp->_type = PopUp::PopUpType::Boost;
  auto* animator = root->AddComponent<Engine::Animator>();
  animator->LoadController("PopUp");
  popUp->_animator = animator;
  popUp->_boostCost =
      Engine::GameObject::CreateWith<Engine::RectTransform>("Cost", root->transform())->AddComponent<Engine::Text>();
  // The order is relied on: tests press Buttons()[0] to buy and Buttons()[1] to close.
  popUp->_buttons.emplace_back(NewButton("Buy", root->transform()));
  popUp->_buttons.emplace_back(NewButton("Close", root->transform()));
  root->SetActive(false);
  _boostUsed = Boost::BoostUsed.Subscribe(
      [this](Boost*, const Boost::BoostUsedArgs& args) { strikes.push_back(args.RealChainLength); });
  tw.Step();
}

Boost& BoostFixture::Play(Boost::BoostType type, int levelID, const std::vector<std::string>& rows) {
  StartLevel(MakeLevel(levelID, 20, rows, {KillGoal(5)}));
  return MakeBoost(type);
}

Boost& BoostFixture::MakeBoost(Boost::BoostType type) {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Boost");
  boost = go->AddComponent<Boost>();
  // The boost's fields are filled before the step at the end, because that step runs its set-up.
  boost->_boostType = type;
  boost->_popUp = popUp;
  boost->_boltTemplate = Engine::Template("Bolt", [](Engine::GameObject& root) {
    root.AddComponent<Engine::LineRenderer>();
    root.AddComponent<Engine::LightningBoltScript>();
  });
  fire = NewButton("Fire", go->transform());
  plus = NewButton("Plus", go->transform());
  cover =
      Engine::GameObject::CreateWith<Engine::RectTransform>("Cover", go->transform())->AddComponent<Engine::Image>();
  lock = Engine::GameObject::Create("Lock", go->transform());
  available = Engine::GameObject::Create("Available", go->transform());
  fire->onClick.AddListener([this] { boost->BoostClicked(false); });
  plus->onClick.AddListener([this] { boost->PlusClicked(); });
  boost->_boostButton = fire;
  boost->_plusButton = plus;
  boost->_blackImage = cover;
  boost->_lockObjects.emplace_back(lock);
  boost->_availableObjects.emplace_back(available);
  auto* flying = Engine::GameObject::Create("Flying", go->transform());
  flying->SetActive(false);
  boost->_boostObject = flying->transform();
  tw.Step();  // the boost's first frame: its set-up
  return *boost;
}

void BoostFixture::FinishTurn() {
  // The limit of 300 keeps a stuck hand-over from hanging the test; callers check the state they
  // end in.
  tw.RunUntil([this] { return State() != Type::Math3ToArena; }, 300);
  if (State() == Type::ArenaPlaying) BattleEnds();
}

void BoostFixture::PopBegins(Block* block) { Block::PopBegan.Invoke(block, Block::PoppedEventArgs(block)); }

Block* BoostFixture::BlockAt(int column, int row) const {
  Slot* slot = grid ? grid->GetSlot(column, row) : nullptr;
  return slot ? slot->Block() : nullptr;
}

int BoostFixture::Count(const std::string& text) const {
  int n = 0;
  // Counts texts, not occurrences: the comparison adds 0 or 1, so a text holding the phrase twice
  // still counts once.
  for (const auto& t : fakes.history->Texts()) n += t.find(text) != std::string::npos;
  return n;
}

bool BoostFixture::PopUpShown() const {
  // A popup playing its exit is still active, so activity alone would report a closing popup as
  // open.
  return popUp->gameObject()->activeSelf() && !popUp->_animator->IsInState("Exit");
}

}  // namespace MF::Test
