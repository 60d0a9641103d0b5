#pragma once
// Writes a player's file so that no failure leaves it damaged: the bytes go to a temporary file
// beside it, which is flushed to the disk and then renamed over the old file, and the folder is
// flushed so that the rename survives a power loss. A failed write or a process that dies
// mid-write leaves the old file whole. Every file is created readable by the player only, and no
// write follows a symbolic link: a link planted in the place of the file or of its temporary file
// would send the player's bytes (or a link to them) outside the folder, so it is refused.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A file that cannot be written or replaced; the old file is left as it was.
class AtomicFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AtomicFile {
 public:
  // The mode of every file of the player's (saves, preferences, logs): owner read and write.
  static constexpr unsigned PlayerFileMode = 0600;
  // The mode of every folder made for the player's files, whatever the umask.
  static constexpr unsigned PlayerFolderMode = 0700;

  // Replaces the file at path with these bytes all at once; throws AtomicFileError when it cannot.
  static void Write(const std::string& path, std::span<const std::uint8_t> bytes);
  static void Write(const std::string& path, std::string_view text);
  // The temporary file a write of path goes through.
  static std::string TemporaryPath(const std::string& path);
  // Makes the folder and its missing parents with PlayerFolderMode; folders that exist are left
  // as they are. False (with why, when given: the system's reason) when it is not a folder afterwards.
  static bool MakeFolders(const std::string& folder, std::string* why = nullptr);
  // Throws AtomicFileError naming the path when a symbolic link stands in its place.
  static void RefuseLink(const std::string& path);
  // Removes the temporary file that a killed write of path left behind; true when there was one.
  static bool RemoveLeftover(const std::string& path);

  // Called after each piece of every write with the bytes written so far; a test throws from it
  // to interrupt (or, with an exception of its own type, to kill) a write.
  static void SetWriteProbeForTests(std::function<void(std::size_t)> probe);
};

}  // namespace Engine
