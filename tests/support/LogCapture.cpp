/*
 * Registers a sink with the engine's log that stores each line with its type, and searches those
 * lines on request. Console output is off from construction to destruction, and the destructor
 * turns it on whatever it was before.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace MF::Test {

LogCapture::LogCapture() {
  Engine::Debug::SetConsoleOutput(false);
  // The sink holds this pointer, so the destructor must remove it before the lines are gone.
  _sink = Engine::Debug::AddSink([this](Engine::LogType t, const std::string& s) { _lines.push_back({t, s}); });
}

LogCapture::~LogCapture() {
  Engine::Debug::RemoveSink(_sink);
  Engine::Debug::SetConsoleOutput(true);
}

// Type and text must match on the same line; a match spread over two lines does not count.
bool LogCapture::Contains(const std::string& text, Engine::LogType type) const {
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const Line& l) { return l.type == type && l.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(const std::string& text) const {
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

size_t LogCapture::Count(Engine::LogType type) const {
  return static_cast<size_t>(
      std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) { return l.type == type; }));
}

}  // namespace MF::Test
