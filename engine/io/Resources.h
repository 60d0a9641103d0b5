#pragma once
// Text resources by path ("Localization/en-US"), and asynchronous reads of streaming assets.
#include <memory>
#include <optional>
#include <string>

#include "engine/io/FileText.h"

namespace Engine {

class Resources {
 public:
  // The text of resources/<path>.json, .txt or .bytes (first that exists); nothing when missing
  // or when the path tries to leave the resources folder.
  static std::optional<std::string> LoadText(const std::string& path);
};

// A read of a streaming-assets file; done on a later frame than the one that asked.
class FileRequest {
 public:
  // True once the read has finished, successfully or not.
  bool isDone = false;
  // The file's bytes as text when the read succeeded.
  std::string text;
  // Empty on success; otherwise why the read failed.
  std::string error;
  bool Succeeded() const { return isDone && error.empty(); }
};

class StreamingAssets {
 public:
  // Starts reading streamingAssets/<relativePath>; the request completes at the next frame.
  // A path that is absolute or climbs out of the folder fails.
  static std::shared_ptr<FileRequest> ReadAsync(const std::string& relativePath);
  // Reads at once (tools and tests).
  static std::optional<std::string> ReadNow(const std::string& relativePath);
};

// True when rel is a relative path that stays inside its base folder.
bool IsSafeRelativePath(const std::string& rel);

}  // namespace Engine
