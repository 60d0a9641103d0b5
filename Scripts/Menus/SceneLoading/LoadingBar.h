#pragma once
// The loading screen's bar: its image's fill follows the last value given over 2 s.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace MF {

class LoadingBar : public Engine::Component {
 public:
  // The image whose fill shows the progress (may be absent).
  Engine::Ref<Engine::Image> AddContentBg;
  // An image of the bar not driven by code.
  Engine::Ref<Engine::Image> Content;
  // The last value given.
  float Value = 0;

  // Shows a progress; the fill is clamped to 0..1, so 100 shows a full bar.
  void SetLoading(float val);
  void OnDestroy() override;

 private:
  Engine::TweenHandle _tween;
};

}  // namespace MF
