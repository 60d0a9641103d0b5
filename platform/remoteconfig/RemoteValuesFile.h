#pragma once
// The remote values of the desktop stand-in: a JSON object in "<persistent data>/platform/
// remoteconfig.json" that a designer edits to switch flags and push test levels without a
// vendor console. Each member is one key; a text is taken as it stands, a boolean as "true" or
// "false", a number as written, and a list or an object as its JSON text (so "all_levels" can
// be written inline or as a text). Null members are left out.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace Platform {

class RemoteValuesFile {
 public:
  // The largest file read: room for a full list of test levels and every switch beside it. A
  // larger file is refused from its size, before the start spends seconds reading it.
  static constexpr std::size_t MaxFileBytes = 4u * 1024 * 1024;

  // The file's full path in the current persistent-data folder.
  static std::string Path();
  // The values of a file's text; nothing, with the reason in `error`, when the text is not a
  // JSON object.
  static std::optional<std::map<std::string, std::string>> Parse(const std::string& text, std::string& error);
  // The values of the file at path: none when there is no file; nothing, with a warning that
  // names the file and the fault, when it cannot be read (not a regular file, larger than
  // MaxFileBytes) or is not valid (nested deeper than the engine's JSON bound, too).
  static std::optional<std::map<std::string, std::string>> Load(const std::string& path);
};

}  // namespace Platform
