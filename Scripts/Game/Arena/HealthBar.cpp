#include "Scripts/Game/Arena/HealthBar.h"

namespace MF {

void HealthBar::Initialize() {}
void HealthBar::Damage(float fill) { (void)fill; }
void HealthBar::ShowPreview(int previewCurrHealth, int totalHealth) {
  (void)previewCurrHealth;
  (void)totalHealth;
}
void HealthBar::DrawCompletedHandler(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args) {
  (void)sender;
  (void)args;
}

}  // namespace MF
