#pragma once
// The save file on disk. A save never leaves a damaged file behind: the bytes go to a
// temporary file in the same folder, which is flushed to the disk and then renamed over the
// old file, so a failed write or a process that dies mid-write leaves the old file whole.
// A file that failed to load is moved aside (".bad") instead of being overwritten unseen.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace MF::Save {

// A file that cannot be read or written.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveFile {
 public:
  // The most bytes a save file may have; a longer one is not a save file of this game.
  static constexpr std::size_t MaxFileSize = std::size_t{16} << 20;

  // The folder of the save file: "Data" in the persistent-data folder.
  static std::string FolderPath();
  // The save file: "<persistent data>/Data/VID18uz.dat".
  static std::string FilePath();
  // The temporary file a save writes before it replaces the save file.
  static std::string TemporaryPath();
  // Where a file that failed to load is kept.
  static std::string BadFilePath();

  // Creates the folder when missing; throws SaveFileError when it cannot.
  static void EnsureFolder();
  // True when the save file exists.
  static bool Exists();
  // The bytes of the save file; throws SaveFileError when it cannot be read or is too long.
  static std::vector<std::uint8_t> ReadAll();
  // Replaces the save file with these bytes all at once; throws SaveFileError, leaving the old file, when it cannot.
  static void WriteAll(std::span<const std::uint8_t> bytes);
  // Moves the save file aside to BadFilePath (replacing an older one); false when it cannot.
  static bool KeepAside();

  // Called after each piece of a write with the bytes written so far; a test throws from it to interrupt a save.
  static void SetWriteProbeForTests(std::function<void(std::size_t)> probe);
};

}  // namespace MF::Save
