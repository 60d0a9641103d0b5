#pragma once
// What the three sound registries share: the newest live registry answers, the scene builder (or
// a test) assigns the clips, and asking while no registry lives raises MissingSoundRefs.
#include <utility>

#include "Scripts/Utilities/_Sound/SoundClips.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace MF {

template <class Derived, class ClipSet>
class SoundRefsRegistry : public Engine::Component {
 public:
  using Clips = ClipSet;

  // The newest live registry, or nullptr.
  static Derived* Instance() { return _instance.get(); }

  // Assigns the clips (the scene builder, or a test).
  void SetClips(Clips clips) { _clips = std::move(clips); }
  // The clips held.
  const Clips& GetClips() const { return _clips; }

  void Awake() override { _instance = static_cast<Derived*>(this); }

 protected:
  // The clips of the newest live registry; raises MissingSoundRefs when there is none.
  static const Clips& Live() {
    Derived* live = _instance.get();
    if (!live) throw MissingSoundRefs(Derived::kRegistryName);
    return live->_clips;
  }

 private:
  static inline Engine::Ref<Derived> _instance;
  Clips _clips;
};

}  // namespace MF
