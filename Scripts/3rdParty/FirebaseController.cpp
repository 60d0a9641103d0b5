#include "Scripts/3rdParty/FirebaseController.h"

namespace MF {

// Nothing is queued or sent yet.
void FirebaseController::Awake() {
  if (!_instance) _instance = this;
}

void FirebaseController::SetCrashlyticsLog(const std::string& log) { (void)log; }

void FirebaseController::SendException(const std::exception& e) { (void)e; }

void FirebaseController::SetCrashlyticsKeyValue(const std::string& key, const std::string& value) {
  (void)key;
  (void)value;
}

void FirebaseController::SendCustomEvent(const std::string& eventName, const std::string& eventParam,
                                         const std::string& paramValueString, double paramValueDouble,
                                         int paramValueInt) {
  (void)eventName;
  (void)eventParam;
  (void)paramValueString;
  (void)paramValueDouble;
  (void)paramValueInt;
}

void FirebaseController::SendMoneyEarnEvent(int paramCount, ItemTypes item, CurrencyUsed currencyName,
                                            double currencyValue) {
  (void)paramCount;
  (void)item;
  (void)currencyName;
  (void)currencyValue;
}

void FirebaseController::SendMoneySpendEvent(int paramCount, ItemTypes itemBought, CurrencyUsed currencyName,
                                             double currencyValue) {
  (void)paramCount;
  (void)itemBought;
  (void)currencyName;
  (void)currencyValue;
}

}  // namespace MF
