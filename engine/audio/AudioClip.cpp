/*
 * Builds audio clips, either from a given name and length or from the header of a WAV file.
 * Loading by name checks the relative path, then hands over to loading by path, which opens the
 * file and walks its chunks. The samples are not read, just their declared size, from which the
 * length is computed. A failed load logs a warning and returns null.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>

#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {

// The top byte is widened to unsigned before its shift, since 128 or more shifted by 24 does not
// fit a signed int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct WavInfo {
  int frequency = 0;
  int channels = 0;
  int blockAlign = 0;
  uint64_t dataBytes = 0;
};

// Walks the RIFF chunks for "fmt " and "data"; false when the file is not a PCM or float WAV.
bool ReadWavHeader(std::ifstream& in, WavInfo& info, std::string& why) {
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
    why = "not a WAV file";
    return false;
  }
  bool haveFormat = false;
  unsigned char head[8];
  while (in.read(reinterpret_cast<char*>(head), 8)) {
    const std::string id(reinterpret_cast<char*>(head), 4);
    const uint32_t size = U32(head + 4);
    if (id == "fmt ") {
      if (size < 16) break;
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) break;
      const uint16_t format = U16(fmt);
      if (format != 1 && format != 3 && format != 0xFFFE) {
        why = "unsupported sample format";
        return false;
      }
      info.channels = U16(fmt + 2);
      info.frequency = static_cast<int>(U32(fmt + 4));
      info.blockAlign = U16(fmt + 12);
      // Zeros are refused here because the length calculation divides by blockAlign and frequency.
      haveFormat = info.channels > 0 && info.frequency > 0 && info.blockAlign > 0;
      // An odd-sized chunk is followed by a pad byte: size 18 skips 2 more bytes, size 17 skips 1
      // plus the pad.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (id == "data") {
      // The format has to come first, as a byte count gives no length without it.
      if (!haveFormat) break;
      info.dataBytes = size;
      return true;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  why = haveFormat ? "no sample data" : "no valid format chunk";
  return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
  auto clip = std::make_shared<AudioClip>();
  clip->_name = std::move(name);
  // Negative and NaN lengths both fail the comparison and become 0.
  clip->_length = length > 0 ? length : 0;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  const std::string rel = name + ".wav";
  if (name.empty() || !IsSafeRelativePath(rel)) {
    Debug::LogWarning("Audio clip name refused: " + name);
    return nullptr;
  }
  return LoadFile(name, Application::contentPath() + "/Audio/" + rel);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& name, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogWarning("Audio clip not found: " + path);
    return nullptr;
  }
  WavInfo info;
  std::string why;
  if (!ReadWavHeader(in, info, why)) {
    Debug::LogWarning("Audio clip " + path + " cannot be read: " + why);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->_name = name;
  clip->_frequency = info.frequency;
  clip->_channels = info.channels;
  clip->_path = path;
  // Whole frames divided by the rate: 352800 bytes at 4 per frame are 88200 frames, which last 2
  // seconds at 44100 Hz. The integer division drops a partial last frame.
  clip->_length =
      static_cast<float>(static_cast<double>(info.dataBytes / static_cast<uint64_t>(info.blockAlign)) / info.frequency);
  return clip;
}

}  // namespace Engine
