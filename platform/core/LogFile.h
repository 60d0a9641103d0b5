#pragma once
// The log file of one local service implementation: "<persistent data>/platform/<name>", one
// line per call, appended and flushed at once. The folder is looked up at every write (tests and
// the game may move the persistent-data folder) and created when missing. A failed write is a
// warning in the game's log, never an exception: a desktop stand-in must not break the game.
#include <mutex>
#include <string>

#include "platform/core/Call.h"

namespace Platform {

class LogFile {
 public:
  // fileName: the file's name inside the platform folder, e.g. "analytics.log".
  explicit LogFile(std::string fileName);

  // Appends the call's text as one line.
  void Write(const Call& call);
  // Appends one line; control characters inside it are escaped so that it stays one line.
  void WriteLine(const std::string& line);
  // The file's full path in the current persistent-data folder.
  std::string Path() const;

 private:
  std::string _fileName;
  std::mutex _mutex;
  bool _failing = false;  // the last write failed (warn once per run of failures)
};

// The folder of the platform's own files: "<persistent data>/platform".
std::string PlatformDataFolder();

}  // namespace Platform
