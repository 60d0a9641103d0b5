#include "Scripts/3rdParty/AnalyticsController.h"

namespace MF {

// Nothing is queued or sent yet.
void AnalyticsController::Awake() {
  if (!_instance) _instance = this;
}

void AnalyticsController::SendDesignEvent(const std::string& name, float value) {
  (void)name;
  (void)value;
}

void AnalyticsController::SendResourcesEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                             const std::string& itemType, const std::string& itemId) {
  (void)flow;
  (void)currency;
  (void)amount;
  (void)itemType;
  (void)itemId;
}

}  // namespace MF
