#pragma once
// How the mobile-analytics service is activated. The API key is a setting (see
// PlatformSettings), never part of the source, and never logged.
#include <string>

namespace Platform {

struct MobileAnalyticsSettings {
  std::string apiKey;
  bool exceptionsReporting = true;       // report the app's uncaught exceptions
  int sessionTimeoutSec = 10;            // idle seconds after which a new session starts
  bool statisticsSending = true;         // send statistics at all
  bool locationTracking = false;         // attach the device's location
  bool logs = false;                     // the service's own console logs
  bool firstActivationAsUpdate = false;  // count the first activation as an app update
};

}  // namespace Platform
