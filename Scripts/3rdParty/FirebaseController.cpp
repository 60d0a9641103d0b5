/*
 * Forwards analytics events, crash breadcrumbs, custom keys and non-fatal reports to the platform
 * services, or queues them until the dependency check has succeeded. Awake claims the single
 * instance and starts it empty; InitializeFirebase starts the check, whose answer travels over the
 * main thread to OnDependencyStatus and, when available, on to OnFirebaseReady. That method raises
 * the shared ready flag and feeds the queues back through the same Send and Set methods that
 * filled them, which now take their direct path. Awake has to run before InitializeFirebase,
 * because it lowers the flag and drops whatever was queued.
 */
#include "Scripts/3rdParty/FirebaseController.h"

#include <stdexcept>
#include <utility>

#include "Scripts/3rdParty/QueueReplay.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/log/Debug.h"
#include "platform/analytics/StandardNames.h"
#include "platform/services/Services.h"

namespace MF {

namespace {

using Platform::EventParameter;
namespace Event = Platform::StandardEvent;
namespace Param = Platform::StandardParameter;

constexpr const char* kOwner = "FirebaseController";

// Looked up on each use, so no reference to the service is kept between calls.
Platform::IAnalytics& Analytics() { return Platform::Services::Analytics(); }
Platform::ICrashReports& CrashReports() { return Platform::Services::CrashReports(); }

// A currency event: bare for a count of 0, else the item, currency and value that are present.
void LogCurrencyEvent(const char* name, int paramCount, FirebaseController::ItemTypes item,
                      FirebaseController::CurrencyUsed currency, double value) {
  std::vector<EventParameter> parameters;
  // The count is only compared with 0 and does not limit what is sent: a count of 1 with shop,
  // rocket and 5.0 still yields all three parameters.
  if (paramCount != 0) {
    if (item != FirebaseController::ItemTypes::none) parameters.emplace_back(Param::ItemName, ToString(item));
    if (currency != FirebaseController::CurrencyUsed::none)
      parameters.emplace_back(Param::VirtualCurrencyName, ToString(currency));
    // Only NoDouble means absent, so a value of 0.0 is sent.
    if (value != FirebaseController::NoDouble) parameters.emplace_back(Param::Value, value);
  }
  Analytics().LogEvent(name, parameters);
}

// Adds a string parameter when the text is present.
void AddText(std::vector<EventParameter>& parameters, const char* name, const std::string& text) {
  if (!text.empty()) parameters.emplace_back(name, text);
}

}  // namespace

// These texts are the reported parameter values, so changing one changes what the analytics
// service receives. The switch has no default, which lets a compiler warn about an enumerator
// added without a text; the final return covers a number outside the enum.
const char* ToString(FirebaseController::ItemTypes item) {
  using I = FirebaseController::ItemTypes;
  switch (item) {
    case I::none: return "none";
    case I::hero: return "hero";
    case I::energy_fill: return "energy_fill";
    case I::out_of_moves_1: return "out_of_moves_1";
    case I::out_of_moves_2: return "out_of_moves_2";
    case I::shop: return "shop";
    case I::boost: return "boost";
    case I::hero_upgrade: return "hero_upgrade";
    case I::combo: return "combo";
    case I::energy: return "energy";
  }
  return "none";
}

// Follows the same pattern as the item texts: one case per enumerator, with "none" for a number
// outside the enum.
const char* ToString(FirebaseController::CurrencyUsed currency) {
  using C = FirebaseController::CurrencyUsed;
  switch (currency) {
    case C::none: return "none";
    case C::bullet: return "bullet";
    case C::antidote: return "antidote";
    case C::rocket: return "rocket";
    case C::big_rocket: return "big_rocket";
    case C::magnet: return "magnet";
    case C::battery: return "battery";
  }
  return "none";
}

// ---- lifecycle ----

void FirebaseController::Awake() {
  // A second instance gives up its whole game object and returns before it can replace the
  // registered one. If the registered instance runs Awake again, it passes this test and is reset.
  if (_instance && _instance.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  // Anything queued on this object before Awake is discarded here.
  ClearQueues();
  _instance = this;
  Object::DontDestroyOnLoad(gameObject());
  _firebaseReady = false;
}

// Empties the eleven queues and lowers both tutorial flags, but leaves the ready flag to Awake. A
// new queue must be added here and in OnFirebaseReady, or its records would survive a reset or
// never be replayed.
void FirebaseController::ClearQueues() {
  _sendTutorialStartEvent = false;
  _sendTutorialEndEvent = false;
  _customEventsToSend.clear();
  _customEventsWithCustomParamsToSend.clear();
  _levelUpEventsToSend.clear();
  _levelStartEventsToSend.clear();
  _levelEndEventsToSend.clear();
  _moneyEarnEventsToSend.clear();
  _moneySpendEventsToSend.clear();
  _adImpressionEventsToSend.clear();
  _crashLogsToSend.clear();
  _exceptionsToSend.clear();
  _keyValuePairsToSend.clear();
}

// Returns at once; the outcome arrives later through OnDependencyStatus. The callbacks hold a Ref
// instead of a bare this, because the component may be gone by the time the answer comes.
void FirebaseController::InitializeFirebase() {
  Engine::Ref<FirebaseController> self(this);
  Analytics().CheckDependencies([self](Platform::DependencyStatus status) {
    // On the service's worker thread: only hand the answer over.
    Engine::MainThreadDispatcher::Post([self, status] {
      // The reference is resolved only here, on the main thread, and the answer is dropped when it
      // yields null.
      if (auto* controller = self.get()) controller->OnDependencyStatus(status);
    });
  });
}

void FirebaseController::OnDependencyStatus(Platform::DependencyStatus status) {
  // Any other status is logged and leaves the ready flag false, so later calls go on being queued.
  if (status == Platform::DependencyStatus::Available) {
    OnFirebaseReady();
    return;
  }
  Engine::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") + Platform::ToString(status));
}

void FirebaseController::OnFirebaseReady() {
  // Must come before the replays: they call the public Send methods, which would put every record
  // back into its queue while the flag is still false.
  _firebaseReady = true;

  ReplayQueue(kOwner, _customEventsToSend, [this](const CustomEventParams& r) {
    SendCustomEvent(r.EventName, r.EventParam, r.ParamValueString, r.ParamValueDouble, r.ParamValueInt);
  });
  ReplayQueue(kOwner, _customEventsWithCustomParamsToSend,
              [this](const CustomEventCustomParams& r) { SendCustomEventParam(r.EventName, r.CustomParams); });
  ReplayQueue(kOwner, _levelUpEventsToSend,
              [this](const LevelUpEventParams& r) { SendLevelUpEvent(r.ParamCount, r.CharacterName, r.Level); });
  ReplayQueue(kOwner, _levelStartEventsToSend,
              [this](const LevelStartEventParams& r) { SendLevelStartEvent(r.ParamCount, r.LevelName); });
  ReplayQueue(kOwner, _levelEndEventsToSend,
              [this](const LevelEndEventParams& r) { SendLevelEndEvent(r.ParamCount, r.LevelName, r.LevelSuccess); });
  ReplayQueue(kOwner, _moneyEarnEventsToSend, [this](const MoneyEarnEventParams& r) {
    SendMoneyEarnEvent(r.ParamCount, r.ItemBought, r.CurrencyName, r.CurrencyValue);
  });
  ReplayQueue(kOwner, _moneySpendEventsToSend, [this](const MoneySpendEventParams& r) {
    SendMoneySpendEvent(r.ParamCount, r.ItemBought, r.CurrencyName, r.CurrencyValue);
  });
  ReplayQueue(kOwner, _adImpressionEventsToSend, [this](const AdImpressionEventParams& r) {
    SendAdImpressionEvent(r.ParamCount, r.AdPlatform, r.AdFormat, r.AdSource, r.AdUnitName, r.AdCurrency, r.AdValue);
  });

  // The tutorial events carry no data, so a flag stands in for a queue. They go out after the
  // queued events, whatever the order of the original calls.
  if (_sendTutorialStartEvent) {
    _sendTutorialStartEvent = false;
    SendTutorialStartEvent();
  }
  if (_sendTutorialEndEvent) {
    _sendTutorialEndEvent = false;
    SendTutorialEndEvent();
  }

  // The flag is already up, so this snapshot is logged directly, with the balances as they are
  // now. A standard exception while reading them is caught inside, so the crash-report replays
  // below still run.
  SendStatusEvent();

  // Keys and breadcrumbs are replayed before the exceptions, so that they are already set when the
  // reports are recorded. For a key queued twice, the later value is set last and therefore wins.
  ReplayQueue(kOwner, _keyValuePairsToSend,
              [this](const CrashlyticsKeyValuePairs& r) { SetCrashlyticsKeyValue(r.Key, r.Value); });
  ReplayQueue(kOwner, _crashLogsToSend, [this](const std::string& line) { SetCrashlyticsLog(line); });
  ReplayQueue(kOwner, _exceptionsToSend, [this](const Platform::NonFatalReport& r) { SendReport(r); });

  // Comes after the replays; the id itself arrives later, in a callback.
  GetToken();
}

void FirebaseController::GetToken() {
  Engine::Ref<FirebaseController> self(this);
  Analytics().GetInstanceId([self](std::optional<std::string> id) {
    // Checked before the post, since the capture below dereferences and moves the id.
    if (!id) return;  // no id: nothing to store
    Engine::MainThreadDispatcher::Post([self, id = std::move(*id)] {
      if (auto* controller = self.get()) controller->SetCrashlyticsKeyValue("user_pseudo_id", id);
    });
  });
}

// ---- crash reports ----

void FirebaseController::SetCrashlyticsLog(const std::string& log) {
  if (!_firebaseReady) {
    _crashLogsToSend.push_back(log);
    return;
  }
  CrashReports().LogBreadcrumb(log);
}

// Converts the exception at once, because the caller's object usually ends with its catch block
// while a queued report has to outlive it.
void FirebaseController::SendException(const std::exception& e) {
  SendReport(Platform::NonFatalReport::FromException(e));
}

// Shared by SendException and the replay, so a queued report is sent as it was captured, without a
// second conversion.
void FirebaseController::SendReport(const Platform::NonFatalReport& report) {
  if (!_firebaseReady) {
    _exceptionsToSend.push_back(report);
    return;
  }
  CrashReports().RecordException(report);
}

void FirebaseController::SetCrashlyticsKeyValue(const std::string& key, const std::string& value) {
  if (!_firebaseReady) {
    _keyValuePairsToSend.emplace_back(key, value);
    return;
  }
  // Names std::string explicitly as the type to hold, so the choice is not left to an implicit
  // conversion.
  CrashReports().SetCustomKey(key, Platform::CustomKeyValue(std::in_place_type<std::string>, value));
}

// ---- analytics events ----

void FirebaseController::SendCustomEvent(const std::string& eventName, const std::string& eventParam,
                                         const std::string& paramValueString, double paramValueDouble,
                                         int paramValueInt) {
  // All five arguments are stored, including the absent markers, so the replay makes the same
  // choice below as a direct call would.
  if (!_firebaseReady) {
    _customEventsToSend.emplace_back(eventName, eventParam, paramValueString, paramValueDouble, paramValueInt);
    return;
  }
  // At most one value is sent, the first one present in the order string, double, int. With
  // "coins", "", NoDouble and 3 the int 3 is sent; with "coins", "x", 2.5 and 3 only "x" is.
  if (eventParam.empty()) Analytics().LogEvent(eventName);
  else if (!paramValueString.empty()) Analytics().LogEvent(eventName, {EventParameter(eventParam, paramValueString)});
  else if (paramValueDouble != NoDouble)
    Analytics().LogEvent(eventName, {EventParameter(eventParam, paramValueDouble)});
  else if (paramValueInt != NoInt) Analytics().LogEvent(eventName, {EventParameter(eventParam, paramValueInt)});
}

void FirebaseController::SendCustomEventParam(const std::string& eventName,
                                              const std::optional<CustomParams>& customParams) {
  if (!_firebaseReady) {
    _customEventsWithCustomParamsToSend.emplace_back(eventName, customParams);
    return;
  }
  // No bag means the bare event. A bag with empty lists goes on and logs the event with an empty
  // parameter list.
  if (!customParams) {
    Analytics().LogEvent(eventName);
    return;
  }
  // Names and values are paired by index; an entry without its partner is never sent.
  const auto& names = customParams->EventParams;
  const auto& values = customParams->ParamValueStrings;
  std::vector<EventParameter> parameters;
  // The loop stops at the shorter list: three names with two values give two parameters.
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) parameters.emplace_back(names[i], values[i]);
  Analytics().LogEvent(eventName, parameters);
}

void FirebaseController::SendMoneyEarnEvent(int paramCount, ItemTypes item, CurrencyUsed currencyName,
                                            double currencyValue) {
  if (!_firebaseReady) {
    _moneyEarnEventsToSend.emplace_back(paramCount, item, currencyName, currencyValue);
    return;
  }
  // Differs from the spend event only in the event name; the helper applies the same rules for
  // absent arguments to both.
  LogCurrencyEvent(Event::EarnVirtualCurrency, paramCount, item, currencyName, currencyValue);
}

void FirebaseController::SendMoneySpendEvent(int paramCount, ItemTypes itemBought, CurrencyUsed currencyName,
                                             double currencyValue) {
  if (!_firebaseReady) {
    // Earned and spent amounts wait in separate queues, so their order relative to each other is
    // not kept: all queued earn events are replayed before the first spend event.
    _moneySpendEventsToSend.emplace_back(paramCount, itemBought, currencyName, currencyValue);
    return;
  }
  LogCurrencyEvent(Event::SpendVirtualCurrency, paramCount, itemBought, currencyName, currencyValue);
}

void FirebaseController::SendLevelUpEvent(int paramCount, const std::string& characterName, int level) {
  if (!_firebaseReady) {
    _levelUpEventsToSend.emplace_back(paramCount, characterName, level);
    return;
  }
  std::vector<EventParameter> parameters;
  AddText(parameters, Param::Character, characterName);
  // Only NoInt means absent, so level 0 is sent.
  if (level != NoInt) parameters.emplace_back(Param::Level, level);
  Analytics().LogEvent(Event::LevelUp, parameters);
}

void FirebaseController::SendLevelStartEvent(int paramCount, const std::string& levelName) {
  if (!_firebaseReady) {
    _levelStartEventsToSend.emplace_back(paramCount, levelName);
    return;
  }
  std::vector<EventParameter> parameters;
  // A count of 0 sends the bare event even if a level name was passed.
  if (paramCount != 0) AddText(parameters, Param::LevelName, levelName);
  Analytics().LogEvent(Event::LevelStart, parameters);
}

void FirebaseController::SendLevelEndEvent(int paramCount, const std::string& levelName,
                                           const std::string& levelSuccess) {
  if (!_firebaseReady) {
    _levelEndEventsToSend.emplace_back(paramCount, levelName, levelSuccess);
    return;
  }
  std::vector<EventParameter> parameters;
  // Each text is tested on its own: a count of 2 with "L5" and an empty success text sends the
  // level name alone.
  if (paramCount != 0) {
    AddText(parameters, Param::LevelName, levelName);
    AddText(parameters, Param::Success, levelSuccess);
  }
  Analytics().LogEvent(Event::LevelEnd, parameters);
}

void FirebaseController::SendAdImpressionEvent(int paramCount, const std::string& adPlatform,
                                               const std::string& adFormat, const std::string& adSource,
                                               const std::string& adUnitName, const std::string& adCurrency,
                                               double adValue) {
  if (!_firebaseReady) {
    _adImpressionEventsToSend.emplace_back(paramCount, adPlatform, adFormat, adSource, adUnitName, adCurrency, adValue);
    return;
  }
  std::vector<EventParameter> parameters;
  // As with the currency events, the count only switches the parameters on or off; empty texts and
  // a NoDouble value are left out one by one.
  if (paramCount != 0) {
    AddText(parameters, Param::AdPlatform, adPlatform);
    AddText(parameters, Param::AdFormat, adFormat);
    AddText(parameters, Param::AdSource, adSource);
    AddText(parameters, Param::AdUnitName, adUnitName);
    AddText(parameters, Param::Currency, adCurrency);
    if (adValue != NoDouble) parameters.emplace_back(Param::Value, adValue);
  }
  Analytics().LogEvent(Event::AdImpression, parameters);
}

void FirebaseController::SendTutorialStartEvent() {
  // A flag can't count, so repeated early calls collapse into one event. Once ready, each call
  // logs its own.
  if (!_firebaseReady) {
    _sendTutorialStartEvent = true;
    return;
  }
  Analytics().LogEvent(Event::TutorialBegin);
}

void FirebaseController::SendTutorialEndEvent() {
  if (!_firebaseReady) {
    _sendTutorialEndEvent = true;
    return;
  }
  Analytics().LogEvent(Event::TutorialComplete);
}

// Reads the balances at the time of the call. If the service is not ready, SendCustomEventParam
// queues that snapshot, and OnFirebaseReady later sends a fresh one as well.
void FirebaseController::SendStatusEvent() {
  std::optional<CustomParams> status;
  try {
    auto* saveGame = Save::SaveGame::Instance();
    // Thrown into the catch below, so a missing save game is logged like any other read error and
    // no event is sent.
    if (!saveGame) throw std::runtime_error("no save game to read the balances from");
    const auto& player = saveGame->PlayerData();
    // Names and values pair up by position, seven of each, so an entry must be added or moved in
    // both lists. "battery" is filled from the energy count and "level" from the level id.
    status =
        CustomParams({"bullet", "antidote", "rocket", "big_rocket", "magnet", "battery", "level"},
                     {player.Bullets.ToString(), player.Antidotes.ToString(), std::to_string(player.RocketAmount),
                      std::to_string(player.BigRocketAmount), std::to_string(player.MagnetAmount),
                      std::to_string(saveGame->EnergyData().Energy), std::to_string(saveGame->GameData().LevelID)});
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("SendStatusEvent: ") + e.what());
    return;
  }
  SendCustomEventParam("user_status", status);
}

}  // namespace MF
