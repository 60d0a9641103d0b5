/*
 * Turns a skin name, then an animation and a time, into the one sprite name to show. The skin
 * pointer points into the vector held by _data, so it stays valid while that shared data is
 * unchanged. SetSkin leaves the sprite alone until a setup pose or frame is applied.
 */
#include "engine/skeletal/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"

namespace Engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
  _skin = _data->FindSkin("default");
  if (!_skin && !_data->skins.empty()) _skin = &_data->skins.front();
  SetToSetupPose();
}

bool Skeleton::SetSkin(const std::string& skinName) {
  const SkinData* skin = _data->FindSkin(skinName);
  if (!skin) {
    Debug::LogWarning("Skin not found: " + skinName + " (skeleton " + _data->name + ")");
    return false;
  }
  _skin = skin;
  return true;
}

void Skeleton::SetToSetupPose() { _sprite = _skin ? _skin->setupSprite : std::string(); }

void Skeleton::ShowFrame(const AnimationData& animation, float animationTime) {
  if (!_skin) return;
  const auto* frames = _skin->FramesOf(animation.name);
  if (!frames || frames->empty()) return;
  const int count = static_cast<int>(frames->size());
  int index = 0;
  if (animation.duration > 0)
    index = static_cast<int>(std::floor(animationTime / animation.duration * static_cast<float>(count)));
  // With 2 frames over 1 second, 0.5 gives frame 1; 1.0 gives 2, clamped to 1.
  _sprite = (*frames)[static_cast<size_t>(std::clamp(index, 0, count - 1))];
}

}  // namespace Engine
