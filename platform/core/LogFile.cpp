#include "platform/core/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/io/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/log/Debug.h"
#include "engine/log/LogText.h"

namespace Platform {
namespace {

// Appends to the file, creating it readable by the player only, like every file of the player's.
bool Append(const std::string& path, const std::string& text) {
  // A link in the log's place would have the log appended to (and its mode changed) elsewhere.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                        Engine::AtomicFile::PlayerFileMode);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // A log created by an older build may still be world-readable.
  ::fchmod(fd, Engine::AtomicFile::PlayerFileMode);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t result = ::write(fd, text.data() + written, text.size() - written);
    if (result < 0 && errno == EINTR) continue;
    if (result <= 0) break;
    written += static_cast<std::size_t>(result);
  }
  return ::close(fd) == 0 && written == text.size();
}

}  // namespace

std::string PlatformDataFolder() {
  return (std::filesystem::path(Engine::Application::persistentDataPath()) / "platform").string();
}

LogFile::LogFile(std::string fileName) : _fileName(std::move(fileName)) {}

std::string LogFile::Path() const { return (std::filesystem::path(PlatformDataFolder()) / _fileName).string(); }

void LogFile::Write(const Call& call) { WriteLine(call.Text()); }

void LogFile::WriteLine(const std::string& line) {
  const std::string path = Path();
  const std::string text = Engine::LogText::Escape(line);
  std::lock_guard lock(_mutex);
  Engine::AtomicFile::MakeFolders(std::filesystem::path(path).parent_path().string());
  if (!Append(path, text + '\n')) {
    if (!_failing) Engine::Debug::LogWarning("Platform log could not be written: " + path);
    _failing = true;
    return;
  }
  _failing = false;
}

}  // namespace Platform
