#include "Scripts/SaveGame/SaveFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/io/Application.h"
#include "engine/io/AtomicFile.h"

namespace MF::Save {

namespace {

constexpr const char* MasterFileName = "VID18uz.dat";
constexpr std::size_t ReadPiece = 4096;

// Owns a file descriptor and closes it on every path.
class ReadHandle {
 public:
  explicit ReadHandle(int fd) : _fd(fd) {}
  // A copy would close the same descriptor twice, and by then the number could belong to another
  // file.
  ReadHandle(const ReadHandle&) = delete;
  ReadHandle& operator=(const ReadHandle&) = delete;
  ~ReadHandle() {
    if (_fd >= 0) ::close(_fd);
  }
  int Get() const { return _fd; }

 private:
  int _fd;
};

// Renames without ever replacing what is at `to`; false with errno set when it cannot.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these two codes mean that the flag or the call is unsupported. Others, such as EEXIST,
  // are real answers, and errno is left for the caller to inspect.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails on an existing name just the same.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

std::string SaveFile::FolderPath() { return Engine::Application::persistentDataPath() + "/Data"; }

std::string SaveFile::FilePath() { return FolderPath() + "/" + MasterFileName; }

std::string SaveFile::TemporaryPath() { return Engine::AtomicFile::TemporaryPath(FilePath()); }

std::string SaveFile::BadFilePath(int copy) {
  return FilePath() + ".bad" + (copy <= 1 ? std::string() : std::to_string(copy));
}

void SaveFile::EnsureFolder() {
  std::string why;
  if (!Engine::AtomicFile::MakeFolders(FolderPath(), &why))
    throw SaveFileError("cannot create the folder " + FolderPath() + ": " + why);
}

bool SaveFile::Exists() {
  std::error_code error;
  // The error overload does not throw: a path that cannot be examined counts as no file.
  return std::filesystem::is_regular_file(FilePath(), error);
}

std::vector<std::uint8_t> SaveFile::ReadAll() {
  const std::string path = FilePath();
  ReadHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) {
    // Saved at once, since building the message below may change errno.
    const int error = errno;
    const std::string why = "cannot open " + path + ": " + std::strerror(error);
    if (error == EACCES || error == EPERM) throw SaveFileAccessError(why);
    throw SaveFileError(why);
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[ReadPiece];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0) {
      // A signal interrupted the read before any data arrived, so the same read is repeated.
      if (errno == EINTR) continue;
      throw SaveFileError("cannot read " + path + ": " + std::strerror(errno));
    }
    if (got == 0) break;
    // Checked before appending, so the vector never grows past the limit. A file of exactly
    // 16,777,216 bytes still passes.
    if (bytes.size() + static_cast<std::size_t>(got) > MaxFileSize)
      throw SaveFileError("the save file is longer than a save can be");
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

void SaveFile::WriteAll(std::span<const std::uint8_t> bytes) {
  try {
    // The engine's exception is translated, so callers need to handle only SaveFileError.
    Engine::AtomicFile::Write(FilePath(), bytes);
  } catch (const Engine::AtomicFileError& failure) {
    throw SaveFileError(failure.what());
  }
}

std::string SaveFile::KeepAside() {
  const std::string path = FilePath();
  for (int copy = 1; copy <= MaxBadFiles; ++copy) {
    const std::string target = BadFilePath(copy);
    std::error_code ignored;
    if (std::filesystem::symlink_status(target, ignored).type() != std::filesystem::file_type::not_found) continue;
    if (RenameNoReplace(path, target)) return target;
    if (errno == EEXIST) continue;
    throw SaveFileError("cannot keep " + path + " aside as " + target + ": " + std::strerror(errno));
  }
  // Every copy is taken. Refusing would leave a state in which nothing is ever saved again, which
  // is worse than a bounded loss of old copies: the first copy (the likeliest to hold the real
  // progress) and the newest ones stay, the oldest of the rest goes, and the others move down one.
  const std::string dropped = BadFilePath(2);
  if (::unlink(dropped.c_str()) != 0 && errno != ENOENT)
    throw SaveFileError("cannot keep " + path + " aside: cannot remove " + dropped + ": " + std::strerror(errno));
  for (int copy = 3; copy <= MaxBadFiles; ++copy) {
    if (!RenameNoReplace(BadFilePath(copy), BadFilePath(copy - 1)))
      throw SaveFileError("cannot keep " + path + " aside: cannot move " + BadFilePath(copy) + ": " +
                          std::strerror(errno));
  }
  const std::string target = BadFilePath(MaxBadFiles);
  if (!RenameNoReplace(path, target))
    throw SaveFileError("cannot keep " + path + " aside as " + target + ": " + std::strerror(errno));
  return target;
}

bool SaveFile::RemoveLeftover() { return Engine::AtomicFile::RemoveLeftover(FilePath()); }

void SaveFile::SetWriteProbeForTests(std::function<void(std::size_t)> probe) {
  Engine::AtomicFile::SetWriteProbeForTests(std::move(probe));
}

}  // namespace MF::Save
