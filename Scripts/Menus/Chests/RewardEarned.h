#pragma once
#include <string>

#include "Scripts/3rdParty/FirebaseController.h"

namespace MF {

// Reports a reward the menu handed out: the money-earn event (two parameters, no item) and the
// resource event, whose item type and id both name where it came from ("DailyReward").
void ReportRewardEarned(FirebaseController::CurrencyUsed currency, const std::string& resource, int amount,
                        const std::string& source);

}  // namespace MF
