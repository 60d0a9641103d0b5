#pragma once
// The gateway to the game-analytics service. Calls made before the service has been started in
// this run are queued (each record a copy of its arguments) and replayed one second after the
// start, after the "Start" design event; the SDK itself answers nothing, so there is no
// hand-over between threads here.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/gameanalytics/GameAnalyticsTypes.h"

namespace MF {

class AnalyticsController : public Engine::Component {
 public:
  // The direction of a resource event: currency gained (Source) or spent (Sink).
  using ResourceFlowType = Platform::ResourceFlow;
  // The state of a progression.
  using ProgressionStatus = Platform::ProgressionStatus;
  // How bad an error event is.
  using ErrorSeverity = Platform::ErrorSeverity;
  // The custom fields of a design event.
  using DesignFields = Platform::DesignFields;

  // Marker of a design event without value.
  static constexpr float NoValue = -1;
  // Marker of a progression event without score.
  static constexpr int NoScore = -1;

  // A queued design event.
  struct DesignEventParams {
    DesignEventParams(std::string name, float value, std::optional<DesignFields> fields)
        : Name(std::move(name)), Value(value), Fields(std::move(fields)) {}
    std::string Name;
    float Value;
    std::optional<DesignFields> Fields;
  };

  // A queued resource event.
  struct ResourceEventParams {
    ResourceEventParams(ResourceFlowType flow, std::string currency, float amount, std::string itemType, std::string id)
        : Flow(flow), Currency(std::move(currency)), Amount(amount), ItemType(std::move(itemType)), Id(std::move(id)) {}
    ResourceFlowType Flow;
    std::string Currency;
    float Amount;
    std::string ItemType;
    std::string Id;
  };

  // A queued progression event.
  struct ProgressionEventParams {
    ProgressionEventParams(ProgressionStatus progression, std::string prog1, std::string prog2, std::string prog3,
                           int score)
        : Progression(progression), Prog1(std::move(prog1)), Prog2(std::move(prog2)), Prog3(std::move(prog3)),
          Score(score) {}
    ProgressionStatus Progression;
    std::string Prog1;
    std::string Prog2;
    std::string Prog3;
    int Score;
  };

  // A queued error event.
  struct ErrorEventParams {
    ErrorEventParams(ErrorSeverity severity, std::string message) : Severity(severity), Message(std::move(message)) {}
    ErrorSeverity Severity;
    std::string Message;
  };

  // The live wrapper, or nullptr before one is created.
  static AnalyticsController* Instance() { return _instance.get(); }

  // Starts the service (build text, keys, session); the queues follow one second later.
  void InitializeGameAnalytics();
  // A design event; a value of NoValue sends none, absent fields send none.
  void SendDesignEvent(const std::string& name, float value = NoValue,
                       const std::optional<DesignFields>& fields = std::nullopt);
  // A resource event (currency gained or spent).
  void SendResourcesEvent(ResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId);
  // A progression event of prog1, prog1:prog2 or prog1:prog2:prog3 (empty parts end it); NoScore sends none.
  void SendProgressionEvent(ProgressionStatus status, const std::string& prog1, const std::string& prog2,
                            const std::string& prog3, int score);
  // An error event.
  void SendErrorEvent(ErrorSeverity severity, const std::string& message);
  // Sets the first custom dimension.
  void SetCustomDimension(const std::string& value);
  // The replay: "Start", then every queue in its turn (run by name one second after the start).
  void SendOldEvents();

  // True once the service was started in this run.
  bool IsInitialized() const { return _isInitialized; }

  AnalyticsController();
  void Awake() override;
  void OnDisable() override;

 private:
  static inline Engine::Ref<AnalyticsController> _instance;

  bool _isInitialized = false;
  std::vector<DesignEventParams> _customEventsToSend;
  std::vector<ResourceEventParams> _resourceEventsToSend;
  std::vector<ProgressionEventParams> _progressionEventsToSend;
  std::vector<ErrorEventParams> _errorEventsToSend;
  std::vector<std::string> _customDimsToSet;
};

}  // namespace MF
