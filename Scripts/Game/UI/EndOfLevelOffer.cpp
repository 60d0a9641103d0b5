// The lost level's offer to play on: five more moves and the hero back, for antidotes.
#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/UI/EndOfLevel.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"

namespace MF::UI {

namespace {

using Localization::Text;

}  // namespace

// Settles the price first, then whether it can be paid. Too few antidotes or no popup leads
// straight to the lost end screen. Nothing is charged here; that waits for TakeContinue.
void EndOfLevel::OpenOutOfMoves(bool isOutOfMoves) {
  PopUp* offer = _outOfMovesPopUp.get();
  Save::SaveGame* save = Save::SaveGame::Instance();
  const int p = save->LevelData()->LevelID;
  const int c = _tryAgainCount;
  // The early levels forgive a player who keeps trying.
  const bool free = (p <= 9 && c >= 1) || (p <= 19 && c >= 2);
  // On level 7 the first continue costs 1 and later ones are free; on level 12 the prices run 1,
  // 2, free; from level 20 on they run 1, then 2 each time.
  const int cost = free ? 0 : (c == 0 ? 1 : 2);
  // A free offer skips the balance check, so it also reaches a player with no antidotes.
  if (!free && save->PlayerData().Antidotes < InfNumber(static_cast<double>(cost))) {
    OpenLevelEndsScreen(false);
    return;
  }
  if (!offer) {
    OpenLevelEndsScreen(false);
    return;
  }
  offer->SetTitle(Text(isOutOfMoves ? "outOfMoves" : "youDied"));
  offer->SetExplanation(Text("outOfMovesExplanation"));
  offer->SetPlayOnButtonText(Text(free ? "playOnFree" : (cost == 1 ? "playOn1" : "playOn2")));
  // The listener is chosen by the same free and cost values as the button text, so the price shown
  // is the price charged.
  if (free) offer->SetListener(0, [this] { PlayOnCostFree(); });
  else if (cost == 1) offer->SetListener(0, [this] { PlayOnCost1(); });
  else offer->SetListener(0, [this] { PlayOnCost2(); });
  // Declining goes through AnswerOffer too, so only one of the two buttons can take effect per
  // offer.
  offer->SetListener(1, [this] {
    if (!AnswerOffer()) return;
    if (PopUp* o = _outOfMovesPopUp.get()) o->Close();
    OpenLevelEndsScreen(false);
  });
  // Raised before the popup opens, because AnswerOffer rejects every tap while it is false.
  _offerOpen = true;
  offer->Open();
}

bool EndOfLevel::AnswerOffer() {
  // The popup stays on screen through its exit animation: a second tap must neither charge again
  // nor end the level a second time.
  if (!_offerOpen) return false;
  _offerOpen = false;
  return true;
}

void EndOfLevel::PlayOnCost1() {
  if (AnswerOffer()) TakeContinue(1, "1");
}

void EndOfLevel::PlayOnCost2() {
  if (AnswerOffer()) TakeContinue(2, "2");
}

void EndOfLevel::PlayOnCostFree() {
  if (AnswerOffer()) TakeContinue(0, "free");
}

// Charges and saves first, then resumes the level, and reports to analytics last. The callers have
// already passed AnswerOffer, so one offer leads here at most once.
void EndOfLevel::TakeContinue(int cost, const std::string& costName) {
  if (cost > 0) {
    Save::SaveGame::Instance()->PlayerData().ChangeAntidotes(-cost);
    Save::SaveGame::SaveProgress();
  }
  // Free continues count as well; the next offer derives its price from this number.
  _tryAgainCount += 1;
  if (PopUp* offer = _outOfMovesPopUp.get()) offer->Close();
  if (GameManager* manager = References::GameManager()) manager->ContinueCurrentLevel();

  auto* firebase = FirebaseController::Instance();
  auto* analytics = AnalyticsController::Instance();
  if (firebase) firebase->SendCustomEvent("play_on", "cost", costName);
  const std::string design = cost == 0 ? "CostFree" : "Cost" + costName;
  if (analytics) analytics->SendDesignEvent("PlayOn:" + design);
  // A free continue reports only the play-on events above, as no antidotes were spent.
  if (cost == 0) return;
  const auto item =
      cost == 1 ? FirebaseController::ItemTypes::out_of_moves_1 : FirebaseController::ItemTypes::out_of_moves_2;
  if (firebase) firebase->SendMoneySpendEvent(3, item, FirebaseController::CurrencyUsed::antidote, cost);
  if (analytics)
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Sink, "Antidote", static_cast<float>(cost),
                                  "OutOfMoves", "OutOfMoves_" + costName);
}

}  // namespace MF::UI
