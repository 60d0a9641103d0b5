#pragma once
// The save file on disk. A save never leaves a damaged file behind: it is written through the
// engine's atomic file write, so a failed write or a process that dies mid-write leaves the old
// file whole. A file that failed to load is moved aside (".bad", then ".bad2" and so on) instead
// of being overwritten unseen; the first copy is never replaced, since it may hold the real
// progress.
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

// A save file that this process may not open: not damage, so it is left where it is.
class SaveFileAccessError : public SaveFileError {
 public:
  using SaveFileError::SaveFileError;
};

class SaveFile {
 public:
  // The most bytes a save file may have; a longer one is not a save file of this game.
  static constexpr std::size_t MaxFileSize = std::size_t{16} << 20;
  // The most copies of files that failed to load which are kept; with all of them taken, the
  // second-oldest goes to make room (the first is kept).
  static constexpr int MaxBadFiles = 10;

  // The folder of the save file: "Data" in the persistent-data folder.
  static std::string FolderPath();
  // The save file: "<persistent data>/Data/VID18uz.dat".
  static std::string FilePath();
  // The temporary file a save writes before it replaces the save file.
  static std::string TemporaryPath();
  // Where the copy-th file that failed to load is kept: ".bad" for the first, ".bad<copy>" after.
  static std::string BadFilePath(int copy = 1);

  // Creates the folder when missing; throws SaveFileError when it cannot.
  static void EnsureFolder();
  // True when the save file exists.
  static bool Exists();
  // The bytes of the save file; throws SaveFileAccessError when it may not be opened, and
  // SaveFileError when it cannot be read or is too long.
  static std::vector<std::uint8_t> ReadAll();
  // Replaces the save file with these bytes all at once; throws SaveFileError, leaving the old file, when it cannot.
  static void WriteAll(std::span<const std::uint8_t> bytes);
  // Moves the save file to the first free BadFilePath and returns that path; with every copy
  // taken, drops the second, moves the later ones down and keeps the file as the last. Throws
  // SaveFileError, leaving the file in place, when it cannot (a read-only folder).
  static std::string KeepAside();
  // Removes the temporary file of a save that was killed mid-write; true when there was one.
  static bool RemoveLeftover();

  // Called after each piece of a write (of any player's file) with the bytes written so far; a
  // test throws from it to interrupt a save.
  static void SetWriteProbeForTests(std::function<void(std::size_t)> probe);
};

}  // namespace MF::Save
