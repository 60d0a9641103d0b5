#pragma once
// The game-analytics wrapper. It does nothing yet: the queues and the SDK come later; callers
// already go through it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {

class AnalyticsController : public Engine::Component {
 public:
  // The direction of a resource event: currency gained (Source) or spent (Sink).
  enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };

  // The live wrapper, or nullptr before one is created.
  static AnalyticsController* Instance() { return _instance.get(); }

  // A design event; a value of -1 means none.
  void SendDesignEvent(const std::string& name, float value = -1);
  // A resource event (currency gained or spent).
  void SendResourcesEvent(ResourceFlowType flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId);

  void Awake() override;

 private:
  static inline Engine::Ref<AnalyticsController> _instance;
};

}  // namespace MF
