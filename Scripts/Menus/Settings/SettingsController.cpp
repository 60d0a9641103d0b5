#include "Scripts/Menus/Settings/SettingsController.h"

namespace MF {

void SettingsController::OpenSettings() {
  if (_menu) _menu->SetActive(true);
}

void SettingsController::CloseSettings() {
  if (_menu) _menu->SetActive(false);
}

}  // namespace MF
