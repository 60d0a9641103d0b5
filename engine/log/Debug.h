#pragma once
// Logging with info, warning and error levels. Sinks receive every line; tests capture them.
// Control characters other than line breaks and tabs, and bytes that are not valid UTF-8, are
// escaped in every line, and a line is cut after LogText::MaxLineBytes (see LogText).
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Severity of a log line.
enum class LogType { Log, Warning, Error, Exception };

// Receives every log line; may be called from any thread.
using LogSink = std::function<void(LogType, const std::string&)>;

class Debug {
 public:
  // Writes an information line.
  static void Log(std::string_view message);
  // Writes a warning line.
  static void LogWarning(std::string_view message);
  // Writes an error line.
  static void LogError(std::string_view message);
  // Writes a caught exception as an error line.
  static void LogException(const std::exception& e);

  // Adds a sink; returns its id for RemoveSink.
  static int AddSink(LogSink sink);
  // Removes a sink added with AddSink.
  static void RemoveSink(int id);
  // Turns the default console output on or off (tests turn it off while capturing).
  static void SetConsoleOutput(bool enabled);

 private:
  static void Write(LogType type, std::string_view message);
};

}  // namespace Engine
