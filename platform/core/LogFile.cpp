#include "platform/core/LogFile.h"

#include <filesystem>
#include <fstream>

#include "engine/io/Application.h"
#include "engine/log/Debug.h"

namespace Platform {
namespace {

std::string OneLine(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (char c : line) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

}  // namespace

std::string PlatformDataFolder() {
  return (std::filesystem::path(Engine::Application::persistentDataPath()) / "platform").string();
}

LogFile::LogFile(std::string fileName) : _fileName(std::move(fileName)) {}

std::string LogFile::Path() const { return (std::filesystem::path(PlatformDataFolder()) / _fileName).string(); }

void LogFile::Write(const Call& call) { WriteLine(call.Text()); }

void LogFile::WriteLine(const std::string& line) {
  const std::string path = Path();
  const std::string text = OneLine(line);
  std::lock_guard lock(_mutex);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::app);
  if (out) {
    out << text << '\n';
    out.flush();
  }
  if (!out) {
    if (!_failing) Engine::Debug::LogWarning("Platform log could not be written: " + path);
    _failing = true;
    return;
  }
  _failing = false;
}

}  // namespace Platform
