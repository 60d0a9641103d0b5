#include "platform/analytics/LocalAnalytics.h"

#include <filesystem>
#include <optional>
#include <random>

#include "engine/io/AtomicFile.h"
#include "engine/io/FileText.h"
#include "platform/analytics/AnalyticsCalls.h"

namespace Platform {
namespace {

// An id file is one line of 32 digits; anything much longer is not one.
constexpr std::size_t MaxInstanceIdFileBytes = 4096;

std::string NewInstanceId() {
  std::random_device device;
  // Two draws from the device fill the 64-bit seed: the first is shifted into the high half, the
  // second is mixed into the low half.
  std::mt19937_64 generator((static_cast<unsigned long long>(device()) << 32) ^ device());
  static const char* digits = "0123456789abcdef";
  std::string id;
  // The mask keeps the low 4 bits, an index from 0 to 15, so 32 digits carry 128 bits.
  for (int i = 0; i < 32; ++i) id += digits[generator() & 15];
  return id;
}

}  // namespace

LocalAnalytics::LocalAnalytics() : _log("analytics.log") {}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onResult) {
  _log.Write(AnalyticsCalls::CheckDependencies());
  _workers.Run([onResult = std::move(onResult)] {
    if (onResult) onResult(DependencyStatus::Available);
  });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  _log.Write(AnalyticsCalls::LogEvent(name, parameters));
}

void LocalAnalytics::GetInstanceId(std::function<void(std::optional<std::string>)> onResult) {
  _log.Write(AnalyticsCalls::GetInstanceId());
  // The folder is read here, on the caller's thread, where the app's settings are safe to read.
  std::string path = (std::filesystem::path(PlatformDataFolder()) / "instance_id").string();
  _workers.Run([this, path, onResult = std::move(onResult)] {
    auto id = ReadOrMakeInstanceId(path);
    if (onResult) onResult(id);
  });
}

std::optional<std::string> LocalAnalytics::ReadOrMakeInstanceId(const std::string& path) {
  std::lock_guard lock(_idMutex);
  if (_instanceId) return _instanceId;
  std::string id;
  if (const std::optional<std::string> text = Engine::ReadFileText(path, MaxInstanceIdFileBytes))
    id = text->substr(0, text->find('\n'));
  if (id.empty()) {
    id = NewInstanceId();
    Engine::AtomicFile::MakeFolders(std::filesystem::path(path).parent_path().string());
    try {
      Engine::AtomicFile::Write(path, id + '\n');
    } catch (const Engine::AtomicFileError&) {
      // A failed write is no failure: the id still holds for this run.
    }
  }
  _instanceId = id;
  return _instanceId;
}

}  // namespace Platform
