#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Engine::Nrbf {

// The one exception type of the codec: a malformed or hostile stream, a value of the wrong
// kind asked for, or a graph the writer cannot express. The message says what and where.
class Error : public std::runtime_error {
 public:
  // Marks "no position in the stream" (errors of the value model and the writer).
  static constexpr std::size_t NoOffset = static_cast<std::size_t>(-1);

  // An error without a stream position.
  explicit Error(const std::string& message) : std::runtime_error(message) {}
  // A reader error at a byte offset of the stream; the offset is appended to the message.
  Error(const std::string& message, std::size_t offset)
      : std::runtime_error(message + " (at byte " + std::to_string(offset) + ")"), _offset(offset) {}

  // The byte offset where reading failed, or NoOffset.
  std::size_t Offset() const { return _offset; }

 private:
  std::size_t _offset = NoOffset;
};

}  // namespace Engine::Nrbf
