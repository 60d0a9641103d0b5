#include "Scripts/Menus/SceneLoading/LoadingBar.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace MF {

namespace {
// How long the fill takes to reach a new value.
constexpr float kFillSeconds = 2;
}  // namespace

void LoadingBar::SetLoading(float val) {
  Value = val;
  Engine::Image* image = AddContentBg.get();
  if (!image) return;
  _tween.Kill();
  // Callers pass 100 for "done": the fill stops at a full bar instead of racing past it.
  _tween = Engine::Tweens::Fill(image, std::clamp(val, 0.0f, 1.0f), kFillSeconds);
}

void LoadingBar::OnDestroy() { _tween.Kill(); }

}  // namespace MF
