/*
 * Awake activates the service, whose answer is posted to the main thread and schedules
 * SendInitEvents there. The three send forms share _isActive: while it is false each stores a copy
 * of its arguments in a queue of its own, afterwards each calls the service directly.
 * SendInitEvents turns the flag on and replays the queues through those same forms.
 */
#include "Scripts/3rdParty/Pulsewick.h"

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/3rdParty/QueueReplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "platform/services/PlatformSettings.h"
#include "platform/services/Services.h"

namespace {

constexpr const char* kOwner = "Pulsewick";

Platform::IMobileAnalytics& MobileAnalytics() { return Platform::Services::MobileAnalytics(); }

}  // namespace

Pulsewick::Pulsewick() {
  // Awake schedules the method by this text, so the two strings must stay equal.
  RegisterMethod("SendInitEvents", [this] { SendInitEvents(); });
}

void Pulsewick::Awake() {
  // A later copy leaves before the activation below, so it neither replaces the first component
  // nor activates the service again.
  if (s_pulsewick && s_pulsewick.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  s_pulsewick = this;
  Object::DontDestroyOnLoad(gameObject());
  _customEventsToSend.clear();
  _paramEventsToSend.clear();
  _multiParamEventsToSend.clear();

  // The setting fields are read only here; changing them after Awake does not reach the service.
  Platform::MobileAnalyticsSettings settings;
  settings.apiKey = Platform::PlatformSettings::Load().mobileAnalyticsApiKey;
  settings.exceptionsReporting = ExceptionsReporting;
  settings.sessionTimeoutSec = SessionTimeoutSec;
  settings.statisticsSending = StatisticsSending;
  settings.locationTracking = LocationTracking;
  settings.logs = Logs;
  settings.firstActivationAsUpdate = FirstActivationAsUpdate;

  // The answer may come after this component is gone, so the callbacks hold a reference and check
  // it on the main thread instead of capturing this.
  Engine::Ref<Pulsewick> self(this);
  MobileAnalytics().Activate(settings, [self] {
    // On the service's worker thread: only hand the report over.
    Engine::MainThreadDispatcher::Post([self] {
      // The delay runs from the posted call, not from Awake. Events sent during it are still held,
      // because only SendInitEvents sets _isActive.
      if (auto* component = self.get()) component->Invoke("SendInitEvents", 1.1f);
    });
  });
}

void Pulsewick::SendInitEvents() {
  // Must come before the replay: with the flag still false the send forms would put each record
  // back into its queue, and no second replay would follow.
  _isActive = true;
  MobileAnalytics().ReportEvent("first_open");
  // Order is kept within a kind, not across kinds: a map event A, a plain event B and a JSON event
  // C, held in that order, go out as B, C, A.
  MF::ReplayQueue(kOwner, _customEventsToSend, [this](const CustomEventParams& r) { SendQuorraEvent(r.Message); });
  MF::ReplayQueue(kOwner, _paramEventsToSend, [this](const EventWithParam& r) { SendQuorraEvent(r.Message, r.Json); });
  MF::ReplayQueue(kOwner, _multiParamEventsToSend,
                  [this](const EventWithMultiParam& r) { SendQuorraEvent(r.Message, r.Dict); });
}

void Pulsewick::SendQuorraEvent(const std::string& message) {
  try {
    if (!_isActive) {
      _customEventsToSend.push_back({message});
      return;
    }
    MobileAnalytics().ReportEvent(message);
  } catch (const std::exception& e) {
    std::string log = "SendQuorraEvent\n";
    // The flag tells the two failures apart: false means the event was being queued, true that it
    // was being sent.
    log += Engine::Format("_isActive: {0}\n", _isActive);
    log += "message: " + message + "\n";
    ReportFailure(log, e);
  }
}

void Pulsewick::SendQuorraEvent(const std::string& message, const std::string& json) {
  try {
    if (!_isActive) {
      _paramEventsToSend.push_back({message, json});
      return;
    }
    if (json.empty()) MobileAnalytics().ReportEvent(message);
    else MobileAnalytics().ReportEventWithJson(message, json);
  } catch (const std::exception& e) {
    std::string log = "SendQuorraEvent json\n";
    log += Engine::Format("_isActive: {0}\n", _isActive);
    log += "message: " + message + "\n";
    log += "json: " + json + "\n";
    ReportFailure(log, e);
  }
}

void Pulsewick::SendQuorraEvent(const std::string& message,
                                const std::optional<std::map<std::string, std::string>>& dict) {
  try {
    if (!_isActive) {
      _multiParamEventsToSend.push_back({message, dict});
      return;
    }
    // Only an absent map gives the plain event; a present but empty one still goes out with
    // attributes.
    if (!dict) MobileAnalytics().ReportEvent(message);
    else MobileAnalytics().ReportEventWithAttributes(message, *dict);
  } catch (const std::exception& e) {
    std::string log = "SendQuorraEvent dict\n";
    log += Engine::Format("_isActive: {0}\n", _isActive);
    log += "message: " + message + "\n";
    log += Engine::Format("parameters: {0}\n", dict.has_value());
    ReportFailure(log, e);
  }
}

// The send forms end their std::exception failures here, so neither their callers nor the replay
// loop see them. The breadcrumb is kept after the report.
void Pulsewick::ReportFailure(const std::string& log, const std::exception& e) {
  MF::Report(log, e);
  Engine::Debug::LogError(Engine::Format("{0} {1}", log, e.what()));
}
