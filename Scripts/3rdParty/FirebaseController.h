#pragma once
// The one gateway to the analytics and crash-report service. Any code may call it at any time:
// until the service reports ready, every call is held in a queue of its own kind, and the
// queues are replayed (by kind, oldest first, once) as soon as it is.
//
// The readiness report and the instance id arrive on a worker thread; they are posted to the
// main thread, so the ready flag and the queues are only ever touched there and need no lock.
// Each queued record is a copy made when the call is queued: a caller may change or drop its
// own objects afterwards. A queue is taken out before it is replayed, so a failure part way
// through can never send the same record twice.
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/analytics/AnalyticsTypes.h"
#include "platform/crashreport/CrashReportTypes.h"

namespace MF {

class FirebaseController : public Engine::Component {
 public:
  // What a currency was earned or spent for; the value's name is the text sent (`none` is never sent).
  enum class ItemTypes {
    none = 0,
    hero = 1,
    energy_fill = 2,
    out_of_moves_1 = 3,
    out_of_moves_2 = 4,
    shop = 5,
    boost = 6,
    hero_upgrade = 7,
    combo = 8,
    energy = 9,
  };
  // Which currency changed; the value's name is the text sent (`none` is never sent).
  enum class CurrencyUsed { none = 0, bullet = 1, antidote = 2, rocket = 3, big_rocket = 4, magnet = 5, battery = 6 };

  // Marker of an absent double argument.
  static constexpr double NoDouble = std::numeric_limits<double>::max();
  // Marker of an absent int argument.
  static constexpr int NoInt = std::numeric_limits<int>::max();

  // The parameter bag of a multi-parameter event: names and values, paired by index.
  class CustomParams {
   public:
    // Both lists empty; the caller assigns them.
    CustomParams() = default;
    // Both lists given (same length; extra entries of the longer list are never sent).
    CustomParams(std::vector<std::string> eventParams, std::vector<std::string> paramValueStrings)
        : EventParams(std::move(eventParams)), ParamValueStrings(std::move(paramValueStrings)) {}

    // The parameter names, in the order sent.
    std::vector<std::string> EventParams;
    // The parameter values, same order as the names.
    std::vector<std::string> ParamValueStrings;
  };

  // A queued single-parameter custom event.
  struct CustomEventParams {
    CustomEventParams(std::string eventName, std::string eventParam, std::string paramValueString,
                      double paramValueDouble, int paramValueInt)
        : EventName(std::move(eventName)), EventParam(std::move(eventParam)),
          ParamValueString(std::move(paramValueString)), ParamValueDouble(paramValueDouble),
          ParamValueInt(paramValueInt) {}
    std::string EventName;
    std::string EventParam;
    std::string ParamValueString;
    double ParamValueDouble;
    int ParamValueInt;
  };

  // A queued multi-parameter custom event, with its own copy of the bag (none: the bare event).
  struct CustomEventCustomParams {
    CustomEventCustomParams(std::string eventName, std::optional<FirebaseController::CustomParams> customParams)
        : EventName(std::move(eventName)), CustomParams(std::move(customParams)) {}
    std::string EventName;
    std::optional<FirebaseController::CustomParams> CustomParams;
  };

  // A queued level-up event.
  struct LevelUpEventParams {
    LevelUpEventParams(int paramCount, std::string characterName, int level)
        : ParamCount(paramCount), CharacterName(std::move(characterName)), Level(level) {}
    int ParamCount;
    std::string CharacterName;
    int Level;
  };

  // A queued level-start event.
  struct LevelStartEventParams {
    LevelStartEventParams(int paramCount, std::string levelName)
        : ParamCount(paramCount), LevelName(std::move(levelName)) {}
    int ParamCount;
    std::string LevelName;
  };

  // A queued level-end event.
  struct LevelEndEventParams {
    LevelEndEventParams(int paramCount, std::string levelName, std::string levelSuccess)
        : ParamCount(paramCount), LevelName(std::move(levelName)), LevelSuccess(std::move(levelSuccess)) {}
    int ParamCount;
    std::string LevelName;
    std::string LevelSuccess;
  };

  // A queued currency-earn event.
  struct MoneyEarnEventParams {
    MoneyEarnEventParams(int paramCount, ItemTypes itemBought, CurrencyUsed currencyName, double currencyValue)
        : ParamCount(paramCount), ItemBought(itemBought), CurrencyName(currencyName), CurrencyValue(currencyValue) {}
    int ParamCount;
    ItemTypes ItemBought;
    CurrencyUsed CurrencyName;
    double CurrencyValue;
  };

  // A queued currency-spend event.
  struct MoneySpendEventParams {
    MoneySpendEventParams(int paramCount, ItemTypes itemBought, CurrencyUsed currencyName, double currencyValue)
        : ParamCount(paramCount), ItemBought(itemBought), CurrencyName(currencyName), CurrencyValue(currencyValue) {}
    int ParamCount;
    ItemTypes ItemBought;
    CurrencyUsed CurrencyName;
    double CurrencyValue;
  };

  // A queued ad-impression event.
  struct AdImpressionEventParams {
    AdImpressionEventParams(int paramCount, std::string adPlatform, std::string adFormat, std::string adSource,
                            std::string adUnitName, std::string adCurrency, double adValue)
        : ParamCount(paramCount), AdPlatform(std::move(adPlatform)), AdFormat(std::move(adFormat)),
          AdSource(std::move(adSource)), AdUnitName(std::move(adUnitName)), AdCurrency(std::move(adCurrency)),
          AdValue(adValue) {}
    int ParamCount;
    std::string AdPlatform;
    std::string AdFormat;
    std::string AdSource;
    std::string AdUnitName;
    std::string AdCurrency;
    double AdValue;
  };

  // A queued crash-report key.
  struct CrashlyticsKeyValuePairs {
    CrashlyticsKeyValuePairs(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    std::string Key;
    std::string Value;
  };

  // The live wrapper, or nullptr before one is created.
  static FirebaseController* Instance() { return _instance.get(); }

  // Adds a breadcrumb line to the crash reporter's log.
  void SetCrashlyticsLog(const std::string& log);
  // Records a non-fatal report (its type and message are taken at once).
  void SendException(const std::exception& e);
  // Sets a crash-report custom key.
  void SetCrashlyticsKeyValue(const std::string& key, const std::string& value);
  // An analytics event with at most one parameter; absent arguments are "", NoDouble, NoInt.
  void SendCustomEvent(const std::string& eventName, const std::string& eventParam = "",
                       const std::string& paramValueString = "", double paramValueDouble = NoDouble,
                       int paramValueInt = NoInt);
  // An analytics event with string parameters; no bag sends the bare event.
  void SendCustomEventParam(const std::string& eventName, const std::optional<CustomParams>& customParams);
  // The standard earn-virtual-currency event.
  void SendMoneyEarnEvent(int paramCount, ItemTypes item, CurrencyUsed currencyName, double currencyValue);
  // The standard spend-virtual-currency event.
  void SendMoneySpendEvent(int paramCount, ItemTypes itemBought, CurrencyUsed currencyName, double currencyValue);
  // The standard level-up event (character, level).
  void SendLevelUpEvent(int paramCount, const std::string& characterName, int level);
  // The standard level-start event (level name).
  void SendLevelStartEvent(int paramCount, const std::string& levelName);
  // The standard level-end event (level name, success).
  void SendLevelEndEvent(int paramCount, const std::string& levelName, const std::string& levelSuccess);
  // The standard ad-impression event (platform, format, source, unit name, currency, value).
  void SendAdImpressionEvent(int paramCount, const std::string& adPlatform, const std::string& adFormat,
                             const std::string& adSource, const std::string& adUnitName, const std::string& adCurrency,
                             double adValue);
  // The standard tutorial-begin event; any number of calls before readiness send one.
  void SendTutorialStartEvent();
  // The standard tutorial-complete event; any number of calls before readiness send one.
  void SendTutorialEndEvent();
  // Sends "user_status", a snapshot of the player's balances.
  void SendStatusEvent();
  // Starts the service's dependency check; when it answers available the queues are replayed.
  void InitializeFirebase();
  // Asks for the analytics instance id and stores it as the crash-report key "user_pseudo_id".
  void GetToken();

  // True once the service reported ready.
  bool IsReady() const { return _firebaseReady; }

  void Awake() override;

 private:
  // The answer of the dependency check, on the main thread.
  void OnDependencyStatus(Platform::DependencyStatus status);
  // Marks the service ready and replays every queue.
  void OnFirebaseReady();
  // Records a non-fatal report now, or queues it.
  void SendReport(const Platform::NonFatalReport& report);
  // Clears every queue and flag.
  void ClearQueues();

  static inline Engine::Ref<FirebaseController> _instance;

  bool _firebaseReady = false;
  bool _sendTutorialStartEvent = false;
  bool _sendTutorialEndEvent = false;
  std::vector<CustomEventParams> _customEventsToSend;
  std::vector<CustomEventCustomParams> _customEventsWithCustomParamsToSend;
  std::vector<LevelUpEventParams> _levelUpEventsToSend;
  std::vector<LevelStartEventParams> _levelStartEventsToSend;
  std::vector<LevelEndEventParams> _levelEndEventsToSend;
  std::vector<MoneyEarnEventParams> _moneyEarnEventsToSend;
  std::vector<MoneySpendEventParams> _moneySpendEventsToSend;
  std::vector<AdImpressionEventParams> _adImpressionEventsToSend;
  std::vector<std::string> _crashLogsToSend;
  std::vector<Platform::NonFatalReport> _exceptionsToSend;
  std::vector<CrashlyticsKeyValuePairs> _keyValuePairsToSend;
};

// The text sent for an item (e.g. "out_of_moves_1").
const char* ToString(FirebaseController::ItemTypes item);
// The text sent for a currency (e.g. "big_rocket").
const char* ToString(FirebaseController::CurrencyUsed currency);

}  // namespace MF
