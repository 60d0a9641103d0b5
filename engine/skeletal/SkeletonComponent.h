#pragma once
// What the world skeleton (SkeletonAnimation) and the UI skeleton (SkeletonGraphic) share: the
// skeleton data, the posed skeleton, its animation state and the time scale.
//
// The animation moves in the component's own Update, by the frame's scaled game time times
// timeScale, so the state's callbacks run in the Update phase of the frame, and a skeleton that
// is disabled or inactive stands still. LateUpdate refreshes what is drawn (the sprite and tint);
// callers that change the skin may run it at once to show the change in the same frame.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonData.h"

namespace Engine {

class SkeletonComponent : public Component {
 public:
  // The skeleton file to load from content/Skeletons/<name>.json when skeletonData is not set.
  std::string skeletonDataName;
  // The skeleton data, when given directly.
  std::shared_ptr<const SkeletonData> skeletonData;
  // Skin worn after initialisation (empty: the data's default skin).
  std::string initialSkinName;
  // How fast this skeleton's animations run, on top of the game's time scale.
  float timeScale = 1;

  // Builds the skeleton and its animation state from the data. With overwrite false an existing
  // set-up is kept; quiet leaves out the warning when there is no data to build from.
  void Initialize(bool overwrite, bool quiet = false);
  // True once a skeleton and animation state exist.
  bool IsValid() const { return _state != nullptr; }
  // The animation state, or nullptr before a successful Initialize.
  AnimationState* GetAnimationState() const { return _state.get(); }
  // The posed skeleton, or nullptr before a successful Initialize.
  Skeleton* GetSkeleton() const { return _skeleton.get(); }

  // The sprite drawn for this skeleton as of the last LateUpdate.
  const std::string& DrawnSpriteName() const { return _drawnSprite; }
  // The tint drawn as of the last LateUpdate.
  Color DrawnColor() const { return _drawnColor; }

  void Awake() override;
  void Update() override;
  // Applies the animation state to the skeleton and refreshes what is drawn.
  void LateUpdate() override;

 protected:
  SkeletonComponent() = default;

 private:
  std::shared_ptr<AnimationState> _state;
  std::shared_ptr<Skeleton> _skeleton;
  std::string _drawnSprite;
  Color _drawnColor = Color::white();
};

}  // namespace Engine
