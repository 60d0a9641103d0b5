#pragma once
// The posed skeleton: which skin it wears, its tint, and the sprite it shows now.
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/skeletal/SkeletonData.h"

namespace Engine {

class Skeleton {
 public:
  // Wears the skin "default" when there is one, else the first skin, in the setup pose.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  // The data this skeleton was made from.
  const SkeletonData& Data() const { return *_data; }
  // Changes the skin by name; an unknown name keeps the current skin, warns and returns false.
  bool SetSkin(const std::string& skinName);
  // The skin worn, or nullptr when the data has none.
  const SkinData* Skin() const { return _skin; }
  // Puts the skeleton back in its setup pose (the skin's setup sprite).
  void SetToSetupPose();
  // Puts the slots back in their setup pose; the stand-in has one slot, so as SetToSetupPose.
  void SetSlotsToSetupPose() { SetToSetupPose(); }
  // The sprite the skeleton shows now (empty when the skin names none).
  const std::string& SpriteName() const { return _sprite; }
  // Shows the frame of an animation at a time of it, as the skin draws it; an animation the
  // skin has no sprites for leaves the sprite as it is.
  void ShowFrame(const AnimationData& animation, float animationTime);

  // Tint multiplied into the skeleton's drawing (r, g, b, a).
  Color color = Color::white();

 private:
  std::shared_ptr<const SkeletonData> _data;
  const SkinData* _skin = nullptr;
  std::string _sprite;
};

}  // namespace Engine
