#pragma once
// The component of the mobile-analytics service. It activates the service once per run and
// holds its events until the service reports activation; 1.1 s after that report it sends
// "first_open" and then the held events. The report arrives on a worker thread and is posted
// to the main thread before anything is touched.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Pulsewick : public Engine::Component {
 public:
  // A held plain event.
  struct CustomEventParams {
    std::string Message;
  };
  // A held event with a JSON text of parameters.
  struct EventWithParam {
    std::string Message;
    std::string Json;
  };
  // A held event with a map of parameters (none: a plain event).
  struct EventWithMultiParam {
    std::string Message;
    std::optional<std::map<std::string, std::string>> Dict;
  };

  // Activation settings, set with the scene; the API key is a platform setting, never a field.
  bool ExceptionsReporting = true;
  int SessionTimeoutSec = 10;
  bool StatisticsSending = true;
  bool LocationTracking = false;
  bool Logs = false;
  bool FirstActivationAsUpdate = false;

  // The live component, or nullptr.
  static Pulsewick* Instance() { return s_pulsewick.get(); }

  // Sends a plain event, or holds it until activation.
  void SendQuorraEvent(const std::string& message);
  // Sends an event with a JSON text of parameters (an empty text: a plain event), or holds it.
  void SendQuorraEvent(const std::string& message, const std::string& json);
  // Sends an event with a map of parameters (none: a plain event), or holds it.
  void SendQuorraEvent(const std::string& message, const std::optional<std::map<std::string, std::string>>& dict);
  // Marks the service active, sends "first_open" and the held events (run by name after activation).
  void SendInitEvents();

  // True once activation was reported and the init events ran.
  bool IsActive() const { return _isActive; }

  Pulsewick();
  void Awake() override;

 private:
  // Reports a failure of one of the send forms.
  void ReportFailure(const std::string& log, const std::exception& e);

  static inline Engine::Ref<Pulsewick> s_pulsewick;

  bool _isActive = false;
  std::vector<CustomEventParams> _customEventsToSend;
  std::vector<EventWithParam> _paramEventsToSend;
  std::vector<EventWithMultiParam> _multiParamEventsToSend;
};
