/*
 * Passes game events to the analytics service and holds them back until it has been started. Each
 * sending method checks the same flag: before the start it stores its arguments in a queue of its
 * own, afterwards it calls the service. InitializeGameAnalytics raises the flag and schedules
 * SendOldEvents, which feeds the queues through those same methods.
 */
#include "Scripts/3rdParty/AnalyticsController.h"

#include "Scripts/3rdParty/QueueReplay.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "platform/services/PlatformSettings.h"
#include "platform/services/Services.h"

namespace MF {

namespace {

constexpr const char* kOwner = "AnalyticsController";

Platform::IGameAnalytics& GameAnalytics() { return Platform::Services::GameAnalytics(); }

}  // namespace

AnalyticsController::AnalyticsController() {
  // Invoke finds the replay by this text, so it must match the name used in
  // InitializeGameAnalytics.
  RegisterMethod("SendOldEvents", [this] { SendOldEvents(); });
}

void AnalyticsController::Awake() {
  if (_instance && _instance.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  // Anything queued on this component before Awake is dropped here.
  _customEventsToSend.clear();
  _resourceEventsToSend.clear();
  _progressionEventsToSend.clear();
  _errorEventsToSend.clear();
  _customDimsToSet.clear();
  _instance = this;
  Object::DontDestroyOnLoad(gameObject());
}

// Disabling within the second after the start cancels the pending replay, and the records stay
// queued until SendOldEvents is called.
void AnalyticsController::OnDisable() { CancelInvoke(); }

void AnalyticsController::InitializeGameAnalytics() {
  // The build text is set first because the SDK takes its configuration before initialization.
  GameAnalytics().SetBuild(Engine::Application::version());
  // The keys are settings: handed to the service, never kept or written anywhere here.
  GameAnalytics().Initialize(Platform::PlatformSettings::Load().gameAnalytics);
  GameAnalytics().StartSession();
  // Must be true before the replay, or the replayed records would only be queued again. Calls made
  // during the one-second wait already go straight out, ahead of older queued ones.
  _isInitialized = true;
  Invoke("SendOldEvents", 1.0f);
}

void AnalyticsController::SendOldEvents() {
  // The replay goes by kind, not by time: a dimension set before an event was queued is still sent
  // after that event.
  SendDesignEvent("Start");
  ReplayQueue(kOwner, _customEventsToSend,
              [this](const DesignEventParams& r) { SendDesignEvent(r.Name, r.Value, r.Fields); });
  ReplayQueue(kOwner, _resourceEventsToSend, [this](const ResourceEventParams& r) {
    SendResourcesEvent(r.Flow, r.Currency, r.Amount, r.ItemType, r.Id);
  });
  ReplayQueue(kOwner, _progressionEventsToSend, [this](const ProgressionEventParams& r) {
    SendProgressionEvent(r.Progression, r.Prog1, r.Prog2, r.Prog3, r.Score);
  });
  ReplayQueue(kOwner, _errorEventsToSend, [this](const ErrorEventParams& r) { SendErrorEvent(r.Severity, r.Message); });
  ReplayQueue(kOwner, _customDimsToSet, [this](const std::string& value) { SetCustomDimension(value); });
}

void AnalyticsController::SendDesignEvent(const std::string& name, float value,
                                          const std::optional<DesignFields>& fields) {
  if (!_isInitialized) {
    _customEventsToSend.emplace_back(name, value, fields);
    return;
  }
  // -1 is reserved as the marker, so it is sent as no value, while 0 is sent as a real value.
  const std::optional<float> sentValue = value == NoValue ? std::nullopt : std::optional<float>(value);
  GameAnalytics().NewDesignEvent(name, sentValue, fields);
}

void AnalyticsController::SendResourcesEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                             const std::string& itemType, const std::string& itemId) {
  if (!_isInitialized) {
    _resourceEventsToSend.emplace_back(flow, currency, amount, itemType, itemId);
    return;
  }
  GameAnalytics().NewResourceEvent(flow, currency, amount, itemType, itemId);
}

void AnalyticsController::SendProgressionEvent(ProgressionStatus status, const std::string& prog1,
                                               const std::string& prog2, const std::string& prog3, int score) {
  if (!_isInitialized) {
    _progressionEventsToSend.emplace_back(status, prog1, prog2, prog3, score);
    return;
  }
  // The last non-empty part decides the length: "world", "level", "" gives two parts, and with
  // only "world" filled there is one.
  std::vector<std::string> parts;
  if (!prog3.empty()) parts = {prog1, prog2, prog3};
  else if (!prog2.empty()) parts = {prog1, prog2};
  else parts = {prog1};
  // A score of 0 is still sent; only -1 means no score.
  const std::optional<int> sentScore = score == NoScore ? std::nullopt : std::optional<int>(score);
  GameAnalytics().NewProgressionEvent(status, parts, sentScore);
}

void AnalyticsController::SendErrorEvent(ErrorSeverity severity, const std::string& message) {
  if (!_isInitialized) {
    _errorEventsToSend.emplace_back(severity, message);
    return;
  }
  GameAnalytics().NewErrorEvent(severity, message);
}

void AnalyticsController::SetCustomDimension(const std::string& value) {
  if (!_isInitialized) {
    _customDimsToSet.push_back(value);
    return;
  }
  GameAnalytics().SetCustomDimension01(value);
}

}  // namespace MF
