/*
 * Plans the game's local notifications and reports when one of them opened the app. Both planners
 * follow the same path: leave if there is no save game or notifications are off, cancel the kind's
 * earlier ids, register the channel, then schedule with freshly picked texts and store each new
 * id. The stored ids are the link between runs, since cancelling one kind works through them
 * alone. The intent string given to a notification is what the click event later sends as its
 * type.
 */
#include "Scripts/SaveGame/NotifData.h"

#include <array>
#include <chrono>
#include <ctime>
#include <exception>
#include <stdexcept>

#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/General/SessionDataController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/time/WallClock.h"
#include "platform/services/Services.h"

namespace MF::Save {

namespace {

using Localization::LocalizationManager;

constexpr std::array<const char*, 4> kTitleKeys = {"notifTitle", "notifTitle2", "notifTitle3", "notifTitle4"};
constexpr std::array<const char*, 4> kGeneralTextKeys = {"notifExplanation", "notifExplanation2", "notifExplanation3",
                                                         "notifExplanation4"};
// Days after now of the general reminders.
constexpr std::array<int, 7> kGeneralDays = {1, 2, 3, 5, 7, 15, 29};
// Seconds per energy unit of the notification plan.
constexpr double kUnitSeconds = 1800;

const Platform::NotificationChannel kEnergyChannel{"2", "Energy Channel", Platform::Importance::High,
                                                   "Generic notifications"};
const Platform::NotificationChannel kDefaultChannel{"1", "Default Channel", Platform::Importance::High,
                                                    "Generic notifications"};

Platform::ILocalNotifications& Notifications() { return Platform::Services::Notifications(); }

Engine::UtcTime After(Engine::UtcTime now, double seconds) {
  // Microseconds are the finest step kept, so a smaller fraction is cut off towards zero: 1.5
  // seconds becomes 1500000 steps.
  const auto step = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
  // A clock at the end of the time type's range stays there rather than wrapping round.
  if (step.count() > 0 && now > Engine::UtcTime::max() - step) return Engine::UtcTime::max();
  return now + step;
}

Platform::Notification MakeNotification(const std::string& titleKey, const std::string& textKey,
                                        Engine::UtcTime fireTime, const std::string& intentData) {
  Platform::Notification n;
  // Both arguments are keys. They are looked up here, so the wording is fixed when the
  // notification is planned, not when it fires.
  n.title = Localization::Text(titleKey);
  n.text = Localization::Text(textKey);
  n.fireTime = fireTime;
  n.smallIcon = "icon_0";
  n.largeIcon = "icon_1";
  n.intentData = intentData;
  return n;
}

// The local date and time in the C library's default form ("Fri Jan 15 08:00:00 2027").
std::string LocalTimeText(Engine::UtcTime time) {
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(time));
  std::tm local{};
  // localtime_r gives null when the year does not fit in tm; the throw ends in the catch of
  // CheckNotificationIntent, so no event is sent then.
  if (!localtime_r(&seconds, &local)) throw std::runtime_error("the local time could not be had");
  char buffer[64];
  // strftime returns 0 when the text and its ending null do not fit, and the buffer's contents are
  // then undefined.
  if (std::strftime(buffer, sizeof buffer, "%c", &local) == 0)
    throw std::runtime_error("the local time could not be printed");
  return buffer;
}

}  // namespace

std::string NotifData::GetNotifTitle(NotifType type) {
  if (type != NotifType::Energy && type != NotifType::General) return {};
  return kTitleKeys[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(kTitleKeys.size())))];
}

std::string NotifData::GetNotifText(NotifType type, bool isEnergyFull) {
  if (type == NotifType::Energy) return isEnergyFull ? "notifExplanationEnergy2" : "notifExplanationEnergy";
  if (type == NotifType::General)
    return kGeneralTextKeys[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(kGeneralTextKeys.size())))];
  return {};
}

void NotifData::SendEnergyNotif() {
  auto* saveGame = SaveGame::Instance();
  if (!saveGame || !saveGame->SettingsData().IsNotificationsOn) return;
  const EnergyData& energy = saveGame->EnergyData();
  if (energy.Energy >= EnergyData::MaxEnergy) return;  // the pair planned before stays

  // Cancelling comes before scheduling, because the new ids go into the same list and would
  // otherwise be cancelled with the old ones.
  CancelNotif(NotifType::Energy);
  Notifications().RegisterChannel(kEnergyChannel);

  const int e = energy.Energy;
  const double t = energy.EnergyFillTime;
  // Both fire times count from this one reading, so the gap between them is exactly the planned
  // one.
  const Engine::UtcTime now = Engine::WallClock::UtcNow();
  auto send = [&](const std::string& intent, bool full, double seconds) {
    const std::string title = GetNotifTitle(NotifType::Energy);
    const std::string text = GetNotifText(NotifType::Energy, full);
    EnergyNotifIds.push_back(
        Notifications().Schedule(MakeNotification(title, text, After(now, seconds), intent), kEnergyChannel.id));
  };
  // One unit short, the next unit also fills the meter, so a single notification says both.
  if (e == EnergyData::MaxEnergy - 1) {
    send("energy_full", true, t);
  } else {
    send("energy_up", false, t);
    // The first missing unit takes t seconds and each one after it 1800. Three units short with t
    // = 600 gives energy_up after 600 seconds and energy_full after 600 + 2 * 1800 = 4200.
    send("energy_full", true, t + (EnergyData::MaxEnergy - 1 - e) * kUnitSeconds);
  }
}

void NotifData::SendGeneralNotif() {
  auto* saveGame = SaveGame::Instance();
  if (!saveGame || !saveGame->SettingsData().IsNotificationsOn) return;

  CancelNotif(NotifType::General);
  Notifications().RegisterChannel(kDefaultChannel);

  const Engine::UtcTime now = Engine::WallClock::UtcNow();
  for (int days : kGeneralDays) {
    const std::string title = GetNotifTitle(NotifType::General);
    const std::string text = GetNotifText(NotifType::General, false);
    // A day counts as 86400 seconds, so the reminder for day 7 fires 604800 seconds from now with
    // the intent general_7; a daylight saving change in between shifts its local hour.
    const auto notification =
        MakeNotification(title, text, After(now, days * 86400.0), "general_" + std::to_string(days));
    GeneralNotifIds.push_back(Notifications().Schedule(notification, kDefaultChannel.id));
  }
}

void NotifData::CancelNotif(NotifType type) {
  switch (type) {
    case NotifType::All:
      Notifications().CancelAll();
      // Nothing is scheduled any more: stale ids would only cancel whatever later reuses them.
      GeneralNotifIds.clear();
      EnergyNotifIds.clear();
      break;
    case NotifType::Energy:
      for (int id : EnergyNotifIds) Notifications().Cancel(id);
      EnergyNotifIds.clear();
      break;
    case NotifType::General:
      for (int id : GeneralNotifIds) Notifications().Cancel(id);
      GeneralNotifIds.clear();
      break;
  }
}

void NotifData::CheckNotificationIntent() {
  try {
    auto* session = SessionDataController::Instance();
    if (!session) throw std::runtime_error("CheckNotificationIntent: no session data");
    if (session->NotifEventChecked) return;
    // Set before the work, so a failure further down is logged once and not tried again on a later
    // call; a missing session throws earlier and leaves nothing marked.
    session->NotifEventChecked = true;

    const auto intent = Notifications().OpeningIntent();
    if (!intent || intent->notification.intentData.empty()) return;

    auto* firebase = FirebaseController::Instance();
    if (!firebase) throw std::runtime_error("CheckNotificationIntent: no analytics wrapper");
    firebase->SendCustomEventParam(
        "notification_click",
        FirebaseController::CustomParams({"notif_type", "notif_time"}, {intent->notification.intentData,
                                                                        LocalTimeText(Engine::WallClock::UtcNow())}));
  } catch (const std::exception& e) {
    Engine::Debug::LogException(e);
  }
}

}  // namespace MF::Save
