#pragma once
// The gateway to the analytics and crash-report service. It does nothing yet: the queues and
// the service connection come later; callers already go through it.
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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

  // The live wrapper, or nullptr before one is created.
  static FirebaseController* Instance() { return _instance.get(); }

  // Adds a breadcrumb line to the crash reporter's log.
  void SetCrashlyticsLog(const std::string& log);
  // Records a non-fatal report.
  void SendException(const std::exception& e);
  // Sets a crash-report custom key.
  void SetCrashlyticsKeyValue(const std::string& key, const std::string& value);
  // An analytics event with at most one parameter; absent arguments are "", the largest double, the largest int.
  void SendCustomEvent(const std::string& eventName, const std::string& eventParam = "",
                       const std::string& paramValueString = "",
                       double paramValueDouble = std::numeric_limits<double>::max(),
                       int paramValueInt = std::numeric_limits<int>::max());
  // The standard earn-virtual-currency event.
  void SendMoneyEarnEvent(int paramCount, ItemTypes item, CurrencyUsed currencyName, double currencyValue);
  // The standard spend-virtual-currency event.
  void SendMoneySpendEvent(int paramCount, ItemTypes itemBought, CurrencyUsed currencyName, double currencyValue);

  void Awake() override;

 private:
  static inline Engine::Ref<FirebaseController> _instance;
};

}  // namespace MF
