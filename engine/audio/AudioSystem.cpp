/*
 * Gives a world a recording device stamped with its game time; the clock holds the world by
 * reference and must not outlive it.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/World.h"

namespace Engine {

AudioSystem::AudioSystem(World& world)
    : _device(std::make_shared<HeadlessAudioDevice>([&world] { return world.GetTime().time; })) {}

AudioSystem& AudioSystem::Current() { return World::Current().Service<AudioSystem>(); }

// Null is ignored, so Device() can always dereference _device.
void AudioSystem::SetDevice(std::shared_ptr<IAudioDevice> device) {
  if (device) _device = std::move(device);
}

}  // namespace Engine
