#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {

namespace {

constexpr std::size_t WritePiece = 4096;

std::function<void(std::size_t)>& WriteProbe() {
  static std::function<void(std::size_t)> probe;
  return probe;
}

[[noreturn]] void FailErrno(const std::string& what, const std::string& path, int error) {
  throw AtomicFileError(what + " " + path + ": " + std::strerror(error));
}

// Owns a file descriptor and closes it on every path.
class FileHandle {
 public:
  explicit FileHandle(int fd) : _fd(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { Close(); }
  int Get() const { return _fd; }
  // Closes now; false when the close reports an error (a write that did not reach the file).
  bool Close() {
    if (_fd < 0) return true;
    const int result = ::close(_fd);
    _fd = -1;
    return result == 0;
  }

 private:
  int _fd;
};

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Flushes the folder entry so that the rename itself survives a power loss.
void SyncFolder(const std::string& folder) {
  FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

void WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes) {
  // O_NOFOLLOW closes the gap between the caller's check for a link and the open; O_NONBLOCK keeps
  // a pipe planted in the temporary file's place from blocking the open until someone reads it.
  FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                         AtomicFile::PlayerFileMode));
  if (file.Get() < 0) FailErrno("cannot create", path, errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
    throw AtomicFileError("refused to write " + path + ": it is not a regular file");
  // A temporary file left by an older build may carry a wider mode; O_CREAT does not change it.
  ::fchmod(file.Get(), AtomicFile::PlayerFileMode);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const std::size_t piece = std::min(WritePiece, bytes.size() - written);
    const ssize_t result = ::write(file.Get(), bytes.data() + written, piece);
    if (result < 0) {
      if (errno == EINTR) continue;
      FailErrno("cannot write", path, errno);
    }
    written += static_cast<std::size_t>(result);
    if (WriteProbe()) WriteProbe()(written);
  }
  if (::fsync(file.Get()) != 0) FailErrno("cannot flush", path, errno);
  if (!file.Close()) FailErrno("cannot close", path, errno);
}

}  // namespace

std::string AtomicFile::TemporaryPath(const std::string& path) { return path + ".tmp"; }

void AtomicFile::RefuseLink(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
    throw AtomicFileError("refused to write " + path + ": a symbolic link stands in its place");
}

bool AtomicFile::MakeFolders(const std::string& folder, std::string* why) {
  std::filesystem::path made;
  for (const auto& part : std::filesystem::path(folder)) {
    made /= part;
    if (::mkdir(made.c_str(), PlayerFolderMode) == 0) {
      // mkdir applies the umask; the folder is the player's alone all the same.
      ::chmod(made.c_str(), PlayerFolderMode);
    } else if (errno != EEXIST) {
      if (why) *why = std::strerror(errno);
      return false;
    }
  }
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  if (why) *why = "not a folder";
  return false;
}

void AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string temporary = TemporaryPath(path);
  // Checked before the try: a refused link is left where it is, not removed as a failed write's file.
  RefuseLink(path);
  RefuseLink(temporary);
  try {
    WriteTemporary(temporary, bytes);
  } catch (const std::exception&) {
    ::unlink(temporary.c_str());
    throw;
  }
  // Any other exception is a test's kill: the temporary file stays, as it would after a real one.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    FailErrno("cannot replace", path, error);
  }
  SyncFolder(FolderOf(path));
}

void AtomicFile::Write(const std::string& path, std::string_view text) {
  Write(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool AtomicFile::RemoveLeftover(const std::string& path) {
  std::error_code error;
  const std::string temporary = TemporaryPath(path);
  if (!std::filesystem::is_regular_file(temporary, error)) return false;
  return std::filesystem::remove(temporary, error);
}

void AtomicFile::SetWriteProbeForTests(std::function<void(std::size_t)> probe) { WriteProbe() = std::move(probe); }

}  // namespace Engine
