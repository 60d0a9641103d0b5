#include "Scripts/SaveGame/NotifData.h"

namespace MF::Save {

void NotifData::SendEnergyNotif() {
  // No notification service yet: nothing is scheduled or cancelled.
}

}  // namespace MF::Save
