/*
 * Sends one earned reward to two analytics services independently, so a missing one does not stop
 * the other. Just the second is given the resource name and the source, which fills both trailing
 * arguments.
 */
#include "Scripts/Menus/Chests/RewardEarned.h"

#include "Scripts/3rdParty/AnalyticsController.h"

namespace MF {

void ReportRewardEarned(FirebaseController::CurrencyUsed currency, const std::string& resource, int amount,
                        const std::string& source) {
  if (auto* firebase = FirebaseController::Instance())
    firebase->SendMoneyEarnEvent(2, FirebaseController::ItemTypes::none, currency, amount);
  if (auto* analytics = AnalyticsController::Instance())
    analytics->SendResourcesEvent(AnalyticsController::ResourceFlowType::Source, resource, static_cast<float>(amount),
                                  source, source);
}

}  // namespace MF
