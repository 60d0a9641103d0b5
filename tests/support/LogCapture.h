#pragma once
// Captures log lines for the lifetime of the object and keeps them off the console.
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace MF::Test {

class LogCapture {
 public:
  struct Line {
    Engine::LogType type;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return _lines; }
  // True when some line of that type contains text.
  bool Contains(const std::string& text, Engine::LogType type) const;
  // True when some line of any type contains text.
  bool Contains(const std::string& text) const;
  // Number of lines of that type.
  size_t Count(Engine::LogType type) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<Line> _lines;
  int _sink;
};

}  // namespace MF::Test
