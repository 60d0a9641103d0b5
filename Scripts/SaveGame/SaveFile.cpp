#include "Scripts/SaveGame/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/io/Application.h"

namespace MF::Save {

namespace {

constexpr const char* MasterFileName = "VID18uz.dat";
constexpr std::size_t WritePiece = 4096;

std::function<void(std::size_t)>& WriteProbe() {
  static std::function<void(std::size_t)> probe;
  return probe;
}

[[noreturn]] void FailErrno(const std::string& what, const std::string& path) {
  throw SaveFileError(what + " " + path + ": " + std::strerror(errno));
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

// Flushes the folder entry so that the rename itself survives a power loss.
void SyncFolder(const std::string& folder) {
  FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

void WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes) {
  FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (file.Get() < 0) FailErrno("cannot create", path);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const std::size_t piece = std::min(WritePiece, bytes.size() - written);
    const ssize_t result = ::write(file.Get(), bytes.data() + written, piece);
    if (result < 0) {
      if (errno == EINTR) continue;
      FailErrno("cannot write", path);
    }
    written += static_cast<std::size_t>(result);
    if (WriteProbe()) WriteProbe()(written);
  }
  if (::fsync(file.Get()) != 0) FailErrno("cannot flush", path);
  if (!file.Close()) FailErrno("cannot close", path);
}

}  // namespace

std::string SaveFile::FolderPath() { return Engine::Application::persistentDataPath() + "/Data"; }

std::string SaveFile::FilePath() { return FolderPath() + "/" + MasterFileName; }

std::string SaveFile::TemporaryPath() { return FilePath() + ".tmp"; }

std::string SaveFile::BadFilePath() { return FilePath() + ".bad"; }

void SaveFile::EnsureFolder() {
  std::error_code error;
  std::filesystem::create_directories(FolderPath(), error);
  if (error) throw SaveFileError("cannot create the folder " + FolderPath() + ": " + error.message());
}

bool SaveFile::Exists() {
  std::error_code error;
  return std::filesystem::is_regular_file(FilePath(), error);
}

std::vector<std::uint8_t> SaveFile::ReadAll() {
  const std::string path = FilePath();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SaveFileError("cannot open " + path);
  std::vector<std::uint8_t> bytes;
  char buffer[WritePiece];
  while (in) {
    in.read(buffer, sizeof buffer);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (bytes.size() + got > MaxFileSize) throw SaveFileError("the save file is longer than a save can be");
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  if (in.bad()) throw SaveFileError("cannot read " + path);
  return bytes;
}

void SaveFile::WriteAll(std::span<const std::uint8_t> bytes) {
  const std::string temporary = TemporaryPath();
  try {
    WriteTemporary(temporary, bytes);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  if (::rename(temporary.c_str(), FilePath().c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    FailErrno("cannot replace", FilePath());
  }
  SyncFolder(FolderPath());
}

bool SaveFile::KeepAside() {
  return ::rename(FilePath().c_str(), BadFilePath().c_str()) == 0;
}

void SaveFile::SetWriteProbeForTests(std::function<void(std::size_t)> probe) { WriteProbe() = std::move(probe); }

}  // namespace MF::Save
