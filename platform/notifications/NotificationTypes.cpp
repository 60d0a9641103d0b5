/*
 * Gives each notification importance a fixed name for use in text.
 */
#include "platform/notifications/NotificationTypes.h"

namespace Platform {

const char* ToString(Importance importance) {
  switch (importance) {
    case Importance::None: return "None";
    case Importance::Min: return "Min";
    case Importance::Low: return "Low";
    case Importance::Default: return "Default";
    case Importance::High: return "High";
  }
  // Reached only by a value outside the enumerators, such as a cast from 7.
  return "Default";
}

}  // namespace Platform
