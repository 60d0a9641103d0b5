#pragma once
// The world's audio: which device its sources play on. One per world
// (World::Service<AudioSystem>()); a new world records on a HeadlessAudioDevice until the window
// backend installs its own device.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"

namespace Engine {

class World;

class AudioSystem {
 public:
  explicit AudioSystem(World& world);

  // The audio system of the current world.
  static AudioSystem& Current();

  // The device sources play on.
  IAudioDevice& Device() { return *_device; }
  // The device, shared with the sources that keep its voices.
  const std::shared_ptr<IAudioDevice>& SharedDevice() const { return _device; }
  // Replaces the device; voices already started stay with the old one.
  void SetDevice(std::shared_ptr<IAudioDevice> device);
  // The device as the headless recorder, or nullptr when another device is installed.
  HeadlessAudioDevice* Recorder() { return dynamic_cast<HeadlessAudioDevice*>(_device.get()); }

 private:
  std::shared_ptr<IAudioDevice> _device;
};

}  // namespace Engine
