#pragma once
// A sound asset: its name and length, and the file the playing device reads its samples from.
// Loading reads only the WAV header (the length); the samples are the device's business, so a
// headless run never decodes audio.
#include <memory>
#include <string>

namespace Engine {

class AudioClip {
 public:
  // A clip known by name and length only (tests, generated sounds).
  static std::shared_ptr<AudioClip> Create(std::string name, float length);
  // The clip content/Audio/<name>.wav; nothing (and a warning) when it is missing, not a PCM
  // or float WAV file, or the name tries to leave the folder.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  // Reads a WAV file at a path; nothing (and a warning) when it cannot be read.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& name, const std::string& path);

  // The clip's name.
  const std::string& name() const { return _name; }
  // Seconds the clip lasts at pitch 1.
  float length() const { return _length; }
  // Sample frames per second (0 for a clip made by name).
  int frequency() const { return _frequency; }
  // Interleaved channels (0 for a clip made by name).
  int channels() const { return _channels; }
  // The WAV file holding the samples; empty for a clip made by name.
  const std::string& path() const { return _path; }

 private:
  std::string _name;
  float _length = 0;
  int _frequency = 0;
  int _channels = 0;
  std::string _path;
};

}  // namespace Engine
