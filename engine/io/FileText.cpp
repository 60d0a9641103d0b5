#include "engine/io/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

namespace {

std::optional<std::string> Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return std::nullopt;
}

// Owns a file descriptor and closes it on every path.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> ReadFileText(const std::string& path, std::size_t maxBytes, std::string* why) {
  // Non-blocking so that opening a pipe returns at once; the check below then refuses it.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return Fail(why, std::strerror(errno));
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) return Fail(why, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Fail(why, "not a regular file");
  if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    return Fail(why, "larger than " + std::to_string(maxBytes) + " bytes (" + std::to_string(info.st_size) + ")");
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  // The file may grow while it is read; what lies beyond its size at the check is not read.
  while (done < text.size()) {
    const ssize_t got = ::read(file.fd, text.data() + done, text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail(why, std::strerror(errno));
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  text.resize(done);
  return text;
}

}  // namespace Engine
