/*
 * Turns each message into an escaped, capped line, prints it to the console when that is on, then
 * hands it to the sinks. The public logging calls all end in Write, and one mutex guards the
 * shared table of sinks and settings.
 */
#include "engine/log/Debug.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/log/LogText.h"

namespace Engine {
namespace {

struct SinkTable {
  std::mutex mutex;
  std::vector<std::pair<int, LogSink>> sinks;
  int nextId = 1;
  bool console = true;
};

SinkTable& Sinks() {
  // Built on first use, so logging also works while other static objects are being constructed.
  static SinkTable table;
  return table;
}

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Log: return "";
    case LogType::Warning: return "Warning: ";
    case LogType::Error: return "Error: ";
    case LogType::Exception: return "Exception: ";
  }
  return "";
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

int Debug::AddSink(LogSink sink) {
  auto& t = Sinks();
  std::lock_guard lock(t.mutex);
  t.sinks.emplace_back(t.nextId, std::move(sink));
  // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
  // sink.
  return t.nextId++;
}

void Debug::RemoveSink(int id) {
  auto& t = Sinks();
  std::lock_guard lock(t.mutex);
  std::erase_if(t.sinks, [id](const auto& s) { return s.first == id; });
}

void Debug::SetConsoleOutput(bool enabled) {
  auto& t = Sinks();
  std::lock_guard lock(t.mutex);
  t.console = enabled;
}

void Debug::Write(LogType type, std::string_view message) {
  auto& t = Sinks();
  // Lines often carry outside text; no control character in it reaches a sink or the terminal.
  const std::string text = LogText::Line(message);
  std::vector<LogSink> sinks;
  {
    std::lock_guard lock(t.mutex);
    if (t.console) {
      std::FILE* out = type == LogType::Log ? stdout : stderr;
      // Only the console gets the prefix; sinks receive the type instead.
      std::fprintf(out, "%s%s\n", Prefix(type), text.c_str());
    }
    sinks.reserve(t.sinks.size());
    // Write calls these copies, so a sink removed meanwhile by another thread can still receive
    // this line; what it refers to must live that long.
    for (auto& s : t.sinks) sinks.push_back(s.second);
  }
  // Sinks run outside the lock so that a sink may itself log or remove sinks.
  for (auto& s : sinks) s(type, text);
}

}  // namespace Engine
