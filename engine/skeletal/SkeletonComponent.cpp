/*
 * Builds a skeleton and animation state as a pair from one set of data, then each frame advances
 * the state, poses the skeleton and copies out what is drawn. Both pointers are set or cleared
 * together, so a check of _state covers _skeleton too.
 */
#include "engine/skeletal/SkeletonComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace Engine {

void SkeletonComponent::Initialize(bool overwrite, bool quiet) {
  if (_state && !overwrite) return;
  if (!skeletonData && !skeletonDataName.empty()) skeletonData = SkeletonData::Load(skeletonDataName);
  if (!skeletonData) {
    if (!quiet) Debug::LogWarning("Skeleton data missing on " + name());
    _state.reset();
    _skeleton.reset();
    return;
  }
  _skeleton = std::make_shared<Skeleton>(skeletonData);
  // SetSkin does not touch the sprite, so the new skin's setup sprite must be applied here.
  if (!initialSkinName.empty() && _skeleton->SetSkin(initialSkinName)) _skeleton->SetToSetupPose();
  _state = std::make_shared<AnimationState>(skeletonData);
  LateUpdate();
}

void SkeletonComponent::Awake() { Initialize(false, true); }

void SkeletonComponent::Update() {
  auto state = _state;  // a callback may re-initialise this component
  // Both copies keep the old pair alive and matched until Apply returns.
  auto skeleton = _skeleton;
  if (!state) return;
  state->Update(static_cast<float>(World::Current().GetTime().deltaTime) * timeScale);
  state->Apply(*skeleton);
}

void SkeletonComponent::LateUpdate() {
  if (!_state) return;
  _state->Apply(*_skeleton);
  _drawnSprite = _skeleton->SpriteName();
  _drawnColor = _skeleton->color;
}

}  // namespace Engine
